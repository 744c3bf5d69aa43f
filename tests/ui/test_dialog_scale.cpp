// Dialogs at the desktop's scale: larger windows, and text rasterised at the
// larger size rather than blown up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/modal_window.h"
#include "dialog_video.h"

namespace tl::ui {
namespace {

class ScaledDialogs : public test::DialogVideo {
 protected:
  void TearDown() override {
    unsetenv("GDK_SCALE");
    DialogVideo::TearDown();
  }
};

// The rows and columns of a window's surface where the text is dark.
struct Ink {
  int Top = 1 << 30, Bottom = -1, Left = 1 << 30, Right = -1;
  bool OnlyBlocks = true;  // every dark pixel lies in a 2 x 2 block of one colour
};

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

Ink InkOf(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  Ink ink;
  for (int y = 0; y + 1 < s->h; ++y) {
    for (int x = 0; x + 1 < s->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(PixelAt(s, x, y), s->format, &r, &g, &b);
      if (r > 160) continue;
      ink.Top = std::min(ink.Top, y);
      ink.Bottom = std::max(ink.Bottom, y);
      ink.Left = std::min(ink.Left, x);
      ink.Right = std::max(ink.Right, x);
      const int bx = x & ~1, by = y & ~1;
      const Uint32 c = PixelAt(s, bx, by);
      if (PixelAt(s, bx + 1, by) != c || PixelAt(s, bx, by + 1) != c || PixelAt(s, bx + 1, by + 1) != c)
        ink.OnlyBlocks = false;
    }
  }
  return ink;
}

Ink TextAt(const char* scale) {
  setenv("GDK_SCALE", scale, 1);
  ModalWindow box("Tamberlock", 120, 40, Owner{});
  EXPECT_TRUE(box.Open());
  int w = 0, h = 0;
  SDL_GetWindowSize(box.Window(), &w, &h);
  const int times = std::atoi(scale);
  EXPECT_EQ(w, 120 * times);
  EXPECT_EQ(h, 40 * times);
  box.Run([](const ModalInput&) {
    Label(10, 10, "Highscore");
    return false;
  });
  return InkOf(box.Window());
}

TEST_F(ScaledDialogs, TheTextIsDrawnAtTheLargerSizeNotBlownUp) {
  const Ink once = TextAt("1");
  const Ink twice = TextAt("2");
  ASSERT_GE(once.Bottom, 0);
  ASSERT_GE(twice.Bottom, 0);
  EXPECT_EQ(twice.Top, 2 * once.Top) << "placed in the dialog's units";
  EXPECT_NEAR(twice.Right - twice.Left, 2 * (once.Right - once.Left), 3);
  EXPECT_NEAR(twice.Bottom - twice.Top, 2 * (once.Bottom - once.Top), 3);
  EXPECT_FALSE(twice.OnlyBlocks) << "glyphs of their own at the size, not pixels doubled";
}

}  // namespace
}  // namespace tl::ui
