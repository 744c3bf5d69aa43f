/*
 * Moves a running game from the host to a player who joins it. On the host, TakeSnapshot packs a
 * head of screen flags, level counters and the host player's scores, along with the live tanks,
 * active shots, present power-ups and the first BlockCount blocks, each with its table slot. On
 * the joining side, JoinFromSnapshot resets the level and stops Timer2. It then writes the head,
 * tables and players back into GameState in that order, and afterwards restarts what the new state
 * calls for.
 */
#include "play/snapshot.h"

#include <algorithm>

#include "game/game.h"
#include "game/paint_frame.h"
#include "game/sounds.h"
#include "levels/level_loader.h"
#include "levels/players.h"
#include "play/pause.h"

namespace tl {

namespace {

msg::SnapshotHead HeadOf(const GameState& s, bool paused) {
  const TPlayer& host = s.Local();
  // YourSlot is the slot the host does not play: a LocalPlayer of 0 gives 1, and any other value
  // gives 0.
  return {s.LocalPlayer == 0 ? 1 : 0, paused, s.ShowResults, s.GameOver, s.LevelIntro, s.Playing, s.EnemiesEntered,
          s.LevelNumber, s.ResultsLevel, s.IntroY, s.LevelTime, s.HomeShield, s.QuotaSmall, s.QuotaLarge,
          s.QuotaBauta, s.QuotaFast, s.QuotaSmart, s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast,
          s.LevelSmart, host.InGame, host.EngineRunning, host.LevelScore, host.TotalScore};
}

void TakeTables(const GameState& s, msg::Snapshot& m) {
  // Each tank carries its index k, so the joiner can put it back into the same slot. Dead tanks
  // are not sent, and PutTables leaves their slots untouched.
  for (int k = 0; k < TankSlots; ++k) {
    const TTank& t = s.Tanks[std::size_t(k)];
    if (t.Alive)
      m.Tanks.push_back({k, t.Kind, t.X, t.Y, t.Width, t.Height, t.Armour, t.Speed, t.ShotSpeed, t.AmmoKind, t.Dir,
                         t.CarriesPowerUp, t.Terrain});
  }
  for (int k = 0; k < ShotSlots; ++k) {
    const TShot& shot = s.Shots[std::size_t(k)];
    if (shot.Active)
      m.Shots.push_back({k, shot.Owner, shot.X, shot.Y, shot.Speed, shot.Kind, shot.Dir, shot.FromEnemy});
  }
  for (int k = 0; k < PowerUpSlots; ++k) {
    const TPowerUp& p = s.PowerUps[std::size_t(k)];
    if (p.Present) m.PowerUps.push_back({k, p.Kind, p.X, p.Y, p.SecondsLeft, p.Visible});
  }
  // Every block up to the clamped count is sent, present or not, because a block's position in the
  // list is its index.
  for (std::int32_t i = 0; i < std::clamp(s.BlockCount, 0, MaxBlocks); ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    m.Blocks.push_back({b.Kind, b.X, b.Y, b.Width, b.Height, b.Strength, b.Present});
  }
}

void PutScreenAndLevel(GameState& s, const msg::SnapshotHead& h, const msg::Snapshot& m) {
  // Any non-zero wire byte counts as true.
  s.ShowResults = h.ShowResults != 0;
  s.GameOver = h.GameOver != 0;
  s.LevelIntro = h.LevelIntro != 0;
  s.Playing = h.Playing != 0;
  s.EnemiesEntered = h.EnemiesEntered != 0;
  s.LevelNumber = h.LevelNumber;
  s.ResultsLevel = h.ResultsLevel;
  s.IntroY = h.IntroY;
  s.LevelTime = h.LevelTime;
  s.HomeShield = h.HomeShield;
  s.QuotaSmall = h.QuotaSmall;
  s.QuotaLarge = h.QuotaLarge;
  s.QuotaBauta = h.QuotaBauta;
  s.QuotaFast = h.QuotaFast;
  s.QuotaSmart = h.QuotaSmart;
  s.LevelSmall = h.LevelSmall;
  s.LevelLarge = h.LevelLarge;
  s.LevelBauta = h.LevelBauta;
  s.LevelFast = h.LevelFast;
  s.LevelSmart = h.LevelSmart;
  s.LevelName = m.LevelName;
  s.DifficultyText = m.DifficultyText;
}

// The decoder has kept every slot within its table and every count within
// its table's size.
void PutTables(GameState& s, const msg::Snapshot& m) {
  for (const msg::FieldTank& f : m.Tanks) {
    TTank& t = s.Tanks[std::size_t(f.Slot)];
    t.Kind = Byte(f.Kind);
    t.X = f.X;
    t.Y = f.Y;
    t.Width = f.Width;
    t.Height = f.Height;
    t.Armour = f.Armour;
    t.Speed = f.Speed;
    t.ShotSpeed = f.ShotSpeed;
    t.AmmoKind = Byte(f.AmmoKind);
    t.Dir = Byte(f.Dir);
    t.CarriesPowerUp = f.CarriesPowerUp != 0;
    t.Terrain = Byte(f.Terrain);
    // Only live tanks are sent, so every tank that arrives is marked alive.
    t.Alive = true;
  }
  for (const msg::FieldShot& f : m.Shots) {
    TShot& shot = s.Shots[std::size_t(f.Shot)];
    shot = {f.X, f.Y, 10, 10, f.Speed, Byte(f.Kind), f.FromEnemy != 0, f.Owner, true, Byte(f.Dir)};
    // The owning tank is flagged as having a shot in flight.
    s.Tanks[std::size_t(f.Owner)].ShotInFlight = true;
  }
  for (const msg::FieldPowerUp& f : m.PowerUps)
    s.PowerUps[std::size_t(f.PowerUp)] = {Byte(f.Kind), f.X, f.Y, true, f.SecondsLeft, f.Visible != 0};
  // The count comes from the list length, so blocks past it are left as they were but are no
  // longer counted.
  s.BlockCount = std::int32_t(m.Blocks.size());
  for (std::size_t i = 0; i < m.Blocks.size(); ++i) {
    const msg::FieldBlock& f = m.Blocks[i];
    s.Blocks[i] = {Byte(f.Kind), f.X, f.Y, f.Width, f.Height, f.Strength, f.Present != 0};
  }
}

// This side's player starts afresh; of the host's player it keeps what the
// results screen and the end of the game look at.
void PutPlayers(GameState& s, const msg::SnapshotHead& h) {
  TPlayer& own = s.Local();
  // The local player is wiped and gets 3 lives. The host player keeps only InGame and its two
  // scores.
  own = TPlayer{};
  own.Lives = 3;
  own.InGame = true;
  TPlayer& host = s.Other();
  host = TPlayer{};
  host.InGame = h.HostInGame != 0;
  host.LevelScore = h.HostLevelScore;
  host.TotalScore = h.HostTotalScore;
  s.OtherPlayerMoving = h.HostSteering != 0;
  s.SavedPlayers[0].Speed = s.SavedPlayers[1].Speed = 0;
  // This indexes the joiner's own tank by LocalPlayer, so that value must be set before this
  // function runs.
  s.Tanks[std::size_t(s.LocalPlayer)].MinesLaid = 0;
  s.CarryOver = false;
  s.StartRequested = false;
  s.Cheated = false;
}

}  // namespace

msg::Snapshot TakeSnapshot(const GameState& s, bool paused) {
  msg::Snapshot m;
  m.Head = HeadOf(s, paused);
  TakeTables(s, m);
  m.LevelName = s.LevelName;
  m.DifficultyText = s.DifficultyText;
  return m;
}

void JoinFromSnapshot(Game& g, const msg::Snapshot& m) {
  GameState& s = g.S;
  // A single-player game, a host, or two players on one computer ignore the snapshot.
  if (s.SinglePlayer || s.IsHost || s.SameComputer) return;
  // The level is reset first, so every value the snapshot carries overwrites the reset state.
  ResetLevel(g);
  g.Timer2.Stop();
  // LocalPlayer is set before the puts because PutPlayers relies on it.
  s.LocalPlayer = m.Head.YourSlot;
  PutScreenAndLevel(s, m.Head, m);
  PutTables(s, m);
  PutPlayers(s, m.Head);
  // For example, Playing true with GameOver false tells the host the player is back. ShowResults
  // true with GameOver also true does not.
  const bool inGame = (s.Playing || s.LevelIntro || s.ShowResults) && !s.GameOver;
  if (inGame) g.Events.PlayerBack(s.LocalPlayer);
  if (LevelInPlay(s)) {
    PutTankBack(g, s.LocalPlayer);
    StartEngine(g);
    if (s.EnemiesEntered) PlayEnemyHum(g);
    // This restarts Timer2, which was stopped above.
    g.StartTimer2();
  }
  if (s.GameOver) StartBones(g);
  if (m.Head.Paused) {
    PauseGame(g);
    // The pause is marked as the other player's, copied from the host's paused state.
    s.PausedByOther = true;
  }
}

}  // namespace tl
