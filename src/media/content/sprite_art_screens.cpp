#include <cmath>
#include <string_view>

#include "media/content/sprite_art.h"
#include "media/content/sprite_draw.h"
#include "media/content/sprite_font.h"

namespace tl::art {

namespace {
struct Lettering {
  Colour Top, Bottom, Shine, Edge;
};

// Big letters: the font smoothed and enlarged six times, filled top to bottom
// with a gradient, shining along their upper edges and ringed by a dark edge.
// Returns the width painted.
int BigText(Picture& p, int x, int y, std::string_view text, const Lettering& look) {
  const Picture mask = Enlarged(Smoothed2x(TextMask(text)), 3);
  const Picture ring = Grow(mask, 2);
  PaintMask(p, ring, x, y, look.Edge);
  for (int my = 0; my < mask.Height; ++my)
    for (int mx = 0; mx < mask.Width; ++mx) {
      if (!mask.At(mx, my)) continue;
      const bool shine = my < 2 || !mask.At(mx, my - 2);
      p.Set(x + 2 + mx, y + 2 + my, shine ? look.Shine : Mix(look.Top, look.Bottom, my * 100 / (7 * 6)));
    }
  return ring.Width;
}

void Bone(Picture& p, double x0, double y0, double x1, double y1, const Shades& shades) {
  const double len = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / len * 7, ny = (x1 - x0) / len * 7;
  ShadedShape(p, shades, [&](Picture& m) {
    ThickLine(m, x0, y0, x1, y1, 6, On);
    for (auto [ex, ey] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
      Disc(m, ex + nx, ey + ny, 8, On);
      Disc(m, ex - nx, ey - ny, 8, On);
    }
  });
}
}  // namespace

// Skull and crossbones beside "GAME OVER", on the key colour 212, 208, 200.
Picture GameOverPicture() {
  Picture p(330, 146, Rgb(212, 208, 200));
  constexpr Shades bone{Rgb(56, 44, 34), Rgb(252, 248, 236), Rgb(230, 222, 198), Rgb(176, 164, 138)};
  constexpr Colour hollow = Rgb(40, 26, 26);
  Bone(p, 22, 30, 128, 130, bone);
  Bone(p, 128, 30, 22, 130, bone);
  ShadedShape(p, bone, [](Picture& m) {
    Ellipse(m, 75, 58, 41, 40, On);
    RoundBox(m, 50, 76, 51, 38, 9, On);
  });
  Ellipse(p, 59, 66, 11, 12, hollow);
  Ellipse(p, 91, 66, 11, 12, hollow);
  Disc(p, 61, 68, 3, Rgb(220, 30, 30));
  Disc(p, 93, 68, 3, Rgb(220, 30, 30));
  Polygon(p, {{75, 77}, {68, 91}, {82, 91}}, hollow);
  Fill(p, 56, 100, 39, 2, hollow);
  for (int x = 58; x < 94; x += 6) Fill(p, x, 94, 2, 16, hollow);
  Line(p, 96, 26, 101, 34, hollow);
  Line(p, 101, 34, 98, 40, hollow);
  constexpr Lettering red{Rgb(255, 90, 60), Rgb(150, 10, 10), Rgb(255, 200, 170), Rgb(40, 0, 0)};
  BigText(p, 164, 16, "GAME", red);
  BigText(p, 164, 80, "OVER", red);
  return p;
}

// "Highscore" in big golden letters on white, which the title screen waves.
Picture HighscoreBanner() {
  Picture p(305, 64, White);
  constexpr Lettering gold{Rgb(255, 236, 100), Rgb(236, 110, 20), Rgb(255, 250, 214), Rgb(60, 20, 0)};
  const int width = TextWidth("Highscore") * 6 + 4;
  BigText(p, (305 - width) / 2, 3, "Highscore", gold);
  return p;
}

}  // namespace tl::art
