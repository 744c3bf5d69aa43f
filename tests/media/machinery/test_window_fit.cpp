// How the picture meets the screen: the first window size, the picture's
// place with bars, the scaling, and the tiles that say what changed.
#include <gtest/gtest.h>

#include "media/machinery/picture_scaler.h"
#include "media/machinery/tile_mask.h"
#include "media/machinery/window_fit.h"

namespace tl {
namespace {

TEST(WindowFit, TheWindowFillsWhatTheDesktopOffers) {
  struct Case {
    PixelSize usable;
    std::optional<PixelSize> stored;
    PixelSize opened;
  };
  const Case cases[] = {
      {{1920, 1080}, std::nullopt, {1280, 960}},
      {{1920, 1040}, std::nullopt, {1280, 960}},  // a panel takes 40 rows
      {{3840, 2160}, std::nullopt, {2560, 1920}},
      {{2560, 1440}, std::nullopt, {1280, 960}},  // three times would need 1440 rows and a title bar
      // Where only once fits whole, the largest window of the picture's shape.
      {{1366, 768}, std::nullopt, {960, 720}},
      {{1366, 728}, std::nullopt, {904, 678}},   // a panel takes 40 rows
      {{1280, 800}, std::nullopt, {1000, 750}},  // a handheld
      {{1024, 768}, std::nullopt, {960, 720}},
      {{656, 528}, std::nullopt, {640, 480}},  // just once with the frame
      {{800, 500}, std::nullopt, {640, 480}},  // not even once: the game's own size
      {{0, 0}, std::nullopt, {640, 480}},      // the desktop is not known
      {{1920, 1080}, PixelSize{1000, 700}, {1000, 700}},
      {{1920, 1080}, PixelSize{1920, 1080}, {1920, 1080}},  // a maximised window last time
      {{1920, 1080}, PixelSize{2560, 1920}, {1280, 960}},   // from a larger screen: the default
      {{1920, 1080}, PixelSize{100, 80}, {1280, 960}},      // smaller than any window can be
      {{1920, 1080}, PixelSize{-640, 480}, {1280, 960}},
      {{0, 0}, PixelSize{99999, 480}, {640, 480}},
      {{0, 0}, PixelSize{1280, 960}, {1280, 960}},
      {{1366, 768}, PixelSize{640, 480}, {640, 480}},  // the player's own size is kept
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartWindowSize(c.usable, c.stored), c.opened)
        << c.usable.W << " x " << c.usable.H << " stored " << (c.stored ? c.stored->W : 0);
  }
}

TEST(WindowFit, ThePictureKeepsItsAspectWithBarsCentred) {
  struct Case {
    PixelSize window;
    PixelRect picture;
  };
  const Case cases[] = {
      {{640, 480}, {0, 0, 640, 480}},     {{1280, 960}, {0, 0, 1280, 960}},
      {{1400, 960}, {60, 0, 1280, 960}},  // bars left and right
      {{1280, 1000}, {0, 20, 1280, 960}},  // bars above and below
      {{1920, 1080}, {240, 0, 1440, 1080}}, {{1000, 700}, {33, 0, 933, 700}},
      {{320, 240}, {0, 0, 320, 240}},     {{0, 480}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitPicture(c.window), c.picture) << c.window.W << " x " << c.window.H;
}

Picture Pattern(std::int32_t w, std::int32_t h) {
  Picture p(w, h);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) p.Set(x, y, Rgb(x * 37 + y, y * 11 + x * 3, (x ^ y) * 5));
  return p;
}

std::vector<std::uint32_t> Scaled(PictureScaler& s, const Picture& p, PixelSize to) {
  s.SetSizes({p.Width, p.Height}, to);
  std::vector<std::uint32_t> out(std::size_t(to.W) * std::size_t(to.H), 0xDEAD);
  s.Paint(p.Pixels.data(), std::size_t(p.Width), {0, 0, to.W, to.H}, out.data(), std::size_t(to.W));
  return out;
}

TEST(PictureScaler, WholeMultiplesMakeSharpBlocks) {
  const Picture p = Pattern(64, 48);
  PictureScaler s;
  for (std::int32_t k : {1, 2, 3, 4}) {
    const auto out = Scaled(s, p, {64 * k, 48 * k});
    for (std::int32_t y = 0; y < 48 * k; ++y)
      for (std::int32_t x = 0; x < 64 * k; ++x)
        ASSERT_EQ(out[std::size_t(y * 64 * k + x)], p.At(x / k, y / k)) << k << "x at " << x << ", " << y;
  }
}

TEST(PictureScaler, BetweenWholeMultiplesOnlyTheStraddlingPixelsMix) {
  // Three picture pixels across four screen pixels, each screen pixel three
  // quarters of a picture pixel wide: the middle two straddle.
  Picture p(3, 1);
  p.Set(0, 0, Rgb(0, 0, 0));
  p.Set(1, 0, Rgb(255, 255, 255));
  p.Set(2, 0, Rgb(0, 0, 0));
  PictureScaler s;
  const auto out = Scaled(s, p, {4, 1});
  EXPECT_EQ(out[0], Rgb(0, 0, 0)) << "wholly the first pixel";
  EXPECT_EQ(out[1], Mix(Rgb(0, 0, 0), Rgb(255, 255, 255), 85)) << "a third from the first, the rest from the second";
  EXPECT_EQ(out[2], Mix(Rgb(255, 255, 255), Rgb(0, 0, 0), 171));
  EXPECT_EQ(out[3], Rgb(0, 0, 0));
  EXPECT_EQ(Mix(Rgb(200, 100, 50), Rgb(0, 0, 0), 128), Rgb(100, 50, 25));
  EXPECT_EQ(Mix(White, White, 77), White) << "no carry from one channel into the next";
}

TEST(PictureScaler, RepaintingTheBoxOfAChangeGivesTheWholeNewPicture) {
  for (const PixelSize to : {PixelSize{640, 480}, PixelSize{1280, 960}, PixelSize{1440, 1080}, PixelSize{933, 700},
                             PixelSize{1920, 1440}}) {
    Picture p = Pattern(640, 480);
    PictureScaler s;
    auto shown = Scaled(s, p, to);
    // Change a box of the picture and repaint only its screen box.
    const PixelRect part{96, 32, 48, 16};
    for (std::int32_t y = part.Y; y < part.Y + part.H; ++y)
      for (std::int32_t x = part.X; x < part.X + part.W; ++x) p.Set(x, y, Rgb(255, 0, 255));
    const PixelRect box = s.ScreenBoxOf(part);
    s.Paint(p.Pixels.data(), 640, box, shown.data(), std::size_t(to.W));
    PictureScaler fresh;
    EXPECT_EQ(shown, Scaled(fresh, p, to)) << to.W << " x " << to.H;
  }
}

TEST(PictureScaler, SmallerThanThePictureTakesTheNearestPixels) {
  const Picture p = Pattern(640, 480);
  PictureScaler s;
  const auto out = Scaled(s, p, {320, 240});
  EXPECT_EQ(out[0], p.At(1, 1));
  EXPECT_EQ(out[std::size_t(239 * 320 + 319)], p.At(639, 479));
}

TEST(TileMask, MarksTheTouchedTilesAndListsThemAsRuns) {
  TileMask m;
  EXPECT_TRUE(m.Empty());
  m.Mark(-10, -10, 12, 12);   // reaches into the first tile only
  m.Mark(40, 0, 17, 1);       // columns 2 and 3
  m.Mark(630, 470, 50, 50);   // the last tile, the rest is off the surface
  m.Mark(700, 10, 10, 10);    // off the surface: nothing
  m.Mark(100, 100, 0, 10);    // empty: nothing
  std::vector<PixelRect> runs;
  m.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { runs.push_back({x, y, w, h}); });
  EXPECT_EQ(runs, (std::vector<PixelRect>{{0, 0, 16, 16}, {32, 0, 32, 16}, {624, 464, 16, 16}}));
  TileMask all;
  all.MarkAll();
  runs.clear();
  all.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { runs.push_back({x, y, w, h}); });
  ASSERT_EQ(runs.size(), 30u) << "one run per row of tiles";
  EXPECT_EQ(runs[29], (PixelRect{0, 464, 640, 16}));
  m |= all;
  EXPECT_TRUE(m.Marked(39, 29));
}

}  // namespace
}  // namespace tl
