/*
 * SpyFlow notes the name of each level-layer call, then forwards it to the real flow, so tests can
 * count calls with Count. The World members set up state by hand: tanks, blocks, shots, mines and
 * power-ups are written straight into slots of S, and queued values are handed to Rnd for the
 * rules to draw in order.
 */
#include "support/world_fixtures.h"

#include <algorithm>

#include "game/tank_kinds.h"

namespace tl::test {

void SpyFlow::LoadLevel(const std::string& fileName) {
  Calls.push_back("LoadLevel");
  real_.LoadLevel(fileName);
}
void SpyFlow::NewGame() {
  Calls.push_back("NewGame");
  real_.NewGame();
}
void SpyFlow::LevelWon() {
  Calls.push_back("LevelWon");
  real_.LevelWon();
}
void SpyFlow::PlacePlayerTank(int slot, int x, int y) {
  // Only the slot is noted, not the position, so Count matches "PlacePlayerTank 0" whatever the
  // coordinates.
  Calls.push_back("PlacePlayerTank " + std::to_string(slot));
  real_.PlacePlayerTank(slot, x, y);
}
void SpyFlow::LoseLocalTank() {
  Calls.push_back("LoseLocalTank");
  real_.LoseLocalTank();
}
void SpyFlow::PlayerOut() {
  Calls.push_back("PlayerOut");
  real_.PlayerOut();
}
bool SpyFlow::OfferHighScore() {
  Calls.push_back("OfferHighScore");
  return real_.OfferHighScore();
}
int SpyFlow::Count(const std::string& call) const {
  // Counts exact string matches; e.g. after two placements in slot 1, Count("PlacePlayerTank 1")
  // is 2.
  return int(std::count(Calls.begin(), Calls.end(), call));
}

World::World() {
  S.Lives = 3;
  S.Playing = true;
  S.EnemyFireOdds = 50;
  S.Player1InGame = S.Player2InGame = true;
}

void World::TwoPlayer(bool host) {
  S.SinglePlayer = false;
  S.IsHost = host;
  S.LocalPlayer = host ? 0 : 1;
}

TTank& World::Tank(int slot, std::uint8_t kind, std::int32_t x, std::int32_t y, int dir) {
  TTank& t = S.Tanks[std::size_t(slot)];
  // Resetting to a default TTank first clears whatever an earlier use of the slot left behind.
  t = TTank{};
  t.Kind = kind;
  t.X = x;
  t.Y = y;
  t.Width = t.Height = 40;
  PutStartingValues(t, kind);
  t.Dir = static_cast<std::uint8_t>(dir);
  t.Alive = true;
  return t;
}

int World::Block(std::uint8_t kind, std::int32_t x, std::int32_t y) {
  // Blocks are appended at BlockCount, which grows by one; e.g. with three blocks the new one goes
  // at index 3 and the count becomes 4.
  const int i = S.BlockCount++;
  TBlock& b = S.Blocks[std::size_t(i)];
  b.Kind = kind;
  b.X = x;
  b.Y = y;
  b.Width = b.Height = kind == BlockBrick ? 20 : 40;
  b.Strength = kind == BlockStone ? 4 : kind == BlockBrick ? 1 : kind == BlockBridge ? 8 : 0;
  b.Present = true;
  return i;
}

TShot& World::Shot(int slot, std::int32_t x, std::int32_t y, int dir, std::int32_t speed, std::uint8_t kind) {
  TShot& s = S.Shots[std::size_t(slot)];
  s = TShot{};
  s.X = x;
  s.Y = y;
  s.Width = s.Height = 10;
  s.Dir = static_cast<std::uint8_t>(dir);
  s.Speed = speed;
  s.Kind = kind;
  // The shot lives in its owner's slot, and slots from FirstEnemySlot on count as enemy fire; the
  // owner's ShotInFlight is set to match.
  s.Owner = slot;
  s.FromEnemy = slot >= FirstEnemySlot;
  s.Active = true;
  S.Tanks[std::size_t(slot)].ShotInFlight = true;
  return s;
}

TMine& World::Mine(int m, std::int32_t x, std::int32_t y) {
  TMine& mine = S.Mines[std::size_t(m)];
  mine = TMine{x, y, 10, 10, true};
  return mine;
}

TPowerUp& World::PowerUp(int p, std::uint8_t kind, std::int32_t x, std::int32_t y) {
  TPowerUp& pu = S.PowerUps[std::size_t(p)];
  pu = TPowerUp{kind, x, y, true, 30, true};
  return pu;
}

void World::Queue(std::initializer_list<std::int32_t> values) {
  for (std::int32_t v : values) Rnd.Queue(v);
}

void World::ClearRecords() {
  R.Sound.Calls.clear();
  R.Net.Sent.clear();
  R.Net.Blocks.clear();
  R.Display.Clear();
  Flow.Calls.clear();
}

std::vector<SoundCall> World::SoundsOf(int wave) const {
  std::vector<SoundCall> calls;
  for (const SoundCall& c : R.Sound.Calls)
    if (c.Item == wave) calls.push_back(c);
  return calls;
}

int World::AliveEnemies() const {
  int n = 0;
  // Only slots from FirstEnemySlot up to TankSlots are counted, so player tanks never add to the
  // total.
  for (int k = FirstEnemySlot; k < TankSlots; ++k) n += S.Tanks[std::size_t(k)].Alive ? 1 : 0;
  return n;
}

}  // namespace tl::test
