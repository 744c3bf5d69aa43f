// The full step and the remote step: edges, walls, sand, tanks, power-ups and mines.
#include <gtest/gtest.h>

#include "game/tanks.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

// A block of the given kind, put on the map at X, Y before any step runs.
struct BlockAt {
  std::uint8_t Kind;
  std::int32_t X, Y;
};
// Where the tank should stand after one step, and what that step should return.
struct After {
  std::int32_t X, Y;
  bool Moved;
};
// Speed is the step in pixels. Every step uses the same Dir, and the tank must still face Dir at
// the end.
struct StepCase {
  const char* Name;
  std::int32_t X, Y, Speed;
  std::uint8_t Terrain;
  int Dir;
  std::vector<BlockAt> Blocks;
  std::vector<After> Steps;  // where the player's tank stands after each step
};

class PlayerSteps : public testing::TestWithParam<StepCase> {};

// Slot 0 holds the player's tank. StepTank runs once per expected position, and each check names
// its step.
TEST_P(PlayerSteps, EndWhereTheRulesPutThem) {
  const StepCase& c = GetParam();
  World w;
  TTank& t = w.Tank(0, KindSmall, c.X, c.Y, c.Dir);
  t.Speed = c.Speed;
  t.Terrain = c.Terrain;
  for (const BlockAt& b : c.Blocks) w.Block(b.Kind, b.X, b.Y);
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    const bool moved = StepTank(w.G, 0, c.Dir);
    EXPECT_EQ(t.X, c.Steps[i].X) << "step " << i;
    EXPECT_EQ(t.Y, c.Steps[i].Y) << "step " << i;
    EXPECT_EQ(moved, c.Steps[i].Moved) << "step " << i;
  }
  EXPECT_EQ(t.Dir, c.Dir);
}

// In FirstBlockInTableWins, the tank at 100 with speed 3 sweeps to 97. The stone at 58 ends flush
// at 98 and the brick at 79 ends flush at 99, so both lie under the sweep. Listing the stone first
// gives 98; listing the brick first gives 99. In HoverStoppedByStone, 97 steps to 99, and the next
// sweep reaches the stone at 140, so the tank stops flush at 100.
INSTANTIATE_TEST_SUITE_P(
    Movement, PlayerSteps,
    testing::Values(
        // The sweep reaches one step ahead: at 41 it covers pixel 39 and the tank is put flush at 40.
        StepCase{"StoneEndsFlush", 45, 200, 2, TerrainGround, DirLeft, {{BlockStone, 0, 200}},
                 {{43, 200, true}, {41, 200, true}, {40, 200, false}, {40, 200, false}}},
        StepCase{"LeftEdgeStopsAtZero", 1, 200, 2, TerrainGround, DirLeft, {}, {{0, 200, false}, {0, 200, false}}},
        // The top, right and bottom edges look at where the tank stands: one step beyond, then back.
        StepCase{"TopEdgeOvershootsOnce", 300, 0, 2, TerrainGround, DirUp, {}, {{300, -2, true}, {300, 0, false}}},
        StepCase{"RightEdgeOvershootsOnce", 600, 200, 2, TerrainGround, DirRight, {},
                 {{602, 200, true}, {600, 200, false}}},
        StepCase{"BottomEdgeOvershootsOnce", 300, 440, 3, TerrainGround, DirDown, {},
                 {{300, 443, true}, {300, 440, false}}},
        StepCase{"RightFlushAgainstBrick", 56, 300, 2, TerrainGround, DirRight, {{BlockBrick, 100, 310}},
                 {{58, 300, true}, {60, 300, true}, {60, 300, false}}},
        StepCase{"DownFlushAgainstWater", 100, 56, 2, TerrainGround, DirDown, {{BlockWater, 120, 100}},
                 {{100, 58, true}, {100, 60, true}, {100, 60, false}}},
        StepCase{"UpFlushAgainstStone", 100, 83, 2, TerrainGround, DirUp, {{BlockStone, 70, 40}},
                 {{100, 81, true}, {100, 80, false}}},
        // Forest, bridge and sand never stop a tank; sand slows one on the ground to 1 pixel.
        StepCase{"ForestAndBridgePass", 100, 100, 2, TerrainGround, DirRight,
                 {{BlockForest, 140, 100}, {BlockBridge, 180, 100}}, {{102, 100, true}, {104, 100, true}}},
        StepCase{"SandCornerPixelSlows", 100, 100, 2, TerrainGround, DirRight, {{BlockSand, 141, 139}},
                 {{101, 100, true}, {102, 100, true}}},
        StepCase{"SandTouchingOnlyDoesNotSlow", 100, 100, 2, TerrainGround, DirRight, {{BlockSand, 142, 100}},
                 {{102, 100, true}}},
        StepCase{"HoverCrossesWaterAndSandAtFullStep", 100, 100, 2, TerrainHover, DirRight,
                 {{BlockWater, 140, 100}, {BlockSand, 100, 140}}, {{102, 100, true}, {104, 100, true}}},
        StepCase{"HoverStoppedByStone", 97, 100, 2, TerrainHover, DirRight, {{BlockStone, 140, 100}},
                 {{99, 100, true}, {100, 100, false}}},
        // Of two walls under the sweep, the first in the table is the one the tank ends flush against.
        StepCase{"FirstBlockInTableWins", 100, 100, 3, TerrainGround, DirLeft,
                 {{BlockStone, 58, 100}, {BlockBrick, 79, 100}}, {{98, 100, false}}},
        StepCase{"FirstBlockInTableWinsReversed", 100, 100, 3, TerrainGround, DirLeft,
                 {{BlockBrick, 79, 100}, {BlockStone, 58, 100}}, {{99, 100, false}}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

// The engine pan is taken for X = 0, where the tank stood, and not for X = 2, where it ends. After
// that, the stone at 42 lies in the next sweep and the step is stopped, so no pan is sent.
TEST(TankStep, PlayerEnginePannedToWhereTheTankStoodBeforeTheMove) {
  World w;
  w.Tank(0, KindSmall, 0, 100, DirRight);
  StepTank(w.G, 0, DirRight);
  EXPECT_EQ(w.SoundsOf(WaveLiten), (std::vector<SoundCall>{{"pan", WaveLiten, PanFor(0, 40)}}));
  // A stopped step pans nothing.
  w.ClearRecords();
  w.Block(BlockStone, 42, 100);
  StepTank(w.G, 0, DirRight);
  EXPECT_TRUE(w.SoundsOf(WaveLiten).empty());
}

// The small tank at 100 already overlaps the large one at 110. Stepping left puts it at 150, the
// large tank's right side, and reports a stop. After that the boxes are apart, and a step to the
// right moves freely.
TEST(TankStep, OverlappingTanksComeApartByFlushSteps) {
  World w;
  TTank& a = w.Tank(0, KindSmall, 100, 100, DirLeft);
  TTank& b = w.Tank(2, KindLarge, 110, 100, DirLeft);
  // The stepping tank is put against the far side of the other.
  EXPECT_FALSE(StepTank(w.G, 0, DirLeft));
  EXPECT_EQ(a.X, 150);
  EXPECT_FALSE(BoxesOverlap(a, b));
  EXPECT_TRUE(StepTank(w.G, 0, DirRight));
}

// The enemy at 141 stops the tank flush at 101. The armour power-up is still collected on that
// stopped step, so armour becomes 4. The mine near the path stays active and the tank lives.
TEST(TankStep, PowerUpTakenOnAStepThatATankStopsButMineLeftAlone) {
  World w;
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirRight);
  w.Tank(2, KindLarge, 141, 100, DirUp);
  w.PowerUp(3, PuArmour, 120, 60);
  TMine& mine = w.Mine(1, 135, 120);
  EXPECT_FALSE(StepTank(w.G, 0, DirRight));
  EXPECT_EQ(t.X, 101);  // flush against the enemy
  EXPECT_FALSE(w.S.PowerUps[3].Present);
  EXPECT_EQ(t.Armour, 4);
  EXPECT_TRUE(mine.Active);
  EXPECT_TRUE(t.Alive);
}

// Both power-ups lie under the step. Only the one in slot 2 is taken, and slot 4 stays on the map.
TEST(TankStep, OnlyOnePowerUpPerStepAndTheLowestSlotFirst) {
  World w;
  w.Tank(0, KindSmall, 100, 100, DirRight);
  w.PowerUp(4, PuSpeed, 110, 100);
  w.PowerUp(2, PuHardAmmo, 120, 100);
  StepTank(w.G, 0, DirRight);
  EXPECT_FALSE(w.S.PowerUps[2].Present);
  EXPECT_TRUE(w.S.PowerUps[4].Present);
}

// Slot 2 is an enemy. With its shot in flight there is no fire draw, so the single queued 0
// answers the random-turn draw.
TEST(TankStep, EnemiesDriveOverPowerUpsWithoutTakingThem) {
  World w;
  w.Tank(2, KindSmall, 100, 100, DirRight).ShotInFlight = true;  // no fire draw
  w.PowerUp(0, PuSpeed, 110, 100);
  w.Queue({0});  // no random turn
  EXPECT_TRUE(StepTank(w.G, 2, DirRight));
  EXPECT_TRUE(w.S.PowerUps[0].Present);
}

// A hovering tank that sweeps over the mine moves its full 2 pixels and leaves the mine active.
TEST(TankStep, HoveringTankPassesOverMines) {
  World w;
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirRight);
  t.Terrain = TerrainHover;
  TMine& mine = w.Mine(1, 141, 110);
  EXPECT_TRUE(StepTank(w.G, 0, DirRight));
  EXPECT_EQ(t.X, 102);
  EXPECT_TRUE(mine.Active);
}

// With odds 50, a draw of 1 fires whether the tank moved or was blocked by the stone at 260, and a
// draw of 0 does not fire. With odds 20, a draw of 19 does not fire. An empty queue afterwards
// shows exactly the turn draw and the fire draw were taken.
TEST(TankStep, EnemyFiresOnOneInEnemyFireOddsMovedOrStopped) {
  struct Case {
    bool Blocked;
    std::int32_t Odds, Draw;
    bool Fires;
  };
  for (const Case& c : {Case{false, 50, 1, true}, Case{true, 50, 1, true}, Case{false, 50, 0, false},
                        Case{false, 20, 19, false}}) {
    World w;
    w.S.EnemyFireOdds = c.Odds;
    w.Tank(2, KindSmall, 300, 200, DirLeft);
    if (c.Blocked) w.Block(BlockStone, 260, 200);
    w.Queue({0, c.Draw});  // no random turn; the fire draw
    StepTank(w.G, 2, DirLeft);
    EXPECT_EQ(w.S.Shots[2].Active, c.Fires) << c.Blocked << " " << c.Odds << " " << c.Draw;
    EXPECT_EQ(w.Rnd.Queued(), 0u);
  }
}

// Draws are counted as differences, so earlier draws do not matter. Each step costs only the turn
// draw: first because a shot is in flight, then because the tank at X = 1 is stopped by the left
// edge.
TEST(TankStep, NoFireDrawWithAShotInFlightOrAfterAnEdgeStop) {
  World w;
  TTank& t = w.Tank(2, KindSmall, 300, 200, DirLeft);
  t.ShotInFlight = true;
  const std::uint64_t before = w.Rnd.Draws();
  w.Queue({0});
  StepTank(w.G, 2, DirLeft);
  EXPECT_EQ(w.Rnd.Draws() - before, 1u);  // the random turn only
  t.ShotInFlight = false;
  t.X = 1;
  const std::uint64_t edge = w.Rnd.Draws();
  w.Queue({0});
  EXPECT_FALSE(StepTank(w.G, 2, DirLeft));
  EXPECT_EQ(w.Rnd.Draws() - edge, 1u);
}

// A remote step has one expected outcome, in the same form as a player step.
struct RemoteCase {
  const char* Name;
  std::int32_t X, Y;
  std::uint8_t Terrain;
  int Dir;
  std::vector<BlockAt> Blocks;
  After Expect;
};

class RemoteSteps : public testing::TestWithParam<RemoteCase> {};

// The remote step moves slot 3 along its own facing. It takes no random draws and makes no sound.
TEST_P(RemoteSteps, MoveAlongTheirFacingOrStay) {
  const RemoteCase& c = GetParam();
  World w;
  TTank& t = w.Tank(3, KindSmall, c.X, c.Y, c.Dir);
  t.Terrain = c.Terrain;
  for (const BlockAt& b : c.Blocks) w.Block(b.Kind, b.X, b.Y);
  const std::uint64_t draws = w.Rnd.Draws();
  EXPECT_EQ(RemoteStepTank(w.G, 3), c.Expect.Moved);
  EXPECT_EQ(t.X, c.Expect.X);
  EXPECT_EQ(t.Y, c.Expect.Y);
  EXPECT_EQ(t.Dir, c.Dir);
  EXPECT_EQ(w.Rnd.Draws(), draws);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

// In WallBeforeSandStops, the stone is listed first and is seen before the sand ends the look, so
// the tank stays at 100.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteSteps,
    testing::Values(
        RemoteCase{"Free", 100, 100, TerrainGround, DirDown, {}, {100, 102, true}},
        // Stopped tanks stay where they are; nothing snaps them flush.
        RemoteCase{"StoneStopsWithoutSnap", 99, 100, TerrainGround, DirRight, {{BlockStone, 140, 100}},
                   {99, 100, false}},
        RemoteCase{"WaterStopsEvenAHoveringTank", 99, 100, TerrainHover, DirRight, {{BlockWater, 140, 100}},
                   {99, 100, false}},
        RemoteCase{"SandSlows", 100, 100, TerrainGround, DirRight, {{BlockSand, 140, 100}}, {101, 100, true}},
        RemoteCase{"HoverIgnoresSand", 100, 100, TerrainHover, DirRight, {{BlockSand, 140, 100}},
                   {102, 100, true}},
        // Sand earlier in the table ends the look at the map: the stone behind it goes unseen.
        RemoteCase{"SandHidesLaterWalls", 100, 100, TerrainGround, DirRight,
                   {{BlockSand, 120, 120}, {BlockStone, 141, 100}}, {101, 100, true}},
        RemoteCase{"WallBeforeSandStops", 100, 100, TerrainGround, DirRight,
                   {{BlockStone, 141, 100}, {BlockSand, 120, 120}}, {100, 100, false}},
        RemoteCase{"EdgeAsInTheFullStep", 1, 100, TerrainGround, DirLeft, {}, {0, 100, false}}),
    [](const testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.Name); });

// The tank in slot 0 at 141 lies in the sweep, so the step stops without moving. Once that tank is
// dead, it no longer blocks.
TEST(RemoteStep, AnotherTankStopsIt) {
  World w;
  TTank& t = w.Tank(3, KindSmall, 100, 100, DirRight);
  w.Tank(0, KindSmall, 141, 130, DirUp);
  EXPECT_FALSE(RemoteStepTank(w.G, 3));
  EXPECT_EQ(t.X, 100);
  w.S.Tanks[0].Alive = false;
  EXPECT_TRUE(RemoteStepTank(w.G, 3));
}

}  // namespace
}  // namespace tl::test
