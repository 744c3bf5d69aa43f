// The editor paints the field with the game's layers and sprites.
#include "editor/field_picture.h"

#include <gtest/gtest.h>

#include "support/doubles.h"

namespace tl {
namespace {

TEST(FieldPicture, PaintsTheMapAsPlayBeginsWithTheTanksAtTheirPlaces) {
  LevelData level;
  level.Blocks = {{BlockStone, 40, 40}, {BlockWater, 80, 40}, {BlockForest, 120, 40}, {BlockBrick, 160, 40},
                  {BlockBridge, 200, 40}, {BlockSand, 240, 40}, {9, 0, 0}};
  test::RecordingSurface surface;
  FieldPainter painter;
  painter.Paint(level, surface);
  EXPECT_EQ(surface.Fills, std::vector<Colour>{Black});
  EXPECT_EQ(surface.Draws, (std::vector<test::DrawCall>{
                               {SprVatten, 80, 40}, {SprBro, 200, 40}, {SprSand, 240, 40},  // under the tanks
                               {SprHemmet, 280, 420},
                               {11, 0, 0}, {11, 320, 0}, {11, 600, 0},  // enemies enter facing down
                               {6, 200, 440}, {6, 400, 440},            // the players face up
                               {SprSten, 40, 40}, {SprSkog, 120, 40}, {SprTegel, 160, 40},  // over the tanks
                           }));

  for (int i = 0; i < 500; ++i) level.Blocks.push_back({BlockBrick, 600, 400});
  surface.Clear();
  painter.Paint(level, surface);
  const auto bricks = std::count(surface.Draws.begin(), surface.Draws.end(), test::DrawCall{SprTegel, 600, 400});
  EXPECT_EQ(bricks, MaxBlocks - 7) << "as in the game, the first 401 blocks are built";
}

}  // namespace
}  // namespace tl
