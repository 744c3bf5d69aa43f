// Lines far wider than the screen, as a hostile host's level names and
// difficulty texts make them: what shows is what a whole line would show,
// and what the canvas keeps stays within its budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "media/sdl/ttf_canvas.h"

namespace tl {
namespace {

// A text of `n` characters, different for each `seed`, with kerning pairs and
// letters beyond ASCII among them.
std::string LongText(std::size_t n, int seed) {
  const std::string pieces[] = {"AV", "To", "Wa", " ", "\xE9t\xE9", "fi", "Ly", "7;"};
  std::string text = std::to_string(seed) + ":";
  for (std::size_t i = 0; text.size() < n; ++i) text += pieces[(i * 7 + std::size_t(seed)) % 8];
  return text.substr(0, n);
}

bool Inked(const Picture& p, std::int32_t x, std::int32_t y) {
  return x >= 0 && x < p.Width && y >= 0 && y < p.Height && p.At(x, y) != Black;
}

// Ink in `a` without ink in `b` within one pixel to either side, when `a`
// lies at `shift` from `b`; columns at the window's edges are left out.
int StrayInk(const Picture& a, const Picture& b, std::int32_t shift, std::int32_t fromCol, std::int32_t toCol) {
  int stray = 0;
  for (std::int32_t col = fromCol; col < toCol; ++col)
    for (std::int32_t row = 0; row < a.Height; ++row)
      if (Inked(a, col, row) && !Inked(b, col + shift - 1, row) && !Inked(b, col + shift, row) &&
          !Inked(b, col + shift + 1, row))
        ++stray;
  return stray;
}

int Ink(const Picture& p, std::int32_t fromCol, std::int32_t toCol) {
  int ink = 0;
  for (std::int32_t col = std::max(0, fromCol); col < std::min(p.Width, toCol); ++col)
    for (std::int32_t row = 0; row < p.Height; ++row) ink += Inked(p, col, row) ? 1 : 0;
  return ink;
}

// The characters of a line too wide for the screen are rendered on their own,
// and a shaped line places its glyphs at fractions of a pixel: each glyph
// shows within a pixel of where the whole line has it.
TEST(TtfLongLines, TheVisiblePartOfAWideLineIsWhatTheWholeLineShowsThere) {
  TtfCanvas canvas;
  ASSERT_TRUE(canvas.Ready());
  canvas.SetSize(20);
  canvas.SetColor(Rgb(0, 255, 0));
  const std::string text = LongText(300, 1);
  const std::int32_t width = canvas.TextWidth(text);
  ASSERT_GT(width, 3000);
  Picture whole(width + 10, 40, Black);
  canvas.SetTarget(&whole);
  canvas.TextOut(0, 5, text);
  for (const std::int32_t x : {0, -1234, -(width / 2), -2867, 640 - width, 300}) {
    Picture screen(640, 40, Black);
    canvas.SetTarget(&screen);
    canvas.TextOut(x, 5, text);
    const int ink = Ink(whole, -x, 640 - x);
    EXPECT_NEAR(Ink(screen, 0, 640), ink, ink / 50) << "the line at " << x;
    EXPECT_EQ(StrayInk(screen, whole, -x, 1, 639), 0) << "the line at " << x;
    EXPECT_EQ(StrayInk(whole, screen, x, 1 - x, 639 - x), 0) << "the line at " << x;
  }
}

TEST(TtfLongLines, HostileLinesCostNoMoreThanTheBudget) {
  TtfCanvas canvas;
  ASSERT_TRUE(canvas.Ready());
  Picture screen(640, 480, Black);
  canvas.SetTarget(&screen);
  // The intro of 80 hostile levels: each name and difficulty text 2,045
  // characters, centred, as they scroll up the screen.
  for (int level = 0; level < 80; ++level) {
    for (int style : {0, int(FontBold)}) {
      canvas.SetStyle(std::uint8_t(style));
      canvas.SetSize(style ? 24 : 16);
      const std::string text = LongText(2045, level * 2 + style);
      const std::int32_t width = canvas.TextWidth(text);
      EXPECT_GT(width, 15000);
      for (std::int32_t y = 480; y > 400; y -= 20) canvas.TextOut((640 - width) / 2, y, text);
    }
    EXPECT_LE(canvas.CachedBytes(), TtfCanvas::RenderedBudget + TtfCanvas::SizesBudget);
  }
}

}  // namespace
}  // namespace tl
