/*
 * Tests PaletteMapper. After SetPalette, it maps any colour to the nearest colour in a 256-entry
 * palette, and the palette's own colours map to themselves; Apply does this pixel by pixel into
 * another picture. The second test checks this exactness on every entry of the sprite set's
 * ColourTable.
 */
#include <gtest/gtest.h>

#include "media/machinery/palette.h"
#include "media/content/sprite_list.h"

namespace tl {
namespace {

TEST(PaletteMapper, ShowsEveryPixelInTheNearestPaletteColour) {
  std::array<Colour, 256> palette{};
  // The unused entries are Black, so dark inputs such as (20, 20, 20) land on Black.
  palette.fill(Black);
  palette[1] = Rgb(255, 0, 0);
  palette[2] = Rgb(0, 0, 255);
  palette[3] = Rgb(250, 250, 245);
  PaletteMapper m;
  m.SetPalette(palette);
  EXPECT_EQ(m.Nearest(Rgb(255, 0, 0)), Rgb(255, 0, 0));
  EXPECT_EQ(m.Nearest(Rgb(250, 250, 245)), Rgb(250, 250, 245)) << "its own colours stay exact";
  EXPECT_EQ(m.Nearest(Rgb(200, 30, 20)), Rgb(255, 0, 0));
  EXPECT_EQ(m.Nearest(Rgb(10, 10, 160)), Rgb(0, 0, 255));
  // White is nearest to the off-white entry, not to any primary.
  EXPECT_EQ(m.Nearest(Rgb(255, 255, 255)), Rgb(250, 250, 245));
  EXPECT_EQ(m.Nearest(Rgb(20, 20, 20)), Black);
  Picture in(3, 1), out;
  in.Pixels = {Rgb(255, 0, 0), Rgb(240, 240, 240), Rgb(0, 0, 200)};
  m.Apply(in, out);
  EXPECT_EQ(out.Pixels, (std::vector<Colour>{Rgb(255, 0, 0), Rgb(250, 250, 245), Rgb(0, 0, 255)}));
}

TEST(PaletteMapper, TheSpritesPaletteKeepsItsCommonColours) {
  SpriteList sprites;
  MakeSprites(sprites);
  PaletteMapper m;
  m.SetPalette(sprites.ColourTable);
  for (Colour c : sprites.ColourTable) EXPECT_EQ(m.Nearest(c), c);
}

}  // namespace
}  // namespace tl
