// The editor's window laid out: the field at the largest scale that fits,
// everything of the panel shown at the smallest size, the mouse mapped to the
// field's pixels, and a path shown by its end.
#include "editor/editor_layout.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace tl {
namespace {

// True when inner lies wholly within outer, touching edges included; a rect covers X up to X+W, so
// {0,0,10,10} is inside {0,0,10,10}.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.W <= outer.X + outer.W &&
         inner.Y + inner.H <= outer.Y + outer.H;
}

// True when the two rects share no area, with one wholly left of, right of, above or below the
// other; rects that only touch count as apart, since a.X + a.W == b.X passes.
bool Apart(const PixelRect& a, const PixelRect& b) {
  return a.X + a.W <= b.X || b.X + b.W <= a.X || a.Y + a.H <= b.Y || b.Y + b.H <= a.Y;
}

// Each case pairs a usable desktop with the factor expected of the started window's field, 640x480
// times that factor: 1920x1080 gives 2 (1280x960), 3840x2160 gives 4 (2560x1920), and even a 0x0
// desktop still gives 1.
TEST(EditorLayout, TheWindowOpensWithTheLargestWholeMultipleOfTheFieldTheDesktopHas) {
  const struct {
    PixelSize Usable;
    std::int32_t Factor;
  } cases[] = {
      {{1920, 1080}, 2}, {{2560, 1440}, 2}, {{3840, 2160}, 4}, {{1366, 768}, 1}, {{800, 600}, 1}, {{0, 0}, 1},
  };
  for (const auto& c : cases) {
    const PixelSize size = EditorStartSize(c.Usable);
    const EditorLayout l = LayOutEditor(size);
    EXPECT_EQ(l.Field.W, 640 * c.Factor) << c.Usable.W << " x " << c.Usable.H;
    EXPECT_EQ(l.Field.H, 480 * c.Factor);
    EXPECT_EQ(l.Scale, c.Factor);
    // The fit against the desktop, less FrameRoom, is only checked for a known desktop and an
    // enlarged field; at factor 1 or 0x0 the test makes no claim about fit.
    if (c.Usable.W > 0 && c.Factor > 1) {
      EXPECT_LE(size.W + FrameRoom.W, c.Usable.W);
      EXPECT_LE(size.H + FrameRoom.H, c.Usable.H);
    }
  }
}

TEST(EditorLayout, TheFieldFollowsTheWindowSizeSharplyBetweenWholeMultiples) {
  double last = 0;
  // Widths from 800 to 3000 in steps of 97, each with a 16:9 height by integer division (897 gives
  // 504).
  for (std::int32_t w = 800; w <= 3000; w += 97) {
    const EditorLayout l = LayOutEditor({w, w * 9 / 16});
    // last starts at 0, so the first scale always passes; Scale is compared as a double, so
    // fractional scales between whole multiples are allowed.
    EXPECT_GE(l.Scale, last) << "a larger window never shows a smaller field";
    last = l.Scale;
    EXPECT_TRUE(Inside(l.Field, l.FieldArea));
    // Filling the area in at least one dimension makes the field the largest 4:3 rectangle that
    // fits.
    EXPECT_TRUE(l.Field.W == l.FieldArea.W || l.Field.H == l.FieldArea.H) << "as large as fits";
    EXPECT_NEAR(double(l.Field.W) / l.Field.H, 4.0 / 3.0, 0.01);
  }
  EXPECT_GT(LayOutEditor({1900, 1040}).Scale, 1.5) << "no longer 1x in a large grey area";
}

TEST(EditorLayout, AtTheSmallestWindowEveryPartShowsWhole) {
  for (const PixelSize size : {SmallestEditorWindow, PixelSize{200, 100}}) {
    const EditorLayout l = LayOutEditor(size);
    const PixelRect window{0, 0, std::max(size.W, SmallestEditorWindow.W), std::max(size.H, SmallestEditorWindow.H)};
    for (const PixelRect& part : {l.Strip, l.FieldArea, l.Panel, l.Problems, l.Status}) EXPECT_TRUE(Inside(part, window));
    EXPECT_TRUE(Apart(l.Strip, l.FieldArea));
    EXPECT_TRUE(Apart(l.FieldArea, l.Panel));
    EXPECT_TRUE(Apart(l.Panel, l.Status));
    EXPECT_TRUE(Inside(l.Problems, l.Panel));
    // 26 pixels plus five rows of ProblemRowHeight is the least height the problem list may have.
    EXPECT_GE(l.Problems.H, 26 + 5 * ProblemRowHeight) << "the problem list keeps five lines";
    EXPECT_GE(l.Field.W, 320);
  }
}

TEST(EditorLayout, OnlyAPointOnTheFieldIsAPlaceOfIt) {
  // The field sits at 100,50 at twice 640x480, so one field pixel spans two window pixels.
  const PixelRect field{100, 50, 1280, 960};
  EXPECT_EQ(FieldPointAt(field, 100, 50), (FieldPoint{0, 0}));
  // (1379.5 - 100) / 2 = 639.75 and (1009.9 - 50) / 2 = 479.95, giving 639, 479: fractions are cut
  // off, not rounded.
  EXPECT_EQ(FieldPointAt(field, 1379.5, 1009.9), (FieldPoint{639, 479}));
  // (181 - 100) / 2 = 40.5 and (131 - 50) / 2 = 40.5, both cut to 40.
  EXPECT_EQ(FieldPointAt(field, 181, 131), (FieldPoint{40, 40}));
  // Huge, NaN and infinite coordinates give no point on either axis.
  for (const double bad : {double(-FLT_MAX), double(FLT_MAX), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(FieldPointAt(field, bad, 100)) << bad;
    EXPECT_FALSE(FieldPointAt(field, 200, bad)) << bad;
  }
  // One step past each edge: 99 on the left, 1380 = 100 + 1280 on the right, 49 above, 1010 = 50 +
  // 960 below.
  for (const auto& [x, y] : {std::pair{99.0, 100.0}, {1380.0, 100.0}, {200.0, 49.0}, {200.0, 1010.0}})
    EXPECT_FALSE(FieldPointAt(field, x, y)) << x << ", " << y << " lies beside the field";
  // NearestFieldPoint clamps each axis to the field, so -FLT_MAX becomes column 0 and 1e30 becomes
  // row 479; NaN still gives no point.
  EXPECT_EQ(NearestFieldPoint(field, -FLT_MAX, 1e30), (FieldPoint{0, 479})) << "a drag off the field ends at its edge";
  EXPECT_FALSE(NearestFieldPoint(field, std::nan(""), 0));
  // A 480x360 field is 0.75 scale: 479 / 0.75 = 638.67 and 359 / 0.75 = 478.67, cut to 638, 478.
  EXPECT_EQ(FieldPointAt({0, 0, 480, 360}, 479, 359), (FieldPoint{638, 478})) << "smaller than 1x";
}

TEST(EditorLayout, APathShowsItsEndWhenItDoesNotFit) {
  // Counts UTF-8 characters by counting every byte that is not a continuation byte (10xxxxxx), so
  // the two-byte é counts once.
  const auto chars = [](const std::string& t) {
    float n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(EndThatFits("/a/level1.tlv", 20, chars), "/a/level1.tlv");
  // At width 12 the ellipsis takes one, leaving 11: exactly "level12.tlv".
  EXPECT_EQ(EndThatFits("/home/player/packs/My levels/level12.tlv", 12, chars), "\u2026level12.tlv");
  // At width 14 the ellipsis leaves 13: "éé/level1.tlv" is 2 + 1 + 10, and the cut falls between
  // whole characters.
  EXPECT_EQ(EndThatFits("/p/\u00e9\u00e9\u00e9/level1.tlv", 14, chars), "\u2026\u00e9\u00e9/level1.tlv")
      << "whole characters only";
  // At width 0 the ellipsis alone is returned, though it does not fit.
  EXPECT_EQ(EndThatFits("abc", 0, chars), "\u2026");
}

}  // namespace
}  // namespace tl
