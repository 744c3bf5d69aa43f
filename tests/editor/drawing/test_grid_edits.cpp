// Painting and erasing on the grid, and the places that stay free.
#include "editor/drawing/grid_edits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level_checker.h"

namespace tl {
namespace {

TEST(GridEdits, ABlockTakesTheGridPlaceUnderThePoint) {
  // Stones snap to the 40 grid and bricks to the 20 grid: 79, 41 falls in the tile at 40, 40 but
  // in the brick place at 60, 40, and 639, 479 falls in the last brick place, at 620, 460.
  EXPECT_EQ(GridPlace(BlockStone, 79, 41), (PlaceBox{40, 40, 40, 40}));
  EXPECT_EQ(GridPlace(BlockSand, 0, 0), (PlaceBox{0, 0, 40, 40}));
  EXPECT_EQ(GridPlace(BlockBrick, 79, 41), (PlaceBox{60, 40, 20, 20}));
  EXPECT_EQ(GridPlace(BlockBrick, 639, 479), (PlaceBox{620, 460, 20, 20}));
}

TEST(GridEdits, ANewBlockReplacesWhatItCoversAndComesLast) {
  LevelData level;
  level.Blocks = {{BlockBrick, 100, 100}, {BlockForest, 200, 200}, {BlockBrick, 80, 80}, {BlockBrick, 120, 100}};
  // 110, 115 snaps to the tile 80..120 both ways; the bricks at 100, 100 and 80, 80 lie inside it
  // and go, while the one at 120, 100 only meets its right edge and stays.
  const PaintOutcome stone = PaintBlock(level, BlockStone, 110, 115);
  EXPECT_TRUE(stone.Changed);
  EXPECT_EQ(level.Blocks, (std::vector<LevelBlock>{{BlockForest, 200, 200}, {BlockBrick, 120, 100}, {BlockStone, 80, 80}}))
      << "the stone's tile 80..120 covers two of the bricks and only touches the third";
  const LevelData before = level;
  // 90, 90 also snaps to 80, 80, where a stone already is.
  EXPECT_FALSE(PaintBlock(level, BlockStone, 90, 90).Changed) << "the same block is there already";
  EXPECT_EQ(level, before) << "and keeps its place in the list";
}

TEST(GridEdits, TheFixedPlacesStayFreeAndTheWallTakesOnlyBrickAndStone) {
  // Points snap first: the stone at 300, 400 takes the tile 280..320 x 400..440, which reaches the
  // base at 280, 420, while the brick at 380, 400 lies just right of the wall's column 360..380.
  const struct {
    std::uint8_t Kind;
    std::int32_t X, Y;
    std::string Refused;
  } cases[] = {
      {BlockBrick, 30, 30, "the enemy entry point at 0, 0 stays free"},
      {BlockStone, 330, 10, "the enemy entry point at 320, 0 stays free"},
      {BlockWater, 610, 30, "the enemy entry point at 600, 0 stays free"},
      {BlockForest, 210, 450, "the first player's start at 200, 440 stays free"},
      {BlockBrick, 410, 470, "the second player's start at 400, 440 stays free"},
      {BlockBrick, 300, 430, "the home base at 280, 420 stays free"},
      {BlockStone, 300, 400, "the home base at 280, 420 stays free"},  // its tile reaches down into the base
      {BlockForest, 250, 410, "only brick and stone go in the home base's wall"},
      {BlockSand, 370, 450, "only brick and stone go in the home base's wall"},
      {BlockBrick, 270, 410, ""},
      {BlockStone, 250, 410, ""},
      {BlockStone, 370, 410, ""},
      {BlockForest, 40, 40, ""},
      {BlockBrick, 380, 400, ""},
      {BlockWater, -1, 100, "outside the field"},
      {BlockWater, 100, 480, "outside the field"},
  };
  // Each case starts on an empty level, so a refusal leaves no block and an accepted paint leaves
  // exactly one.
  for (const auto& c : cases) {
    LevelData level;
    const PaintOutcome out = PaintBlock(level, c.Kind, c.X, c.Y);
    EXPECT_EQ(out.Refused, c.Refused) << int(c.Kind) << " at " << c.X << ", " << c.Y;
    EXPECT_EQ(out.Changed, c.Refused.empty());
    EXPECT_EQ(level.Blocks.size(), c.Refused.empty() ? 1u : 0u);
  }
}

TEST(GridEdits, ABrickNeverTakesAwayTheRestOfALargerBlock) {
  LevelData level;
  level.Blocks = {{BlockStone, 80, 80}, {BlockForest, 200, 200}, {BlockBrick, 300, 100}};
  const LevelData before = level;
  // 85, 105 snaps to the brick place 80, 100, one quarter of the stone's 80..120 square.
  EXPECT_EQ(PaintBlock(level, BlockBrick, 85, 105).Refused, "the stone at 80, 80 reaches beyond this place: erase it first");
  EXPECT_EQ(PaintBlock(level, BlockBrick, 225, 225).Refused, "the forest at 200, 200 reaches beyond this place: erase it first");
  EXPECT_EQ(level, before) << "a 40 x 40 stone is not lost to a 20 x 20 brick";
  // 305, 105 snaps to the tile 280, 80, which holds the brick at 300, 100 whole.
  EXPECT_TRUE(PaintBlock(level, BlockStone, 305, 105).Changed) << "a stone over the brick it covers";

  // A drawing that covers the whole stone may replace it, brick by brick.
  const std::vector<PlaceBox> quarters{{80, 80, 20, 20}, {100, 80, 20, 20}, {80, 100, 20, 20}, {100, 100, 20, 20}};
  // CellsOf(quarters) gives each call the whole drawing, so the first quarter may already take the
  // stone at 80, 80.
  for (const PlaceBox& q : quarters) EXPECT_TRUE(PaintPlace(level, BlockBrick, q, CellsOf(quarters)).Changed);
  EXPECT_EQ(std::count(level.Blocks.begin(), level.Blocks.end(), LevelBlock{BlockStone, 80, 80}), 0);
  // The forest, the stone at 280, 80 and the four new bricks: six.
  EXPECT_EQ(level.Blocks.size(), 6u);

  // Off the grid, a block is taken only when the drawing covers all it touches.
  LevelData off;
  off.Blocks = {{BlockWater, 90, 90}};
  EXPECT_FALSE(PaintBlock(off, BlockStone, 90, 90).Changed) << "the tile at 80, 80 covers only part of it";
  const std::vector<PlaceBox> four{{80, 80, 40, 40}, {120, 80, 40, 40}, {80, 120, 40, 40}, {120, 120, 40, 40}};
  // The four tiles span 80..160 both ways, so together they hold all of the water at 90, 90.
  EXPECT_TRUE(PaintPlace(off, BlockStone, four[0], CellsOf(four)).Changed);
}

TEST(GridEdits, TheMapHoldsNoMoreThan401) {
  LevelData level;
  for (std::int32_t i = 0; i < MaxBlocks; ++i) level.Blocks.push_back({BlockForest, 120, 120});
  EXPECT_EQ(PaintBlock(level, BlockBrick, 500, 100).Refused, "the map is full: 401 blocks");
  // 130, 130 snaps to the tile 120, 120, which covers every one of the duplicates, so the stone
  // replaces them all and a single block is left.
  EXPECT_TRUE(PaintBlock(level, BlockStone, 130, 130).Changed) << "replacing blocks makes room";
  EXPECT_EQ(level.Blocks.size(), 1u);
}

TEST(GridEdits, ErasingTakesWhateverCoversTheBrickPlace) {
  LevelData level;
  level.Blocks = {{BlockStone, 80, 80}, {BlockBrick, 120, 80}, {BlockBrick, 140, 80}, {9, 125, 85}};
  // 115, 119 falls in the brick place 100, 100, the lower right quarter of the stone at 80, 80.
  EXPECT_TRUE(EraseBlocks(level, 115, 119)) << "the stone's corner";
  // The brick place 120, 80 holds the brick there and the kind-9 block at 125, 85 that overlaps
  // it; the brick at 140, 80 lies beside it and stays.
  EXPECT_TRUE(EraseBlocks(level, 130, 90)) << "the brick and the block of no kind in its place";
  EXPECT_EQ(level.Blocks, (std::vector<LevelBlock>{{BlockBrick, 140, 80}}));
  EXPECT_FALSE(EraseBlocks(level, 10, 10));
}

TEST(GridEdits, ANewLevelIsSound) {
  const LevelData level = NewLevel();
  EXPECT_EQ(level.Name, "New level");
  EXPECT_TRUE(CheckLevel(level).empty());
}

}  // namespace
}  // namespace tl
