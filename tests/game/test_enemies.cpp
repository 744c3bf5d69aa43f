// Enemy entry waves, the kind draw, and the enemies' turns when blocked.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/frame_loop.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

// Entry points (by X) of the enemies that entered since `from`, in slot order.
std::vector<std::int32_t> EnteredSince(const World& w, int& from) {
  // Walks forward from `from` while slots are alive and leaves `from` on the first dead slot, so
  // the next call reports only later entries.
  std::vector<std::int32_t> xs;
  for (; from < TankSlots && w.S.Tanks[std::size_t(from)].Alive; ++from) xs.push_back(w.S.Tanks[std::size_t(from)].X);
  return xs;
}

struct WaveCase {
  std::int32_t Simultan;
  std::vector<std::int32_t> AtStart, After5, After10;
};

class EntryWaves : public testing::TestWithParam<WaveCase> {};

TEST_P(EntryWaves, BringInTheAllowedNumberAtTheirEntryPoints) {
  const WaveCase& c = GetParam();
  World w;
  w.S.SimultanTanks = c.Simultan;
  // Twenty of each kind, so only SimultanTanks limits how many enter.
  w.S.QuotaSmall = w.S.QuotaLarge = w.S.QuotaBauta = w.S.QuotaFast = w.S.QuotaSmart = 20;
  int next = FirstEnemySlot;
  StartLevelPlay(w.G);
  EXPECT_EQ(EnteredSince(w, next), c.AtStart);
  // At most three enter at start; the entry timer runs for any count above 2, even for 3, where
  // its first tick brings none.
  EXPECT_EQ(w.G.Timer1.Enabled(), c.Simultan > 2);
  if (!w.G.Timer1.Enabled()) return;
  Timer1Timer(w.G);
  // Each timer tick adds up to three more: 7 gives 3, then 3, then 1.
  EXPECT_EQ(EnteredSince(w, next), c.After5);
  EXPECT_EQ(w.G.Timer1.Enabled(), c.Simultan > 6);
  // SpawnRound2 marks that a second tick is still due, and it is set only above 6.
  EXPECT_EQ(w.S.SpawnRound2, c.Simultan > 6);
  if (!w.G.Timer1.Enabled()) return;
  Timer1Timer(w.G);
  EXPECT_EQ(EnteredSince(w, next), c.After10);
  EXPECT_FALSE(w.G.Timer1.Enabled());
}

// Entries go through the spawn points at X = 0, 320 and 600 in turn.
INSTANTIATE_TEST_SUITE_P(Simultan, EntryWaves,
                         testing::Values(WaveCase{2, {0, 320}, {}, {}},
                                         WaveCase{3, {0, 320, 600}, {}, {}},
                                         WaveCase{4, {0, 320, 600}, {0}, {}},
                                         WaveCase{5, {0, 320, 600}, {0, 320}, {}},
                                         WaveCase{6, {0, 320, 600}, {0, 320, 600}, {}},
                                         WaveCase{7, {0, 320, 600}, {0, 320, 600}, {0}},
                                         WaveCase{8, {0, 320, 600}, {0, 320, 600}, {0, 320}},
                                         WaveCase{9, {0, 320, 600}, {0, 320, 600}, {0, 320, 600}}),
                         [](const testing::TestParamInfo<WaveCase>& info) {
                           // Case names S2 to S9 follow the allowed count.
                           return "S" + std::to_string(info.param.Simultan);
                         });

struct KindCase {
  std::int32_t Draw;
  std::uint8_t Kind;
  std::int32_t Armour, Speed, ShotSpeed;
  std::uint8_t Ammo, Terrain;
};

TEST(SpawnEnemy, TheDrawNamesTheKindAndItsStartingValues) {
  // Draws 0 to 4 give the five kinds in turn; only the smart kind has shot speed 8, fast ammo and
  // hover terrain.
  for (const KindCase& c : {KindCase{0, KindSmall, 1, 2, 5, AmmoNormal, TerrainGround},
                            KindCase{1, KindLarge, 3, 1, 5, AmmoNormal, TerrainGround},
                            KindCase{2, KindBauta, 4, 1, 5, AmmoNormal, TerrainGround},
                            KindCase{3, KindFast, 1, 3, 5, AmmoNormal, TerrainGround},
                            KindCase{4, KindSmart, 4, 2, 8, AmmoFast, TerrainHover}}) {
    World w;
    w.S.QuotaSmall = w.S.QuotaLarge = w.S.QuotaBauta = w.S.QuotaFast = w.S.QuotaSmart = 1;
    // Slot 2 is the one filled here; its old facing and shot flag show what spawning keeps and
    // what it resets.
    TTank& t = w.S.Tanks[2];
    t.Dir = DirUp;
    t.ShotInFlight = true;
    // The first queued value is the kind draw; the second, 4, leaves the newcomer carrying a
    // power-up.
    w.Queue({c.Draw, 4});
    // Spawn point 1 puts it at X = 320 on the top row.
    EXPECT_TRUE(SpawnEnemy(w.G, 1));
    EXPECT_EQ(t.Kind, c.Kind);
    EXPECT_EQ(t.X, 320);
    EXPECT_EQ(t.Y, 0);
    EXPECT_EQ(t.Width, 40);
    EXPECT_EQ(t.Height, 40);
    EXPECT_EQ(t.Armour, c.Armour);
    EXPECT_EQ(t.Speed, c.Speed);
    EXPECT_EQ(t.ShotSpeed, c.ShotSpeed);
    EXPECT_EQ(t.AmmoKind, c.Ammo);
    EXPECT_EQ(t.Terrain, c.Terrain);
    EXPECT_TRUE(t.CarriesPowerUp);
    EXPECT_FALSE(t.ShotInFlight);
    EXPECT_TRUE(t.Alive);
    EXPECT_EQ(t.Dir, DirUp);  // the newcomer drives off the way the slot last faced
    // One tank is taken from the five quotas of 1, leaving 4.
    EXPECT_EQ(w.S.QuotaSmall + w.S.QuotaLarge + w.S.QuotaBauta + w.S.QuotaFast + w.S.QuotaSmart, 4);
  }
}

TEST(SpawnEnemy, EveryKindWithTanksLeftIsEquallyLikely) {
  World w;
  w.S.QuotaSmall = 20;
  w.S.QuotaSmart = 1;
  // Large and Bauta have none: drawn again until the smart tank comes up.
  w.Queue({1, 2, 4, 0});
  SpawnEnemy(w.G, 0);
  EXPECT_EQ(w.S.Tanks[2].Kind, KindSmart);
  EXPECT_EQ(w.S.QuotaSmart, 0);
  w.Queue({4, 3, 0, 7});
  SpawnEnemy(w.G, 0);
  // Draws 4 and 3 name kinds that are now empty and 0 gives Small; the 7 that follows leaves it
  // without a power-up.
  EXPECT_EQ(w.S.Tanks[3].Kind, KindSmall);
  EXPECT_EQ(w.S.QuotaSmall, 19);
  EXPECT_FALSE(w.S.Tanks[3].CarriesPowerUp);
  // Every queued draw is used, none left over.
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

TEST(SpawnEnemy, TheLowestFreeSlotIsFilled) {
  World w;
  w.S.QuotaFast = 5;
  w.Tank(2, KindSmall, 0, 300, DirUp);
  w.Tank(4, KindSmall, 100, 300, DirUp);
  SpawnEnemy(w.G, 2);
  EXPECT_TRUE(w.S.Tanks[3].Alive);
  // Tanks in slots 2 and 4 leave 3 as the lowest free slot, and spawn point 2 gives X = 600.
  EXPECT_EQ(w.S.Tanks[3].X, 600);
  EXPECT_FALSE(w.S.Tanks[5].Alive);
}

TEST(SpawnEnemy, FailsWithoutADrawWhenNoSlotNoQuotaOrNotDeciding) {
  World full;
  full.S.QuotaSmall = 5;
  for (int k = FirstEnemySlot; k < TankSlots; ++k) full.Tank(k, KindSmall, 0, 0, DirUp);
  World empty;
  World joining;
  // The joining side of a two-player game, which must not spawn enemies itself.
  joining.TwoPlayer(false);
  joining.S.QuotaSmall = 5;
  for (World* w : {&full, &empty, &joining}) {
    const std::uint64_t draws = w->Rnd.Draws();
    EXPECT_FALSE(SpawnEnemy(w->G, 0));
    // Each failure comes before any draw, so the random source's count is unchanged.
    EXPECT_EQ(w->Rnd.Draws(), draws);
    EXPECT_FALSE(w->S.EnemiesEntered);
    EXPECT_TRUE(w->R.Sound.Calls.empty());
  }
}

TEST(SpawnEnemy, TheFirstEntryStartsTheEngineHumOnce) {
  World w;
  w.S.QuotaLarge = 2;
  SpawnEnemy(w.G, 0);
  EXPECT_TRUE(w.S.EnemiesEntered);
  // The engine hum is set looping, turned to volume −1000 and started, in that order.
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"looped", WaveStor, 1},
                                                      {"volume", WaveStor, -1000},
                                                      {"play", WaveStor, 0}}));
  w.ClearRecords();
  SpawnEnemy(w.G, 1);
  // EnemiesEntered is already set, so the second entry makes no sound.
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

TEST(SpawnEnemy, ALevelWithoutQuotaBringsNoEnemies) {
  World w;
  // Nine at once are allowed, but no quota is set, so nothing enters over both timer ticks.
  w.S.SimultanTanks = 9;
  StartLevelPlay(w.G);
  Timer1Timer(w.G);
  Timer1Timer(w.G);
  EXPECT_EQ(w.AliveEnemies(), 0);
  EXPECT_FALSE(w.S.EnemiesEntered);
}

TEST(EnemyStep, AnEnemyEnteringFacingUpLeavesTheTopEdgeOnceThenTurns) {
  World w;
  TTank& t = w.Tank(2, KindSmall, 320, 0, DirUp);
  t.ShotInFlight = true;
  w.Queue({0});
  EnemyStep(w.G, 2);
  // A small tank moves 2 pixels, so from Y = 0 facing up it steps out to −2.
  EXPECT_EQ(t.Y, -2);
  w.Queue({0, 7});
  // From −2 the way up is blocked: the tank returns to 0, and the two draws turn it down.
  EnemyStep(w.G, 2);
  EXPECT_EQ(t.Y, 0);
  EXPECT_EQ(t.Dir, DirDown);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

TEST(EnemyStep, TheChoiceFollowsTheFacingBeforeARandomSwerve) {
  World w;
  TTank& t = w.Tank(2, KindSmall, 300, -1, DirDown);
  t.ShotInFlight = true;
  // The swerve turns it up against the top edge; the blocked step chooses as
  // for "down", which it faced before: Random(4) only.
  w.Queue({8, DirUp, 0});
  EnemyStep(w.G, 2);
  // The draws after the swerve's 8 and DirUp pick left, and no draw is left over.
  EXPECT_EQ(t.Dir, DirLeft);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

}  // namespace
}  // namespace tl::test
