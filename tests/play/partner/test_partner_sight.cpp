// What the partner sees: the map as cells, the tanks and shots not hidden
// under the trees, and where the mate may be when the trees hide it.
#include <gtest/gtest.h>

#include "partner_field.h"

namespace tl::test {
namespace {

using namespace partner;

std::uint16_t CellAt(const FieldView& v, std::int32_t x, std::int32_t y) { return v.Cells[std::size_t(CellIndex(x / 20, y / 20))]; }

TEST(PartnerSight, CellsTellWhatStopsTanksAndShotsAndWhatMayBeShotAway) {
  PartnerField f;
  f.Block(BlockWater, 40, 40);
  f.Block(BlockBridge, 120, 40);
  f.Block(BlockStone, 200, 40);
  f.Block(BlockBrick, 280, 40);
  f.Block(BlockBrick, 280, 400);  // in the home base's wall
  f.Block(BlockSand, 360, 40);
  f.Block(BlockForest, 440, 40);
  const FieldView& v = f.Look();
  EXPECT_EQ(CellAt(v, 40, 40), StopsGround);
  EXPECT_EQ(CellAt(v, 120, 40), StopsShot | StopsShotWhole | BridgeHere);
  EXPECT_EQ(CellAt(v, 220, 60), StopsGround | StopsHover | StopsShot | StopsShotWhole | Breakable);
  EXPECT_EQ(v.Strength[std::size_t(CellIndex(11, 3))], 4);
  EXPECT_EQ(CellAt(v, 280, 40), StopsGround | StopsHover | StopsShot | StopsShotWhole | Breakable);
  EXPECT_EQ(CellAt(v, 300, 40), 0) << "a brick fills one cell";
  EXPECT_EQ(CellAt(v, 280, 400), StopsGround | StopsHover | StopsShot | StopsShotWhole | HomeWall);
  EXPECT_EQ(CellAt(v, 360, 40), SandHere);
  EXPECT_EQ(CellAt(v, 440, 40), TreesWhole);
  EXPECT_EQ(CellAt(v, 300, 440), HomeHere);
}

TEST(PartnerSight, ABlockOffTheGridStopsShotsInPartOfACellOnly) {
  PartnerField f;
  f.Block(BlockStone, 50, 50);
  const FieldView& v = f.Look();
  EXPECT_EQ(CellAt(v, 40, 40) & (StopsShot | StopsShotWhole), StopsShot);
  EXPECT_EQ(CellAt(v, 60, 60) & (StopsShot | StopsShotWhole), StopsShot | StopsShotWhole);
}

TEST(PartnerSight, TanksAndShotsWhollyUnderTreesAreNotSeen) {
  PartnerField f;
  f.Row(BlockForest, 0, 160, 200);  // trees over x 0..159, y 200..239
  f.Put(2, 40, 200, DirDown);       // wholly under them
  f.Put(3, 140, 200, DirDown);      // half out
  f.Put(4, 300, 200, DirDown);      // in the open
  f.Shot(5, 60, 220, DirDown);
  f.Shot(6, 300, 100, DirDown);
  const FieldView& v = f.Look();
  EXPECT_FALSE(v.Enemies[2].Seen);
  EXPECT_TRUE(v.Enemies[3].Seen);
  EXPECT_TRUE(v.Enemies[4].Seen);
  EXPECT_FALSE(v.Shots[5].Seen);
  EXPECT_TRUE(v.Shots[6].Seen);
}

TEST(PartnerSight, AnEnemysStepIsSeenFromOneLookToTheNext) {
  PartnerField f;
  TTank& e = f.Put(2, 100, 100, DirRight, KindFast);
  f.Look();
  e.X += 3;
  f.Look();
  EXPECT_EQ(f.Watch.Step[2].X, 3);
  EXPECT_EQ(f.Watch.Ahead(f.View, 2, 10).X, 133);
  // A new enemy in the slot, far off, starts without a step.
  f.Put(2, 600, 0, DirDown);
  f.Look();
  EXPECT_EQ(f.Watch.Step[2].X, 0);
  EXPECT_EQ(f.Watch.Step[2].Y, 0);
}

TEST(PartnerSight, TheMateUnderTheTreesIsSomewhereInTheirWood) {
  PartnerField f;
  f.Row(BlockForest, 0, 120, 200);    // a wood of three tiles in a row
  f.Row(BlockForest, 400, 480, 200);  // another, apart from it
  TTank& mate = f.S.Tanks[0];
  mate.X = 100;
  mate.Y = 200;
  f.Look();
  ASSERT_TRUE(f.View.Mate.Seen);
  mate.X = 80;  // wholly under the trees now
  f.Look();
  EXPECT_FALSE(f.View.Mate.Seen);
  ASSERT_TRUE(f.Watch.MateKnown);
  EXPECT_EQ(f.Watch.Mate.X, 0);
  EXPECT_EQ(f.Watch.Mate.Y, 200);
  EXPECT_EQ(f.Watch.Mate.Width, 140) << "the wood, and where the mate was last seen";
  EXPECT_EQ(f.Watch.Mate.Height, 40);
  // A tank destroyed is seen to go.
  mate.Alive = false;
  f.Look();
  EXPECT_FALSE(f.Watch.MateKnown);
}

}  // namespace
}  // namespace tl::test
