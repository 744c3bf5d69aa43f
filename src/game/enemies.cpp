#include "game/enemies.h"

#include "game/game.h"
#include "game/sounds.h"
#include "game/tank_kinds.h"
#include "game/tanks.h"

namespace tl {

namespace {

// The entry draw Random(5) names a kind and the quota it comes from.
constexpr std::uint8_t KindOfDraw[5] = {KindSmall, KindLarge, KindBauta, KindFast, KindSmart};

std::int32_t& QuotaOfDraw(GameState& s, std::int32_t draw) {
  switch (draw) {
    case 0: return s.QuotaSmall;
    case 1: return s.QuotaLarge;
    case 2: return s.QuotaBauta;
    case 3: return s.QuotaFast;
    default: return s.QuotaSmart;
  }
}

bool QuotaLeft(const GameState& s) {
  return s.QuotaSmall > 0 || s.QuotaLarge > 0 || s.QuotaBauta > 0 || s.QuotaFast > 0 || s.QuotaSmart > 0;
}

}  // namespace

bool AnyEnemyAlive(const GameState& s) {
  for (int slot = FirstEnemySlot; slot < TankSlots; ++slot)
    if (s.Tanks[std::size_t(slot)].Alive) return true;
  return false;
}

void FirstEntries(Game& g) {
  SpawnEnemy(g, 0);
  SpawnEnemy(g, 1);
  if (g.S.SimultanTanks > 2) {
    SpawnEnemy(g, 2);
    g.StartTimer1();
    g.S.SpawnRound2 = false;
  }
}

bool SpawnEnemy(Game& g, int point) {
  if (!g.Authoritative()) return false;
  GameState& s = g.S;
  int slot = FirstEnemySlot;
  while (slot < TankSlots && s.Tanks[std::size_t(slot)].Alive) ++slot;
  if (slot == TankSlots || !QuotaLeft(s)) return false;

  // Draw until a kind with tanks left comes up: every such kind is equally
  // likely, however many of it the level holds.
  std::int32_t draw = g.Rnd(5);
  while (QuotaOfDraw(s, draw) <= 0) draw = g.Rnd(5);
  QuotaOfDraw(s, draw) -= 1;

  TTank& t = s.Tanks[std::size_t(slot)];
  const std::uint8_t kind = KindOfDraw[draw];
  const TPoint at = s.SpawnPoints[std::size_t(point)];
  const bool carriesPowerUp = g.Rnd(8) == 4;
  // No facing: the newcomer drives off the way its slot last faced.
  EnterTank(t, kind, at.X, at.Y, StartingValues[kind], carriesPowerUp, std::nullopt);

  if (!s.EnemiesEntered) {
    // The enemies' engine hum runs from the first entry until the level is reset.
    PlayEnemyHum(g);
    s.EnemiesEntered = true;
  }
  g.Events.EnemyEntered(slot);
  return true;
}

void EnemyStep(Game& g, int slot) {
  TTank& t = g.S.Tanks[std::size_t(slot)];
  const std::uint8_t d = t.Dir;
  if (StepTank(g, slot, d)) return;
  // Enemies never aim: blocked, they prefer to turn downwards, towards the home base.
  if (d == DirDown)
    t.Dir = static_cast<std::uint8_t>(g.Rnd(4));
  else if (g.Rnd(10) > 5)
    t.Dir = DirDown;
  else
    t.Dir = static_cast<std::uint8_t>(g.Rnd(4));
  g.Events.TankTurned(slot);
}

void Timer1Timer(Game& g) {
  GameState& s = g.S;
  const std::int32_t n = s.SimultanTanks;
  g.Timer1.Stop();
  // No enemy enters the title, a game over, a results screen or an intro.
  if (!LevelInPlay(s)) return;
  if (!s.SpawnRound2) {
    // Five seconds after the start.
    if (n > 3) SpawnEnemy(g, 0);
    if (n > 4) SpawnEnemy(g, 1);
    if (n >= 6) SpawnEnemy(g, 2);
    if (n > 6) {
      s.SpawnRound2 = true;
      g.StartTimer1();
    }
  } else {
    // Ten seconds after the start.
    if (n > 6) SpawnEnemy(g, 0);
    if (n > 7) SpawnEnemy(g, 1);
    if (n >= 9) SpawnEnemy(g, 2);
  }
}

}  // namespace tl
