// Writes a contact sheet of all 70 sprites with their indexes and names:
//   tamberlock-sheet OUT.png

#include <cstdio>
#include <string>

#include "media/sdl/png_writer.h"
#include "media/sdl/ttf_canvas.h"
#include "media/sprite_list.h"

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "sprites.png";
  tl::SpriteList sprites;
  tl::MakeSprites(sprites);
  constexpr int cellW = 160, cellH = 110, columns = 6;
  const int rows = (tl::SpriteCount + columns - 1) / columns;
  tl::Picture sheet(cellW * columns, cellH * rows + cellH, tl::Rgb(96, 96, 96));
  tl::TtfCanvas canvas;
  canvas.SetTarget(&sheet);
  canvas.SetSize(8);
  canvas.SetColor(tl::White);
  for (int i = 0; i < tl::SpriteCount; ++i) {
    const int cx = (i % columns) * cellW, cy = (i / columns) * cellH;
    const tl::SpriteItem& item = sprites[i];
    // Checks behind the picture show which pixels are transparent.
    for (int y = 0; y < cellH - 20; ++y)
      for (int x = 0; x < cellW - 4; ++x)
        sheet.Set(cx + x, cy + y, ((x / 5 + y / 5) % 2) ? tl::Rgb(120, 120, 120) : tl::Rgb(150, 150, 150));
    if (i == tl::SprBones || i == tl::SprHighscore) {
      // Too wide for a cell: shown in the spare row, scaled to fit.
      const int w = item.Pic.Width, h = item.Pic.Height;
      for (int y = 0; y < 86; ++y)
        for (int x = 0; x < 152; ++x) {
          const int sx = x * w / 152, sy = y * h / 86;
          const tl::Colour c = item.Pic.At(sx, sy);
          if (!item.Transparent || c != item.TransparentColor) sheet.Set(cx + x, cy + y, c);
        }
    } else {
      tl::DrawItem(sheet, item, cx + 2, cy + 2);
    }
    canvas.TextOut(cx + 2, cy + cellH - 20, std::to_string(i) + " " + item.Name);
  }
  if (!tl::WritePng(sheet, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
