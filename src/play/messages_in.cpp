#include "play/messages_in.h"

#include <algorithm>
#include <string_view>

#include "game/game.h"
#include "game/messages.h"
#include "game/power_ups.h"
#include "game/shots.h"
#include "game/sounds.h"
#include "game/tank_kinds.h"
#include "game/tanks.h"
#include "levels/game_flow.h"
#include "levels/players.h"
#include "play/pause.h"

namespace tl {

namespace {

// The fields of one received text, each read on demand by the field rule.
class Received {
 public:
  explicit Received(std::string_view text) : text_(text) {}
  std::int32_t operator[](int n) const { return MessageField(text_, n); }

 private:
  std::string_view text_;
};

// A slot or index from the other side is used only inside its table.
bool Within(std::int32_t v, std::int32_t count) { return v >= 0 && v < count; }
bool TankSlot(std::int32_t t) { return Within(t, TankSlots); }

// Byte-sized fields keep the low eight bits of what arrives.
std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

TTank& Tank(Game& g, std::int32_t t) { return g.S.Tanks[std::size_t(t)]; }

std::int32_t PanOf(const TTank& t) { return PanFor(t.X, t.Width); }

void TankMove(Game& g, const Received& f) {
  if (!TankSlot(f[0])) return;
  TTank& t = Tank(g, f[0]);
  t.Dir = Byte(f[3]);
  t.X = f[1];
  t.Y = f[2];
}

// A player tank as its own side placed it; the side that receives it starts
// its engine sound.
void PlayerSpawn(Game& g, TTank& t, const Received& f) {
  EnterTank(t, Byte(f[3]), f[1], f[2], {f[4], f[5], f[9], Byte(f[8]), Byte(f[7])}, false, DirUp);
  StartEngine(g);
}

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

// An enemy as the host brought it in. It enters facing down, on the ground,
// with plain ammunition, whatever it is on the host: the host's messages 0
// correct its course.
void EnemySpawn(Game& g, TTank& t, const Received& f) {
  GameState& s = g.S;
  const std::uint8_t kind = Byte(f[3]);
  // Counted down even below 0: the host's quota is the one that holds.
  if (std::int32_t* quota = QuotaOfKind(s, kind)) *quota -= 1;
  EnterTank(t, kind, f[1], f[2], {f[4], f[5], 5, AmmoNormal, TerrainGround}, f[6] == 1, DirDown);
  if (!s.EnemiesEntered) {
    PlayEnemyHum(g);
    s.EnemiesEntered = true;
  }
}

void TankSpawn(Game& g, const Received& f) {
  const std::int32_t t = f[0];
  if (t == 0 || t == 1)
    PlayerSpawn(g, Tank(g, t), f);
  else if (TankSlot(t))
    EnemySpawn(g, Tank(g, t), f);
}

// The shot flies here without its owner being marked as firing.
void ShotFired(Game& g, const Received& f) {
  const std::int32_t slot = f[0], owner = f[1];
  if (!Within(slot, ShotSlots) || !TankSlot(owner)) return;
  TShot& shot = g.S.Shots[std::size_t(slot)];
  shot.Active = true;
  shot.Owner = slot;
  shot.X = f[2];
  shot.Y = f[3];
  shot.Width = shot.Height = 10;
  shot.Speed = f[4];
  shot.Kind = Byte(f[5]);
  shot.Dir = Byte(f[6]);
  shot.FromEnemy = f[7] == 1;
  g.Sound.SetVolume(WaveSkott, owner >= FirstEnemySlot ? -1000 : 0);
  g.Sound.SetPan(WaveSkott, PanOf(Tank(g, owner)));
  g.Sound.Play(WaveSkott);
}

void PowerUpDropped(Game& g, const Received& f) {
  if (!Within(f[0], PowerUpSlots)) return;
  TPowerUp& p = g.S.PowerUps[std::size_t(f[0])];
  p.Present = true;
  p.Kind = Byte(f[1]);
  p.X = f[2];
  p.Y = f[3];
  p.SecondsLeft = 30;
  p.Visible = true;
}

// The host decided a hit. This side's own tank loses a life here; for any
// other tank the points go to this side when its player fired the shot.
void TankDestroyed(Game& g, const Received& f) {
  const std::int32_t slot = f[0], shooter = f[1];
  if (!TankSlot(slot) || !TankSlot(shooter)) return;
  GameState& s = g.S;
  TTank& t = Tank(g, slot);
  t.Alive = false;
  if (slot == s.LocalPlayer) {
    LoseLocalTank(g);
    return;
  }
  PlayAt(g, WaveExplosion, PanOf(t), -500);
  if (shooter == s.LocalPlayer) s.LevelScore += TankPoints(t.Kind);
}

void BlockDestroyed(Game& g, const Received& f) {
  const std::int32_t block = f[0], shooter = f[1];
  if (!Within(block, std::min(g.S.BlockCount, MaxBlocks)) || !TankSlot(shooter)) return;
  BreakBlock(g, block, shooter == g.S.LocalPlayer);
}

void ShotGone(Game& g, const Received& f) {
  if (Within(f[0], ShotSlots)) ClearShot(g.S, f[0]);
}

// The other side's pick-up, as it acts here.
void PowerUpTaken(Game& g, const Received& f) {
  const std::int32_t index = f[0], slot = f[1];
  if (!Within(index, PowerUpSlots) || !TankSlot(slot)) return;
  GameState& s = g.S;
  TPowerUp& p = s.PowerUps[std::size_t(index)];
  TTank& t = Tank(g, slot);
  ApplyPowerUp(s, p.Kind, t, PowerUpTaker::OtherSide);
  p.Present = false;
  g.Sound.SetPan(WaveFanfar, PanOf(t));
  g.Sound.Play(WaveFanfar);
}

void TankStep(Game& g, const Received& f) {
  if (TankSlot(f[0])) StepTank(g, f[0], f[1]);
}

void PlaySound(Game& g, const Received& f) {
  const std::int32_t wave = f[0];
  if (!Within(wave, WaveCount)) return;
  g.Sound.SetPan(wave, f[2]);
  g.Sound.SetVolume(wave, f[1]);
  g.Sound.Play(wave);
}

void Dispatch(Game& g, std::int32_t type, std::string_view text, const std::string& from) {
  GameState& s = g.S;
  const Received f(text);
  switch (type) {
    case MsgTankMove: TankMove(g, f); break;
    case MsgTankSpawn: TankSpawn(g, f); break;
    case MsgShotFired: ShotFired(g, f); break;
    case MsgPowerUpDropped: PowerUpDropped(g, f); break;
    case MsgTankDestroyed: TankDestroyed(g, f); break;
    case MsgBlockDestroyed: BlockDestroyed(g, f); break;
    case MsgShotGone: ShotGone(g, f); break;
    case MsgPowerUpTaken: PowerUpTaken(g, f); break;
    case MsgTankStep: TankStep(g, f); break;
    case MsgNewGame:
      s.LevelNumber = f[0];
      NewGame(g);
      break;
    case MsgLevelWon: LevelWonByHost(g, f[0]); break;
    case MsgContinue: s.StartRequested = true; break;
    case MsgEngineOn: s.OtherPlayerMoving = true; break;
    case MsgEngineOff: s.OtherPlayerMoving = false; break;
    case MsgHomeDestroyed: PlayerOut(g); break;
    case MsgLevelScores: LevelScoresReceived(g, f[0], f[1]); break;
    // The player named may be anyone: a number that is no player changes no
    // flag, but both flags are still looked at.
    case MsgPlayerOut: MarkPlayerOut(g, f[0]); break;
    case MsgPlaySound: PlaySound(g, f); break;
    case MsgPause:
      if (f[0] == 1)
        PauseGame(g);
      else
        ResumeGame(g);
      break;
    // A chat line is shown as it came, semicolons and all.
    case MsgChat:
      g.Flow.ShowChat();
      g.Flow.AppendChatLine(from + " > " + std::string(text));
      break;
    case MsgPlayerBack: MarkPlayerBack(g, f[0]); break;
    default: break;
  }
}

}  // namespace

void OnMessage(Game& g, const std::uint8_t* data, std::size_t size, const std::string& from) {
  const std::optional<Envelope> e = ReadEnvelope(data, size);
  if (e) Dispatch(g, e->Type, e->Text, from);
}

}  // namespace tl
