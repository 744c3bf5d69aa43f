/*
 * Tests the software blitter. DrawItem copies a sprite's picture onto a target, clipped to the
 * target's bounds, and skips the item's key colour only when Transparent is set. WaveShift gives
 * each line a horizontal offset along a sine, and DrawItemWaveX uses it to draw a wavy banner line
 * by line, also clipped.
 */
#include <gtest/gtest.h>

#include "media/machinery/pixels.h"

namespace tl {
namespace {

// The key colour given as TransparentColor to every test item.
constexpr Colour KeyColour = Rgb(212, 208, 200);

// A 4 x 3 item whose left column is its transparent colour.
SpriteItem Item(bool transparent) {
  SpriteItem item;
  item.Pic = Picture(4, 3, Red);
  for (int y = 0; y < 3; ++y) item.Pic.Set(0, y, KeyColour);
  item.Transparent = transparent;
  item.TransparentColor = KeyColour;
  return item;
}

TEST(DrawItem, SkipsTheTransparentColourOnlyWhenTransparent) {
  Picture target(8, 8, Green);
  DrawItem(target, Item(true), 2, 2);
  EXPECT_EQ(target.At(2, 2), Green) << "key colour not painted";
  EXPECT_EQ(target.At(3, 2), Red);
  DrawItem(target, Item(false), 2, 2);
  EXPECT_EQ(target.At(2, 2), KeyColour) << "an opaque item paints its key colour too";
}

TEST(DrawItem, ClipsToTheSurface) {
  struct Case {
    std::int32_t x, y;
    int painted;  // red pixels on the target afterwards
  };
  // The item is 4 x 3 with one transparent column, so at most 9 red pixels land. At (-2, 0) the
  // last two columns remain, giving 6. At (-2, -2) two columns of one row remain, giving 2.
  // Far-off or huge offsets paint nothing.
  const Case cases[] = {
      {0, 0, 9},   {-2, 0, 6},  {6, 0, 3},       {0, -2, 3},      {0, 7, 3},
      {8, 0, 0},   {0, 8, 0},   {-4, 0, 0},      {-100000, 5, 0}, {2000000000, 2000000000, 0},
      {-2, -2, 2},
  };
  for (const Case& c : cases) {
    Picture target(8, 8, Green);
    DrawItem(target, Item(true), c.x, c.y);
    EXPECT_EQ(std::count(target.Pixels.begin(), target.Pixels.end(), Red), c.painted) << c.x << "," << c.y;
  }
}

TEST(DrawItem, BonesBelowTheScreenPaintsNothingAndAnEmptyItemNothingAtAll) {
  Picture target(640, 480, Green);
  SpriteItem bones;
  bones.Pic = Picture(330, 146, Red);
  // A 330 x 146 picture at y 500 lies wholly below the 480-line target.
  DrawItem(target, bones, 155, 500);
  DrawItem(target, SpriteItem{}, 0, 0);
  EXPECT_EQ(std::count(target.Pixels.begin(), target.Pixels.end(), Green), 640 * 480);
}

TEST(WaveShift, ShiftsEachLineAlongASineOfTheGivenPeriod) {
  // The title banner: amplitude 4, a period of 64 lines.
  EXPECT_EQ(WaveShift(0, 4, 64, 0), 0);
  EXPECT_EQ(WaveShift(16, 4, 64, 0), 4);   // a quarter period
  EXPECT_EQ(WaveShift(32, 4, 64, 0), 0);
  EXPECT_EQ(WaveShift(48, 4, 64, 0), -4);
  EXPECT_EQ(WaveShift(8, 4, 64, 0), 3);    // 4 * sin(45 degrees) = 2.83
  EXPECT_EQ(WaveShift(0, 4, 64, 64), 4) << "the phase moves the wave";
  EXPECT_EQ(WaveShift(5, 4, 64, 256 + 12), WaveShift(5, 4, 64, 12)) << "only the low 8 bits of the phase count";
  // -4 and 252 agree because the two values have the same low 8 bits.
  EXPECT_EQ(WaveShift(3, 4, 64, -4), WaveShift(3, 4, 64, 252));
}

TEST(DrawItemWaveX, PaintsEveryLineShiftedAndClipped) {
  SpriteItem item;
  item.Pic = Picture(3, 64, Red);
  Picture target(20, 70, Green);
  DrawItemWaveX(target, item, 5, 2, 3, 64, 4, 64, 0);
  // Each line k starts at 5 + WaveShift(k) and is 3 pixels wide, so the pixel just past its end
  // stays green.
  for (int k = 0; k < 64; ++k) {
    const int shift = WaveShift(k, 4, 64, 0);
    EXPECT_EQ(target.At(5 + shift, 2 + k), Red) << "line " << k;
    EXPECT_EQ(target.At(5 + shift + 3, 2 + k), Green) << "line " << k;
  }
  Picture small(4, 4, Green);
  DrawItemWaveX(small, item, -1, -30, 3, 64, 4, 64, 0);  // must not paint outside
  // SUCCEED only records that the clipped call above returned.
  SUCCEED();
}

}  // namespace
}  // namespace tl
