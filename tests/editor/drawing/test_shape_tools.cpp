// The drawing tools' places on small grids: lines, rectangles, fills and the mirror.
#include "editor/drawing/shape_tools.h"

#include <gtest/gtest.h>

#include "levels/block_kinds.h"

namespace tl {
namespace {

using Places = std::vector<PlaceBox>;

// Column and row to the box of a 40 tile; Brick does the same on the 20 grid.
PlaceBox Tile(std::int32_t c, std::int32_t r) { return {c * 40, r * 40, 40, 40}; }
PlaceBox Brick(std::int32_t c, std::int32_t r) { return {c * 20, r * 20, 20, 20}; }

TEST(ShapeTools, ALineTakesAPlaceAStepAlongItsLongerSide) {
  EXPECT_EQ(LinePlaces(40, 5, 5, 5, 5), (Places{Tile(0, 0)})) << "a click is one place";
  EXPECT_EQ(LinePlaces(40, 45, 45, 165, 45), (Places{Tile(1, 1), Tile(2, 1), Tile(3, 1), Tile(4, 1)}));
  EXPECT_EQ(LinePlaces(40, 165, 45, 45, 45), (Places{Tile(4, 1), Tile(3, 1), Tile(2, 1), Tile(1, 1)})) << "backwards";
  // The x side (159) is longer than the y side (79), so there is one place per column 0..3, each
  // in the row the line is nearer to: 0, 0, 1, 1.
  EXPECT_EQ(LinePlaces(40, 0, 0, 159, 79), (Places{Tile(0, 0), Tile(1, 0), Tile(2, 1), Tile(3, 1)}))
      << "the nearer row at each step";
  // Here y (60) is longer than x (40), so there is one brick place per row 0..3.
  EXPECT_EQ(LinePlaces(20, 10, 10, 50, 70), (Places{Brick(0, 0), Brick(1, 1), Brick(1, 2), Brick(2, 3)}));
  EXPECT_EQ(LinePlaces(40, -100, 5, 45, 5), (Places{Tile(0, 0), Tile(1, 0)})) << "only the places on the field";
}

TEST(ShapeTools, ARectangleIsItsBorderOrAllOfIt) {
  EXPECT_EQ(RectanglePlaces(40, 85, 85, 5, 5, false),
            (Places{Tile(0, 0), Tile(1, 0), Tile(2, 0), Tile(0, 1), Tile(2, 1), Tile(0, 2), Tile(1, 2), Tile(2, 2)}));
  EXPECT_EQ(RectanglePlaces(40, 5, 5, 85, 85, true).size(), 9u);
  EXPECT_EQ(RectanglePlaces(20, 0, 0, 19, 59, false), (Places{Brick(0, 0), Brick(0, 1), Brick(0, 2)})) << "one wide";
  // 9999, 9999 lies far past the field; only the tile 15, 11, the last of 16 x 12, is left.
  const Places edge = RectanglePlaces(40, 600, 440, 9999, 9999, false);
  EXPECT_EQ(edge, (Places{Tile(15, 11)})) << "cut at the field's edge";
}

TEST(ShapeTools, AFillReachesThePlacesJoinedToTheOneClickedThatHoldTheSame) {
  // A ring of water around an empty middle; stone at a corner.
  LevelData level;
  for (std::int32_t c = 1; c <= 3; ++c)
    for (std::int32_t r = 1; r <= 3; ++r)
      if (c != 2 || r != 2) level.Blocks.push_back({BlockWater, c * 40, r * 40});
  level.Blocks.push_back({BlockStone, 0, 0});
  EXPECT_EQ(FillPlaces(level, 40, 85, 85), (Places{Tile(2, 2)})) << "the water shuts the middle in";
  EXPECT_EQ(FillPlaces(level, 40, 45, 45).size(), 8u) << "the ring of water";
  EXPECT_EQ(FillPlaces(level, 40, 5, 5), (Places{Tile(0, 0)})) << "the stone alone";
  const Places outside = FillPlaces(level, 40, 300, 300);
  // 16 x 12 tiles less the ring, its middle and the stone: 192 - 9 - 1 = 182.
  EXPECT_EQ(outside.size(), std::size_t(16 * 12 - 9 - 1));
  EXPECT_EQ(outside.front(), Tile(7, 7)) << "from the place clicked";

  // On the bricks' grid, half a tile of brick holds something else than the other half.
  LevelData bricks;
  bricks.Blocks = {{BlockBrick, 0, 0}, {BlockBrick, 20, 0}};
  EXPECT_EQ(FillPlaces(bricks, 20, 5, 5), (Places{Brick(0, 0), Brick(1, 0)}));
  // On the 40 grid the tile 0, 0 is brick in its top half only, so it matches none of its
  // neighbours.
  EXPECT_EQ(FillPlaces(bricks, 40, 5, 5), (Places{Tile(0, 0)})) << "a tile half brick is like no other";
  EXPECT_TRUE(FillPlaces(bricks, 40, -5, 5).empty());
}

TEST(ShapeTools, TheMirrorPutsEveryPlaceOppositeAcrossTheMiddle) {
  // Tiles mirror across 16 columns (c becomes 15 - c), bricks across 32 (15 becomes 16).
  EXPECT_EQ(MirroredPlace(Tile(0, 3)), Tile(15, 3));
  EXPECT_EQ(MirroredPlace(Tile(7, 0)), Tile(8, 0));
  EXPECT_EQ(MirroredPlace(Brick(15, 2)), Brick(16, 2));
  // Tile(1, 1) and Tile(14, 1) are each other's mirror, so only Tile(2, 2) adds one place,
  // Tile(13, 2), after the places given.
  EXPECT_EQ(WithMirror({Tile(1, 1), Tile(14, 1), Tile(2, 2)}), (Places{Tile(1, 1), Tile(14, 1), Tile(2, 2), Tile(13, 2)}))
      << "each place once";
}

}  // namespace
}  // namespace tl
