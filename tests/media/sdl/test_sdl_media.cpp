// The SDL side of the media layer, on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "media/sdl/sdl_platform.h"
#include "media/sdl/ttf_canvas.h"

namespace tl {
namespace {

// Each test runs on a fresh video subsystem on SDL's dummy driver, so no window, surface or
// display mode carries over from one test to the next.
class SdlVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already named in the environment; only when
    // SDL_VIDEODRIVER is unset does the dummy driver apply.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // SDL_Quit shuts down every subsystem, including any the display started, not just video.
  void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlVideo, FullScreenToggleTwiceReturnsToTheSizeableWindowAtItsSize) {
  SdlDisplay display;
  ASSERT_TRUE(display.Create("Tamberlock", PixelSize{800, 600}));
  ASSERT_TRUE(display.Initialize());
  EXPECT_TRUE(display.Sizeable());
  EXPECT_EQ(display.WindowedSize(), (PixelSize{800, 600})) << "the stored size fits the dummy screen";
  // An empty string means the toggle worked; a failed toggle returns its error text instead, as
  // the next test shows.
  EXPECT_EQ(display.ToggleFullScreen(DisplayOptions{}), "");
  EXPECT_TRUE(display.FullScreen());
  // The display must stay initialized across the mode change, because Present below is called
  // straight after the second toggle.
  EXPECT_TRUE(display.Initialized());
  EXPECT_EQ(display.WindowedSize(), (PixelSize{800, 600})) << "full screen keeps the window's size for later";
  EXPECT_EQ(display.ToggleFullScreen(DisplayOptions{}), "");
  EXPECT_FALSE(display.FullScreen());
  EXPECT_TRUE(display.Sizeable());
  EXPECT_EQ(display.WindowedSize(), (PixelSize{800, 600}));
  // After two toggles the surface has been rebuilt, so a Present with every tile marked checks
  // that the rebuilt surface takes a whole picture.
  Picture frame(640, 480, Rgb(1, 2, 3));
  TileMask all;
  all.MarkAll();
  display.Present(frame, all);  // must not fail on a live display
}

TEST_F(SdlVideo, AFullScreenToggleWithoutAModeLeavesTheGameInItsWindow) {
  SdlDisplay display;
  ASSERT_TRUE(display.Create("Tamberlock"));
  ASSERT_TRUE(display.Initialize());
  // The first field is the bit count, matching the "16bit" in the expected message.
  const DisplayOptions fixedSize{16, true, true, true};  // the dummy screen has no 640 x 480 mode
  // The failure comes back as text rather than an exception, and the display falls back to its
  // window.
  EXPECT_EQ(display.ToggleFullScreen(fixedSize), "Display mode cannot be changed (640x480 16bit)");
  EXPECT_FALSE(display.FullScreen());
  EXPECT_TRUE(display.Initialized()) << "the window shows the game again";
  // The failed attempt must leave nothing behind that blocks a later toggle with default options.
  EXPECT_EQ(display.ToggleFullScreen(DisplayOptions{}), "") << "the next toggle tries again";
  EXPECT_TRUE(display.FullScreen());
}

// The window's surface as 0xRRGGBB colours.
Colour ScreenPixel(SDL_Window* window, int x, int y) {
  // Assumes four bytes per pixel. Pitch is in bytes, so pitch / 4 is the row stride in pixels,
  // e.g. 5600 bytes gives 1400. SDL_GetRGB decodes through the surface's format, so the channel
  // order does not matter.
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  Uint8 r, g, b;
  const Uint32 raw = static_cast<const Uint32*>(screen->pixels)[y * (screen->pitch / 4) + x];
  SDL_GetRGB(raw, screen->format, &r, &g, &b);
  return Rgb(r, g, b);
}

TEST_F(SdlVideo, ABiggerWindowShowsThePictureScaledByWholePixelsWithBars) {
  SdlDisplay display;
  ASSERT_TRUE(display.Create("Tamberlock"));
  ASSERT_TRUE(display.Initialize());
  Picture frame(640, 480, Black);
  frame.Set(0, 0, Rgb(255, 0, 0));
  frame.Set(639, 479, Rgb(0, 0, 255));
  // 1400 x 960 holds twice 640 x 480 (1280 x 960) but not three times (1920 wide). The scale is
  // therefore 2, and the 120 spare columns are split into a 60-pixel bar on each side.
  SDL_SetWindowSize(display.Window(), 1400, 960);  // room for twice the size, and more width
  display.Present(frame, TileMask{});
  SDL_Surface* screen = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->w, 1400);
  const auto pixel = [&](int x, int y) { return ScreenPixel(display.Window(), x, y); };
  // left = (1400 - 1280) / 2 = 60, the screen column of picture column 0.
  const int left = (1400 - 1280) / 2;
  EXPECT_EQ(pixel(left, 0), Rgb(255, 0, 0));
  EXPECT_EQ(pixel(left + 1, 1), Rgb(255, 0, 0)) << "each pixel becomes a sharp 2 x 2 block";
  // Picture column 1 begins at screen column left + 2 and is black, so the red pixel covers
  // exactly two columns.
  EXPECT_EQ(pixel(left + 2, 0), Black);
  // The last picture pixel (639, 479) doubles to 1278..1279 and 958..959, which puts its last
  // screen pixel at 60 + 1279 = 1339, 959.
  EXPECT_EQ(pixel(left + 1279, 959), Rgb(0, 0, 255));
  EXPECT_EQ(pixel(left - 1, 0), Black) << "bars beside the picture";
}

TEST_F(SdlVideo, OnlyTheChangedTilesAreSentAfterTheFirstPicture) {
  SdlDisplay display;
  ASSERT_TRUE(display.Create("Tamberlock"));
  ASSERT_TRUE(display.Initialize());
  // Exactly twice the picture size, so there are no bars and a screen x is 2 * picture x.
  SDL_SetWindowSize(display.Window(), 1280, 960);
  Picture frame(640, 480, Rgb(0, 0, 80));
  display.Present(frame, TileMask{});  // a new surface: the whole picture
  // Screen 641, 481 lies in picture pixel 320, 240, inside the tile changed below, so this checks
  // the first colour was there before.
  EXPECT_EQ(ScreenPixel(display.Window(), 641, 481), Rgb(0, 0, 80));
  frame.Pixels.assign(frame.Pixels.size(), Rgb(0, 90, 0));
  TileMask changed;
  changed.Mark(320, 240, 1, 1);  // one tile: 320..335 x 240..255, at twice the size
  display.Present(frame, changed);
  // The tile's 16 x 16 pixels double to screen columns 640..671 and rows 480..511; 2 * 336 - 1 =
  // 671 is its last column.
  EXPECT_EQ(ScreenPixel(display.Window(), 640, 480), Rgb(0, 90, 0));
  EXPECT_EQ(ScreenPixel(display.Window(), 671, 511), Rgb(0, 90, 0));
  // Column 672 = 2 * 336 belongs to the next tile, which keeps the old colour although every
  // picture pixel changed.
  EXPECT_EQ(ScreenPixel(display.Window(), 672, 480), Rgb(0, 0, 80)) << "a tile that did not change is not sent";
  // Repaint ignores the tile mask.
  display.Repaint();
  EXPECT_EQ(ScreenPixel(display.Window(), 672, 480), Rgb(0, 90, 0)) << "a repaint sends the whole picture";
}

TEST_F(SdlVideo, AnEightBitFullScreenShowsTheGameInThePalette) {
  SdlDisplay display;
  ASSERT_TRUE(display.Create("Tamberlock"));
  ASSERT_TRUE(display.Initialize());
  // Only entry 1 is given a colour; the rest are value-initialised.
  std::array<Colour, 256> palette{};
  palette[1] = Rgb(255, 0, 0);
  // The palette is set while still windowed, so it has to be kept and used once the 8-bit mode
  // starts.
  display.SetPalette(palette);
  DisplayOptions eight;
  eight.BitCount = 8;
  ASSERT_EQ(display.ToggleFullScreen(eight), "");
  EXPECT_TRUE(display.Paletted());
  Picture frame(640, 480, Rgb(200, 20, 20));
  display.Present(frame, TileMask{});
  SDL_Surface* screen = SDL_GetWindowSurface(display.Window());
  ASSERT_NE(screen, nullptr);
  Uint8 r, g, b;
  SDL_GetRGB(static_cast<const Uint32*>(screen->pixels)[(screen->h / 2) * (screen->pitch / 4) + screen->w / 2],
             screen->format, &r, &g, &b);
  // The frame's colour is not in the palette, yet the centre reads as entry 1, so the picture is
  // mapped onto the palette rather than shown as it is.
  EXPECT_EQ(Rgb(r, g, b), Rgb(255, 0, 0));
  // Toggling again with the same options returns to the window.
  ASSERT_EQ(display.ToggleFullScreen(eight), "");
  EXPECT_FALSE(display.Paletted()) << "a window shows every colour";
}

TEST(TtfCanvas, PaintsGlyphsInTheFontColourAndMeasuresThem) {
  Picture target(640, 480, Black);
  TtfCanvas canvas;
  ASSERT_TRUE(canvas.Ready());
  canvas.SetTarget(&target);
  canvas.SetSize(20);
  canvas.SetColor(Rgb(0, 255, 0));
  // Renders onto a scratch picture and counts its non-black pixels, then points the canvas back at
  // target so later drawing lands there.
  const auto ink = [&](std::uint8_t style) {
    Picture scratch(300, 60, Black);
    canvas.SetTarget(&scratch);
    canvas.SetStyle(style);
    canvas.TextOut(0, 0, "Your score: 100");
    canvas.SetTarget(&target);
    return std::count_if(scratch.Pixels.begin(), scratch.Pixels.end(), [](Colour c) { return c != Black; });
  };
  // The two ink calls may run in either order; each one sets its own style, so the result does not
  // depend on that order.
  EXPECT_GT(ink(FontBold), ink(0)) << "bold is the heavier face";
  // ink leaves whichever style ran last in place, so the style is reset before measuring.
  canvas.SetStyle(0);
  const std::int32_t large = canvas.TextWidth("Your score: 100");
  EXPECT_GT(large, 100);
  canvas.SetSize(10);
  EXPECT_LT(canvas.TextWidth("Your score: 100"), large);
  EXPECT_EQ(canvas.TextWidth(""), 0);
  // Text running past the right edge, and text starting above and left of the picture, is clipped;
  // what stays inside counts toward the totals below.
  canvas.TextOut(600, 10, "Clipped at the edge");
  canvas.TextOut(-50, -5, "and here");
  canvas.TextOut(10, 100, "Level 1");
  const auto inked = std::count_if(target.Pixels.begin(), target.Pixels.end(), [](Colour c) { return c != Black; });
  const auto green = std::count_if(target.Pixels.begin(), target.Pixels.end(),
                                   [](Colour c) { return c != Black && (c & 0xFF00FF) == 0; });
  EXPECT_GT(inked, 100);
  EXPECT_EQ(green, inked) << "glyphs in the font colour, smoothed onto black";
  // Text is painted with a clear brush: the background between glyphs stays.
  EXPECT_EQ(target.At(5, 300), Black);
}

TEST(TtfCanvas, RectangleIsAnOutlineInThePen) {
  Picture target(100, 100, Black);
  TtfCanvas canvas;
  canvas.SetTarget(&target);
  canvas.SetPen(Rgb(0, 255, 0), 1);
  // Coordinates 10, 10, 50, 40 draw columns 10..49 and rows 10..39.
  canvas.Rectangle(10, 10, 50, 40);
  EXPECT_EQ(target.At(10, 10), Rgb(0, 255, 0));
  EXPECT_EQ(target.At(49, 39), Rgb(0, 255, 0));
  EXPECT_EQ(target.At(30, 25), Black) << "the brush is clear";
  EXPECT_EQ(target.At(50, 40), Black) << "the box ends before x2, y2";
  canvas.SetPen(Rgb(255, 0, 0), 3);
  canvas.MoveTo(20, 70);
  canvas.LineTo(80, 70);
  // A width-3 pen centred on y = 70 covers rows 69..71.
  for (int y : {69, 70, 71}) EXPECT_EQ(target.At(50, y), Rgb(255, 0, 0)) << "a pen of width 3";
  EXPECT_EQ(target.At(50, 72), Black);
}

TEST(AsUtf8, KeepsUtf8AndReadsOtherBytesAsLatin1) {
  EXPECT_EQ(AsUtf8("Tr\xC3\xA4sk"), "Tr\xC3\xA4sk");
  // A byte that does not start a complete UTF-8 sequence is read as a Latin-1 character and
  // written as two bytes.
  EXPECT_EQ(AsUtf8("Tr\xE4sk"), "Tr\xC3\xA4sk");
  // A lead byte with nothing after it is handled the same way: one byte in, two bytes out.
  EXPECT_EQ(AsUtf8("\xC3"), "\xC3\x83") << "a cut sequence";
  EXPECT_EQ(AsUtf8(""), "");
}

}  // namespace
}  // namespace tl
