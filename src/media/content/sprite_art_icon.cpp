#include "media/content/sprite_art.h"
#include "media/content/sprite_draw.h"

namespace tl::art {

namespace {

constexpr int SceneSize = 64;

// Pastes a picture, leaving out its key colour.
void Paste(Picture& dst, const Picture& src, int x, int y, Colour key) {
  for (int sy = 0; sy < src.Height; ++sy)
    for (int sx = 0; sx < src.Width; ++sx)
      if (src.At(sx, sy) != key) dst.Set(x + sx, y + sy, src.At(sx, sy));
}

// The player's tank alone, for sizes too small to show the house.
Picture SmallIcon() {
  Picture p(16, 16, IconKey);
  Paste(p, TankIcon(), 1, 1, Black);
  return p;
}

// The player's tank on guard in front of the house, on a grass plate with a
// rounded rim like the power-ups'.
Picture SceneIcon() {
  Picture p(SceneSize, SceneSize, IconKey);
  RoundBox(p, 0, 0, SceneSize, SceneSize, 12, Rgb(16, 16, 20));
  RoundBox(p, 1, 1, SceneSize - 2, SceneSize - 2, 11, Rgb(150, 220, 110));
  Picture face(SceneSize, SceneSize, 0);
  RoundBox(face, 3, 3, SceneSize - 6, SceneSize - 6, 9, On);
  for (int y = 0; y < SceneSize; ++y)
    for (int x = 0; x < SceneSize; ++x) {
      if (!face.At(x, y)) continue;
      Colour grass = Mix(Rgb(60, 120, 50), Rgb(24, 60, 22), y * 100 / (SceneSize - 1));
      const int n = Noise(x, y, 21);
      if (n < 40) grass = Mix(grass, White, 12);
      else if (n > 220) grass = Mix(grass, Black, 25);
      p.Set(x, y, grass);
    }

  constexpr Shades chimney{Rgb(50, 30, 26), Rgb(170, 100, 80), Rgb(130, 70, 56), Rgb(90, 48, 38)};
  ShadedShape(p, chimney, [](Picture& m) { Fill(m, 31, 7, 5, 9, On); });
  ShadedShape(p, HouseWall, [](Picture& m) { Fill(m, 9, 19, 30, 22, On); });
  ShadedShape(p, HouseRoof, [](Picture& m) { Polygon(m, {{4, 22}, {24, 5}, {44, 22}}, On); });
  ShadedShape(p, HouseWall, [](Picture& m) { Fill(m, 11, 24, 9, 9, On); });
  Fill(p, 12, 25, 7, 7, Rgb(120, 190, 230));
  Fill(p, 12, 25, 3, 1, Rgb(200, 236, 250));
  Fill(p, 15, 25, 1, 7, Rgb(240, 230, 200));
  Fill(p, 12, 28, 7, 1, Rgb(240, 230, 200));
  ShadedShape(p, {Rgb(50, 26, 10), Rgb(160, 100, 50), Rgb(120, 70, 30), Rgb(86, 48, 20)},
              [](Picture& m) { Fill(m, 21, 28, 7, 13, On); });
  Paste(p, SmallTank(), 24, 22, White);
  return p;
}

}  // namespace

Picture ProgramIcon(int size) {
  for (int small : {1, 2, 3})
    if (size == 16 * small) return Enlarged(SmallIcon(), small);
  for (int large : {1, 2, 4})
    if (size == SceneSize * large) return Enlarged(SceneIcon(), large);
  return Picture();
}

}  // namespace tl::art
