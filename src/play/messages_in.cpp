#include "play/messages_in.h"

#include <type_traits>

#include "game/game.h"
#include "game/player_scores.h"
#include "game/power_ups.h"
#include "game/shots.h"
#include "game/sounds.h"
#include "game/status_line.h"
#include "game/tank_kinds.h"
#include "game/tanks.h"
#include "levels/game_flow.h"
#include "levels/players.h"
#include "play/pause.h"
#include "play/protocol.h"
#include "play/snapshot.h"

namespace tl {

namespace {

std::int32_t PanOf(const TTank& t) { return PanFor(t.X, t.Width); }

std::int32_t* QuotaOfKind(GameState& s, std::uint8_t kind) {
  switch (kind) {
    case KindLarge: return &s.QuotaLarge;
    case KindSmall: return &s.QuotaSmall;
    case KindFast: return &s.QuotaFast;
    case KindBauta: return &s.QuotaBauta;
    case KindSmart: return &s.QuotaSmart;
    default: return nullptr;
  }
}

// What each message does on this side. The decoder has already kept every
// slot and index inside its table.
class Receiver {
 public:
  Receiver(Game& g, const std::string& from) : g_(g), s_(g.S), from_(from) {}

  void operator()(const msg::TankMove& m) {
    TTank& t = Tank(m.Tank);
    t.Dir = Byte(m.Dir);
    t.X = m.X;
    t.Y = m.Y;
  }

  void operator()(const msg::TankSpawn& m) {
    if (m.Player)
      PlayerSpawn(m, *m.Player);
    else
      EnemySpawn(m);
  }

  // The shot flies here without its owner being marked as firing.
  void operator()(const msg::ShotFired& m) {
    PlaceShot(s_.Shots[std::size_t(m.Shot)], m.Shot, m.X, m.Y, m.Speed, Byte(m.Kind), Byte(m.Dir), m.FromEnemy == 1);
    g_.Sound.SetVolume(WaveSkott, m.Owner >= FirstEnemySlot ? -1000 : 0);
    g_.Sound.SetPan(WaveSkott, PanOf(Tank(m.Owner)));
    g_.Sound.Play(WaveSkott);
  }

  void operator()(const msg::PowerUpDropped& m) {
    TPowerUp& p = s_.PowerUps[std::size_t(m.PowerUp)];
    p.Present = true;
    p.Kind = Byte(m.Kind);
    p.X = m.X;
    p.Y = m.Y;
    p.SecondsLeft = 30;
    p.Visible = true;
  }

  // The host decided a hit. This side's own tank loses a life here; for any
  // other tank the points go to this side when its player fired the shot.
  void operator()(const msg::TankDestroyed& m) {
    TTank& t = Tank(m.Tank);
    t.Alive = false;
    if (m.Tank < FirstEnemySlot && PlayedHere(s_, m.Tank)) {
      LoseLocalTank(g_, m.Tank);
      return;
    }
    PlayAt(g_, WaveExplosion, PanOf(t), -500);
    CreditKill(s_, m.Shooter, t.Kind);
  }

  void operator()(const msg::BlockDestroyed& m) { BreakBlock(g_, m.Block, m.Shooter); }

  void operator()(const msg::ShotGone& m) { ClearShot(s_, m.Shot); }

  // The other side's pick-up, as it acts here.
  void operator()(const msg::PowerUpTaken& m) {
    TPowerUp& p = s_.PowerUps[std::size_t(m.PowerUp)];
    const TTank& t = Tank(m.Tank);
    ApplyPowerUp(s_, p.Kind, m.Tank, PowerUpTaker::OtherSide);
    p.Present = false;
    g_.Sound.SetPan(WaveFanfar, PanOf(t));
    g_.Sound.Play(WaveFanfar);
  }

  void operator()(const msg::TankStep& m) { StepTank(g_, m.Tank, m.Dir); }

  void operator()(const msg::NewGame& m) {
    s_.LevelNumber = m.Level;
    NewGame(g_);
  }

  void operator()(const msg::LevelWon& m) { LevelWonByHost(g_, m.NextLevel); }
  void operator()(const msg::Continue&) { s_.StartRequested = true; }
  void operator()(const msg::EngineOn&) { s_.OtherPlayerMoving = true; }
  void operator()(const msg::EngineOff&) { s_.OtherPlayerMoving = false; }
  void operator()(const msg::HomeDestroyed&) { HomeLost(g_); }
  void operator()(const msg::LevelScores& m) { LevelScoresReceived(g_, m.LevelScore, m.TotalScore); }
  void operator()(const msg::PlayerOut& m) { OtherSideOut(g_, m.Player); }

  void operator()(const msg::PlaySound& m) {
    g_.Sound.SetPan(m.Wave, m.Pan);
    g_.Sound.SetVolume(m.Wave, m.Volume);
    g_.Sound.Play(m.Wave);
  }

  // The other side paused the game, or it goes on; the pause is told on the
  // still picture, the frame loop being stopped.
  void operator()(const msg::Pause& m) {
    if (m.Paused == 1) {
      const bool running = g_.DXTimer.Enabled();
      PauseGame(g_);
      s_.OtherPlayerName = from_;
      s_.PausedByOther = true;
      if (running) ShowStatusNow(g_);
    } else {
      s_.PausedByOther = false;
      ResumeGame(g_);
    }
  }

  // A chat line is shown as it came, semicolons and all.
  void operator()(const msg::Chat& m) {
    g_.Flow.ShowChat();
    g_.Flow.AppendChatLine(from_ + " > " + m.Text);
  }

  void operator()(const msg::PlayerBack& m) { MarkPlayerBack(g_, m.Player); }

  void operator()(const msg::Snapshot& m) {
    if (s_.SinglePlayer || s_.IsHost) return;
    s_.OtherPlayerName = from_;
    JoinFromSnapshot(g_, m);
    if (s_.PausedByOther) ShowStatusNow(g_);
  }

  // A box on the other side's screen: their tank stands still meanwhile, and
  // their side tells again how it moves when they are back.
  void operator()(const msg::PlayerDoing& m) {
    if (PlayedHere(s_, m.Player)) return;
    s_.OtherPlayerName = from_;
    s_.OtherDoing = Doing(m.Doing);
    if (s_.OtherDoing != Doing::Playing) s_.OtherPlayerMoving = false;
  }

  // Only the joining side plays the host's files; the host keeps its own.
  void operator()(const msg::LevelFile& m) {
    if (s_.SinglePlayer || s_.IsHost) return;
    s_.HostLevelHeld = true;
    s_.HostLevelNumber = m.Level;
    s_.HostLevelText = m.Text;
  }

 private:
  TTank& Tank(std::int32_t slot) { return s_.Tanks[std::size_t(slot)]; }

  // A player tank as its own side placed it; the side that receives it starts
  // its engine sound.
  void PlayerSpawn(const msg::TankSpawn& m, const msg::TankSpawn::PlayerTail& tail) {
    EnterTank(Tank(m.Tank), Byte(m.Kind), m.X, m.Y, {m.Armour, m.Speed, tail.ShotSpeed, Byte(tail.AmmoKind), Byte(tail.Terrain)},
              false, DirUp);
    StartEngine(g_);
    // The host placed this side's tank: its start of the level has come.
    if (m.Tank == s_.LocalPlayer) s_.HostStartAwaited = false;
  }

  // An enemy as the host brought it in. It enters facing down, on the ground,
  // with plain ammunition, whatever it is on the host: the host's messages 0
  // correct its course.
  void EnemySpawn(const msg::TankSpawn& m) {
    const std::uint8_t kind = Byte(m.Kind);
    // Counted down even below 0: the host's quota is the one that holds.
    if (std::int32_t* quota = QuotaOfKind(s_, kind)) *quota -= 1;
    EnterTank(Tank(m.Tank), kind, m.X, m.Y, {m.Armour, m.Speed, 5, AmmoNormal, TerrainGround}, m.CarriesPowerUp == 1,
              DirDown);
    if (!s_.EnemiesEntered) {
      PlayEnemyHum(g_);
      s_.EnemiesEntered = true;
    }
  }

  Game& g_;
  GameState& s_;
  const std::string& from_;
};

}  // namespace

void OnMessage(Game& g, const std::uint8_t* data, std::size_t size, const std::string& from) {
  const std::optional<Envelope> e = ReadEnvelope(data, size);
  if (!e) return;
  const std::optional<Message> m = Decode(*e, DecodeLimits{g.S.BlockCount});
  if (m) std::visit(Receiver(g, from), *m);
}

}  // namespace tl
