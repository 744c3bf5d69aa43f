// The back surface clears only what was painted since its last fill, and
// tells the screen only what changed: every frame must still be exactly the
// frame a full clear and a full copy would give.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "media/sdl/ttf_canvas.h"
#include "media/content/sprite_art.h"
#include "media/machinery/sprite_surface.h"
#include "support/repeatable_draws.h"

namespace tl {
namespace {

using test::Draws;


// One painting step, done to the surface under test and to a plain picture
// that is cleared in whole at every frame.
struct Pair {
  SpriteList Sprites;
  TtfCanvas Canvas, ReferenceCanvas;
  Picture Screen{640, 480, Rgb(1, 2, 3)};  // what the presenter was sent
  SpriteSurface Surface{Sprites, Canvas, [this](const Picture& p, const TileMask& changed) { Send(p, changed); }};
  Picture Reference{640, 480};

  Pair() {
    MakeSprites(Sprites);
    Canvas.SetTarget(&Surface.Back());
    ReferenceCanvas.SetTarget(&Reference);
  }
  void Send(const Picture& p, const TileMask& changed) {
    changed.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
      for (std::int32_t row = y; row < y + h; ++row)
        for (std::int32_t col = x; col < x + w; ++col) Screen.Set(col, row, p.At(col, row));
    });
  }
  void Fill(Colour c) {
    Surface.Fill(c);
    Reference.Pixels.assign(Reference.Pixels.size(), c);
  }
  void Draw(int item, std::int32_t x, std::int32_t y) {
    Surface.Draw(item, x, y);
    DrawItem(Reference, Sprites[item], x, y);
  }
  void Wave(int item, std::int32_t x, std::int32_t y, std::int32_t amplitude, std::int32_t phase) {
    Surface.DrawWaveX(item, x, y, 400, 200, amplitude, 40, phase);
    DrawItemWaveX(Reference, Sprites[item], x, y, 400, 200, amplitude, 40, phase);
  }
  template <class F>
  void Text(F&& f) {
    f(Surface.BeginText());
    Surface.EndText();
    f(static_cast<TextCanvas&>(ReferenceCanvas));
  }
};

TEST(SpriteSurface, EveryFrameIsTheFrameAFullClearWouldGive) {
  Pair pair;
  ASSERT_TRUE(pair.Canvas.Ready());
  Draws d(12345);
  for (int frame = 0; frame < 120; ++frame) {
    // Mostly black frames, now and then another ground colour.
    pair.Fill(frame % 37 == 36 ? Rgb(0, 0, 90) : Black);
    const int sprites = d.Next(40);
    for (int i = 0; i < sprites; ++i) pair.Draw(d.Next(SpriteCount), d.Next(760) - 60, d.Next(600) - 60);
    // The banner waves over the title; opaque pictures show every shifted pixel.
    if (d.Next(3) == 0) {
      const int item = d.Next(2) ? 25 : 24;
      const std::int32_t x = d.Next(700) - 30, y = d.Next(500) - 20, amplitude = d.Next(21) - 10;
      pair.Wave(item, x, y, amplitude, d.Next(256));
    }
    const int texts = d.Next(4);
    for (int i = 0; i < texts; ++i) {
      const std::int32_t size = 8 + d.Next(30), x = d.Next(700) - 30, y = d.Next(520) - 20;
      const std::uint8_t style = std::uint8_t(d.Next(16));
      const std::string text = "Score " + std::to_string(d.Next(100000));
      pair.Text([&](TextCanvas& c) {
        c.SetSize(size);
        c.SetStyle(style);
        c.SetColor(Rgb(255, 255, 0));
        c.TextOut(x, y, text);
      });
    }
    if (d.Next(3) == 0) {
      const std::int32_t x = d.Next(700) - 30, y = d.Next(520) - 20, pen = 1 + d.Next(4);
      pair.Text([&](TextCanvas& c) {
        c.SetPen(Rgb(255, 0, 0), pen);
        c.Rectangle(x, y, x + 80, y + 30);
        c.MoveTo(x, y);
        c.LineTo(x + 50, y + 70);
      });
    }
    ASSERT_EQ(pair.Surface.Back().Pixels, pair.Reference.Pixels) << "frame " << frame;
    pair.Surface.Flip();
    ASSERT_EQ(pair.Screen.Pixels, pair.Reference.Pixels) << "the screen after frame " << frame;
  }
}

TEST(TtfCanvas, TextBlendsIntoWhatLiesBelowChannelByChannel) {
  TtfCanvas canvas;
  ASSERT_TRUE(canvas.Ready());
  Picture glyphs(200, 40, Black), over(200, 40, Black);
  for (std::int32_t x = 0; x < 200; ++x)
    for (std::int32_t y = 0; y < 40; ++y) over.Set(x, y, Rgb(x, y * 6, 255 - x));
  canvas.SetSize(18);
  canvas.SetStyle(FontItalic);
  canvas.SetColor(White);
  canvas.SetTarget(&glyphs);
  canvas.TextOut(2, 2, "Tamberlock");  // white on black: the coverage of each pixel
  canvas.SetColor(Rgb(250, 120, 7));
  Picture painted = over;
  canvas.SetTarget(&painted);
  canvas.TextOut(2, 2, "Tamberlock");
  int mixed = 0;
  for (std::size_t i = 0; i < over.Pixels.size(); ++i) {
    const std::uint32_t a = glyphs.Pixels[i] & 255;
    Colour expected = over.Pixels[i];
    if (a == 255) expected = Rgb(250, 120, 7);
    if (a > 0 && a < 255) {
      ++mixed;
      expected = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t s = (Rgb(250, 120, 7) >> shift) & 255, b = (over.Pixels[i] >> shift) & 255;
        expected |= ((s * a + b * (255 - a) + 127) / 255) << shift;
      }
    }
    ASSERT_EQ(painted.Pixels[i], expected) << "pixel " << i;
  }
  EXPECT_GT(mixed, 50) << "the edges of the glyphs are smooth";
}

}  // namespace
}  // namespace tl
