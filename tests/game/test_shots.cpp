// Firing, flight and the hit tests of the shot pass: blocks, home base, tanks, shots.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/shots.h"
#include "game/tanks.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

struct FireCase {
  int Dir;
  std::int32_t X, Y;
};

// The 10 by 10 shot is centred on the tank's front side: 115 = 100 + (40 - 10) / 2. Facing left or
// up, its corner sits on the tank's own edge at 100; facing right or down, just past it at 140. It
// copies the tank's ShotSpeed and AmmoKind.
TEST(FireShot, StartsCentredOnTheFrontSide) {
  for (const FireCase& c : {FireCase{DirLeft, 100, 115}, FireCase{DirRight, 140, 115}, FireCase{DirUp, 115, 100},
                            FireCase{DirDown, 115, 140}}) {
    World w;
    TTank& t = w.Tank(0, KindSmall, 100, 100, c.Dir);
    t.ShotSpeed = 7;
    t.AmmoKind = AmmoHard;
    FireShot(w.G, 0);
    const TShot& s = w.S.Shots[0];
    EXPECT_TRUE(s.Active);
    EXPECT_TRUE(t.ShotInFlight);
    EXPECT_EQ(s.X, c.X) << "dir " << c.Dir;
    EXPECT_EQ(s.Y, c.Y) << "dir " << c.Dir;
    EXPECT_EQ(s.Width, 10);
    EXPECT_EQ(s.Height, 10);
    EXPECT_EQ(s.Speed, 7);
    EXPECT_EQ(s.Kind, AmmoHard);
    EXPECT_EQ(s.Owner, 0);
    EXPECT_FALSE(s.FromEnemy);
    EXPECT_EQ(s.Dir, c.Dir);
  }
}

struct FlightCase {
  int Dir;
  std::int32_t X, Y, Speed;
  bool Ends;
};

// After the move, a shot ends only once its corner lies below 0, beyond 640 across or beyond 480
// down. For example, 4 - 5 = -1 ends, 5 - 5 = 0 stays, 635 + 5 = 640 stays and 636 + 5 = 641 ends.
// The owner's ShotInFlight clears together with Active.
TEST(ShotPass, ShotsEndOnlyWhenTheirCornerHasPassedTheEdge) {
  for (const FlightCase& c : {FlightCase{DirLeft, 4, 100, 5, true}, FlightCase{DirLeft, 5, 100, 5, false},
                              FlightCase{DirRight, 635, 100, 5, false}, FlightCase{DirRight, 636, 100, 5, true},
                              FlightCase{DirUp, 100, 7, 7, false}, FlightCase{DirUp, 100, 7, 8, true},
                              FlightCase{DirDown, 100, 475, 5, false}, FlightCase{DirDown, 100, 476, 5, true}}) {
    World w;
    w.Shot(0, c.X, c.Y, c.Dir, c.Speed);
    ShotPass(w.G);
    EXPECT_EQ(w.S.Shots[0].Active, !c.Ends) << c.Dir << " " << c.X << " " << c.Y;
    EXPECT_EQ(w.S.Tanks[0].ShotInFlight, !c.Ends);
  }
}

// A target at (100, 100); the shot flies right into it from (95, 110).
struct DamageCase {
  const char* Name;
  std::uint8_t Ammo;
  std::uint8_t Block;  // BlockForest: a large tank is the target instead
  std::int32_t Left;   // strength or armour after the hit
  bool Stands;         // block present / tank alive
  std::uint8_t KindAfter;
  std::int32_t Points;
};

class Damage : public testing::TestWithParam<DamageCase> {};

TEST_P(Damage, ByAmmunition) {
  const DamageCase& c = GetParam();
  World w;
  // EnemiesEntered and a spare enemy in slot 3 keep a kill from ending the level, so only the
  // replacement's entry point is drawn from the queue.
  w.S.EnemiesEntered = true;
  w.Tank(3, KindSmall, 300, 300, DirUp);  // one more enemy: the level goes on
  w.Shot(0, 95, 110, DirRight, 5, c.Ammo);
  w.Queue({0});  // the replacement's entry point (no quota left)
  if (c.Block == BlockForest) {
    TTank& t = w.Tank(2, KindLarge, 100, 100, DirUp);
    ShotPass(w.G);
    EXPECT_EQ(t.Armour, c.Left);
    EXPECT_EQ(t.Alive, c.Stands);
  } else {
    const int i = w.Block(c.Block, 100, 100);
    ShotPass(w.G);
    const TBlock& b = w.S.Blocks[std::size_t(i)];
    EXPECT_EQ(b.Strength, c.Left);
    EXPECT_EQ(b.Present, c.Stands);
    EXPECT_EQ(b.Kind, c.KindAfter);
  }
  EXPECT_FALSE(w.S.Shots[0].Active);
  EXPECT_EQ(w.S.Local().LevelScore, c.Points);
}

// The cases imply stone starts at strength 4 and bridge at 8. Normal and fast shots take 1 from
// stone, and hard shots break it at once for 27. Any brick breaks for 7. Fire takes 1 from a
// bridge and hard ammunition takes 4. A large tank loses 1 armour to a normal shot and dies to a
// hard one for 350.
INSTANTIATE_TEST_SUITE_P(
    Shots, Damage,
    testing::Values(DamageCase{"StoneNormal", AmmoNormal, BlockStone, 3, true, BlockStone, 0},
                    DamageCase{"StoneFast", AmmoFast, BlockStone, 3, true, BlockStone, 0},
                    DamageCase{"StoneHard", AmmoHard, BlockStone, 0, false, BlockStone, 27},
                    DamageCase{"BrickNormal", AmmoNormal, BlockBrick, 0, false, BlockBrick, 7},
                    DamageCase{"BrickHard", AmmoHard, BlockBrick, 0, false, BlockBrick, 7},
                    DamageCase{"BridgeFire", AmmoFire, BlockBridge, 7, true, BlockBridge, 0},
                    DamageCase{"BridgeHard", AmmoHard, BlockBridge, 4, true, BlockBridge, 0},
                    DamageCase{"TankNormal", AmmoNormal, BlockForest, 2, true, 0, 0},
                    DamageCase{"TankHard", AmmoHard, BlockForest, 0, false, 0, 350}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.Name); });

// Shots fired one after another at a block until it breaks.
int HitsToBreak(std::uint8_t blockKind, std::uint8_t ammo, World& w, int block) {
  for (int hits = 1; hits <= 20; ++hits) {
    w.Shot(0, 95, 110, DirRight, 5, ammo);
    ShotPass(w.G);
    const TBlock& b = w.S.Blocks[std::size_t(block)];
    // A broken bridge stays present as water, so a change of kind also counts as broken. Slot 0 is
    // refired each round, and -1 means 20 hits were not enough.
    if (!b.Present || b.Kind != blockKind) return hits;
  }
  return -1;
}

TEST(ShotPass, HitsNeededToBreakBlocks) {
  struct Case {
    std::uint8_t Block, Ammo;
    int Hits;
  };
  // Stone needs 4 normal hits or 1 hard hit; a bridge needs 8 normal or 2 hard.
  for (const Case& c : {Case{BlockStone, AmmoNormal, 4}, Case{BlockStone, AmmoHard, 1},
                        Case{BlockBridge, AmmoNormal, 8}, Case{BlockBridge, AmmoHard, 2}}) {
    World w;
    const int i = w.Block(c.Block, 100, 100);
    EXPECT_EQ(HitsToBreak(c.Block, c.Ammo, w, i), c.Hits) << int(c.Block) << " " << int(c.Ammo);
  }
}

TEST(ShotPass, SurvivingBlockSoundsAndBrokenBlockScores) {
  World w;
  const int stone = w.Block(BlockStone, 100, 100);
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  // A stone that survives plays the hard sound, panned to its place, at volume 0.
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveHard, PanFor(100, 40)},
                                                      {"volume", WaveHard, 0},
                                                      {"play", WaveHard, 0}}));
  w.ClearRecords();
  w.S.Blocks[std::size_t(stone)].Strength = 1;
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_TRUE(w.R.Sound.Calls.empty());  // a block that breaks makes no sound
  EXPECT_EQ(w.S.Local().StonesDestroyed, 1);
  EXPECT_EQ(w.S.Local().LevelScore, 27);
}

TEST(ShotPass, BlocksBrokenByOthersScoreNothing) {
  World w;
  w.Block(BlockBrick, 100, 100);
  // The shot from slot 4 breaks the brick, yet the local player's score and brick count stay at 0.
  w.Shot(4, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_FALSE(w.S.Blocks[0].Present);
  EXPECT_EQ(w.S.Local().LevelScore, 0);
  EXPECT_EQ(w.S.Local().BricksDestroyed, 0);
}

TEST(ShotPass, ABrokenBridgeBecomesWaterInItsSlot) {
  World w;
  const int bridge = w.Block(BlockBridge, 100, 100);
  w.S.Blocks[std::size_t(bridge)].Strength = 1;
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  const TBlock& b = w.S.Blocks[std::size_t(bridge)];
  EXPECT_EQ(b.Kind, BlockWater);
  EXPECT_TRUE(b.Present);
  EXPECT_EQ(b.X, 100);
  EXPECT_EQ(w.S.Local().BridgesDestroyed, 1);
  EXPECT_EQ(w.S.Local().LevelScore, 100);
  // Tanks on the ground can no longer cross it; shots pass over it.
  TTank& t = w.Tank(0, KindSmall, 99, 100, DirLeft);
  // Blocked by the water, the step reports false and the tank ends at X 140, the water's right
  // edge. A new shot then flies over the water and stays active.
  EXPECT_FALSE(StepTank(w.G, 0, DirLeft));
  EXPECT_EQ(t.X, 140);
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_TRUE(w.S.Shots[0].Active);
}

TEST(ShotPass, ForestWaterAndSandLetShotsThrough) {
  World w;
  w.Block(BlockForest, 100, 100);
  w.Block(BlockWater, 100, 100);
  w.Block(BlockSand, 100, 100);
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_TRUE(w.S.Shots[0].Active);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

TEST(ShotPass, OneBlockPerShotTheFirstInTheTable) {
  World w;
  w.Block(BlockBrick, 105, 100);
  w.Block(BlockBrick, 100, 110);
  // The shot moves to (100, 105) and overlaps both bricks, but only block 0, the first in the
  // table, breaks.
  w.Shot(0, 95, 105, DirRight);
  ShotPass(w.G);
  EXPECT_FALSE(w.S.Blocks[0].Present);
  EXPECT_TRUE(w.S.Blocks[1].Present);
}

TEST(ShotPass, BlocksComeBeforeTheHomeBase) {
  World w;
  w.Block(BlockBrick, 290, 425);
  // The brick in front of the home base takes the shot first, so the home is neither lost nor
  // reported.
  w.Shot(2, 290, 415, DirDown);
  ShotPass(w.G);
  EXPECT_FALSE(w.S.Blocks[0].Present);
  EXPECT_FALSE(w.S.Local().Out);
  EXPECT_EQ(w.Flow.Count("HomeLost"), 0);
}

TEST(ShotPass, TheShieldLetsShotsFlyThroughTheHomeBase) {
  World w;
  w.S.HomeShield = 3;
  w.Shot(2, 300, 415, DirDown);
  ShotPass(w.G);
  EXPECT_TRUE(w.S.Shots[2].Active);
  // With the shield up, the shot moves on to 420 and stays active.
  EXPECT_EQ(w.S.Shots[2].Y, 420);
  EXPECT_FALSE(w.S.Local().Out);
  EXPECT_EQ(w.Flow.Count("HomeLost"), 0);
}

TEST(ShotPass, EnemiesNeverHitEnemiesButPlayerShotsHitAnyTankButTheirOwn) {
  World w;
  TTank& other = w.Tank(3, KindSmall, 100, 100, DirUp);
  // The shot from slot 2 passes the tank in slot 3 and stays active.
  w.Shot(2, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_TRUE(w.S.Shots[2].Active);
  EXPECT_TRUE(other.Alive);
  // The player's shot passes its own tank and hits the enemy under it.
  w.S.Shots[2].Active = false;
  // Slot 0's own tank shares the enemy's place. The player's shot passes it and kills the enemy,
  // and the 1 queued feeds the replacement's entry point.
  w.Tank(0, KindSmall, 100, 100, DirRight);
  w.Queue({1});
  w.Shot(0, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_FALSE(other.Alive);
  EXPECT_TRUE(w.S.Tanks[0].Alive);
}

TEST(ShotPass, TanksComeBeforeShots) {
  World w;
  TTank& enemy = w.Tank(2, KindLarge, 100, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);
  // The still shot in slot 3 lies on the player's path. The player's shot is spent on the tank,
  // taking its armour from 3 to 2, so the slot 3 shot stays active.
  w.Shot(3, 105, 110, DirDown, 0);
  ShotPass(w.G);
  EXPECT_EQ(enemy.Armour, 2);
  EXPECT_TRUE(w.S.Shots[3].Active);
}

TEST(ShotPass, ArmourThreeTakesTwoRicochetsAndFallsToTheThirdHit) {
  World w;
  w.S.QuotaSmall = 0;
  TTank& enemy = w.Tank(2, KindLarge, 100, 100, DirUp);
  // Hits that do not kill play the ricochet at volume 0. QuotaSmall of 0 leaves nothing to replace
  // the enemy from.
  for (int hit = 1; hit <= 2; ++hit) {
    w.ClearRecords();
    w.Shot(0, 95, 110, DirRight);
    ShotPass(w.G);
    EXPECT_TRUE(enemy.Alive);
    EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveRicochet, PanFor(100, 40)},
                                                        {"volume", WaveRicochet, 0},
                                                        {"play", WaveRicochet, 0}}));
  }
  w.ClearRecords();
  w.Shot(0, 95, 110, DirRight);
  w.Queue({2});
  ShotPass(w.G);
  EXPECT_FALSE(enemy.Alive);
  // The kill plays the explosion at volume -500 and scores 350.
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveExplosion, PanFor(100, 40)},
                                                      {"volume", WaveExplosion, -500},
                                                      {"play", WaveExplosion, 0}}));
  EXPECT_EQ(w.S.Local().LevelScore, 350);
}

TEST(ShotPass, TheLastEnemyWinsTheLevelOnlyOnceEnemiesHaveEntered) {
  for (bool entered : {true, false}) {
    World w;
    w.S.EnemiesEntered = entered;
    w.Tank(6, KindSmart, 100, 100, DirUp).Armour = 1;
    w.Shot(0, 95, 110, DirRight);
    w.Queue({1});  // the entry point of the replacement, which finds no quota
    ShotPass(w.G);
    // The smart tank scores 1000 and the entry-point draw is taken in both cases, but LevelWon is
    // raised only once EnemiesEntered is set.
    EXPECT_EQ(w.Flow.Count("LevelWon"), entered ? 1 : 0);
    EXPECT_EQ(w.S.Local().LevelScore, 1000);
    EXPECT_EQ(w.Rnd.Queued(), 0u);
  }
}

TEST(ShotPass, AKillIsReplacedFromTheQuotaAtARandomEntryPoint) {
  World w;
  w.S.EnemiesEntered = true;
  w.S.QuotaFast = 1;
  w.Tank(2, KindSmall, 100, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);
  // Entry point 2; the kind draw 3 (fast); no power-up.
  w.Queue({2, 3, 0});
  // The newcomer takes the killed tank's slot 2 at X 600, and no draw is left over.
  ShotPass(w.G);
  const TTank& next = w.S.Tanks[2];
  EXPECT_TRUE(next.Alive);
  EXPECT_EQ(next.Kind, KindFast);
  EXPECT_EQ(next.X, 600);
  EXPECT_EQ(w.Flow.Count("LevelWon"), 0);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

TEST(ShotPass, APowerUpCarrierDropsItBeforeTheReplacementIsDrawn) {
  World w;
  w.Tank(2, KindSmall, 100, 100, DirUp).CarriesPowerUp = true;
  w.Tank(3, KindSmall, 300, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);
  w.Queue({4, 123, 45, 1});  // kind 5, X, Y; then the entry point
  ShotPass(w.G);
  // The power-up lands in slot 0 with the drawn kind and place. All four draws are used, the
  // power-up's before the entry point.
  const TPowerUp& p = w.S.PowerUps[0];
  EXPECT_TRUE(p.Present);
  EXPECT_EQ(p.Kind, PuHomeShield);
  EXPECT_EQ(p.X, 123);
  EXPECT_EQ(p.Y, 45);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

struct MeetCase {
  const char* Name;
  std::vector<int> Slots;   // shots lying still at one place, except a distant slot 0 when listed with -1
  std::vector<bool> After;  // still active afterwards, in the order of Slots
};

TEST(ShotPass, OnlyTheFirstOtherPlayerShotIsACandidate) {
  const std::vector<MeetCase> cases = {
      // Slot 0 flies far away, so the enemy shot in slot 5 looks only at it and misses slot 1.
      {"DistantSlotZeroShieldsSlotOne", {-1, 1, 5}, {true, true, true}},
      {"EnemyShotMeetsPlayerShot", {1, 5}, {false, false}},
      {"EnemyShotsNeverMeet", {4, 6}, {true, true}},
      {"PlayerShotsMeet", {0, 1}, {false, false}},
  };
  for (const MeetCase& c : cases) {
    World w;
    for (int slot : c.Slots) {
      // Speed 0 keeps each shot still, so only the shot-against-shot test can end it. A negative
      // entry stands for slot 0 placed far away.
      if (slot < 0)
        w.Shot(0, 500, 300, DirRight, 0);
      else
        w.Shot(slot, 100, 100, DirUp, 0);
    }
    // Player shots 0 and 1 meet each other, and an enemy shot meets a player shot. Two enemy shots
    // never meet. A distant slot 0 keeps enemy shot 5 from considering slot 1.
    ShotPass(w.G);
    for (std::size_t i = 0; i < c.Slots.size(); ++i)
      EXPECT_EQ(w.S.Shots[std::size_t(c.Slots[i] < 0 ? 0 : c.Slots[i])].Active, c.After[i]) << c.Name << " " << i;
  }
}

TEST(ShotPass, OutOfTheGameShotsStillBreakWallsButPassEverythingElse) {
  World w;
  w.S.Local().Out = true;
  TTank& enemy = w.Tank(3, KindSmall, 100, 100, DirUp);
  w.Block(BlockBrick, 500, 100);
  w.Shot(0, 495, 110, DirRight);  // breaks the brick
  w.Shot(1, 95, 110, DirRight);   // a player's shot into the enemy
  w.Shot(2, 300, 415, DirDown);   // over the home base
  w.Shot(4, 100, 110, DirUp, 0);  // an enemy shot lying where shot 1 arrives
  // With the local player out, only the wall breaking remains: the enemy keeps armour 1, the home
  // base is not lost, and shots 1, 2 and 4 all fly on.
  ShotPass(w.G);
  EXPECT_FALSE(w.S.Blocks[0].Present);
  EXPECT_TRUE(enemy.Alive);
  EXPECT_EQ(enemy.Armour, 1);
  EXPECT_TRUE(w.S.Shots[1].Active);
  EXPECT_TRUE(w.S.Shots[2].Active);
  EXPECT_TRUE(w.S.Shots[4].Active);
  EXPECT_EQ(w.Flow.Count("HomeLost"), 0);
}

// The rules report every outcome as it happens, in every mode: whether the
// other side hears of it is not theirs to decide.
TEST(ShotPass, ReportsEachOutcomeAsItHappens) {
  World w;
  w.Block(BlockStone, 100, 100);
  w.Block(BlockBrick, 100, 300);
  w.Tank(1, KindSmall, 300, 100, DirUp);
  w.Tank(5, KindLarge, 500, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);   // the stone survives
  w.Shot(1, 495, 110, DirRight);  // the large enemy survives
  w.Shot(2, 95, 305, DirRight);   // the brick breaks
  w.Shot(3, 295, 110, DirRight);  // the other player's tank is destroyed
  w.Shot(4, 3, 200, DirLeft);     // leaves the field
  ShotPass(w.G);
  // Events come per shot in slot order, each shot's ShotGone before what it did. A shot that only
  // leaves the field reports nothing else.
  EXPECT_EQ(w.R.Reported.Events, (std::vector<std::string>{"ShotGone 0", "BlockHit 0", "ShotGone 1", "TankHit 5",
                                                           "ShotGone 2", "BlockDestroyed 1 2", "ShotGone 3",
                                                           "TankDestroyed 1 3", "ShotGone 4"}));
}

TEST(MineGoesOff, ReportsTheBlast) {
  World w;
  w.Tank(2, KindSmall, 300, 200, DirDown);
  w.Mine(1, 310, 241);
  w.Queue({0, 0});  // no turn; the replacement's entry point finds no quota
  // The tank covers Y 200 to 239. Its step of 2 brings its bottom row to 241, the mine's top row,
  // which sets the mine off.
  EnemyStep(w.G, 2);
  EXPECT_EQ(w.R.Reported.Events, (std::vector<std::string>{"MineWentOff 1 2"}));
}

}  // namespace
}  // namespace tl::test
