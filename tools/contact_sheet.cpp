// Writes a contact sheet of all 70 sprites with their indexes and names:
//   tamberlock-sheet OUT.png [SCALE [FIRST LAST]]
// SCALE (1 to 8, default 1) enlarges every pixel to a SCALE x SCALE block;
// FIRST and LAST limit the sheet to the items with those indexes and between.
// Checks behind each picture show its transparent pixels; the whole sheet ends
// with a row of tanks as play paints them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "media/sdl/png_writer.h"
#include "media/sdl/ttf_canvas.h"
#include "media/content/sprite_list.h"

namespace {

// Paints an item enlarged, skipping its transparent colour.
void DrawScaled(tl::Picture& sheet, const tl::SpriteItem& item, int x, int y, int scale) {
  const tl::Picture& pic = item.Pic;
  for (int sy = 0; sy < pic.Height; ++sy)
    for (int sx = 0; sx < pic.Width; ++sx) {
      const tl::Colour c = pic.At(sx, sy);
      if (item.Transparent && c == item.TransparentColor) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) sheet.Set(x + sx * scale + dx, y + sy * scale + dy, c);
    }
}

void Checks(tl::Picture& sheet, int x, int y, int w, int h) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      sheet.Set(x + xx, y + yy, ((xx / 6 + yy / 6) % 2) ? tl::Rgb(44, 44, 52) : tl::Rgb(72, 72, 84));
}

// Tanks as play paints them, left to right: the small tank plain, with speed,
// shield, hover and all three overlays; Bauta carrying a power-up; the fast
// tank under forest; the large tank on sand; the smart tank on water, carrying;
// the small tank on a bridge.
void PaintPlayRow(tl::Picture& sheet, const tl::SpriteList& sprites, int y, int scale) {
  const int step = 40 * scale + 6;
  auto tank = [&](int slot, std::initializer_list<int> items) {
    for (int item : items) DrawScaled(sheet, sprites[item], 4 + slot * step, y, scale);
  };
  tank(0, {tl::SprLitenU});
  tank(1, {tl::SprLitenU, tl::SprLitenSnabbU});
  tank(2, {tl::SprLitenU, tl::SprLitenShieldU});
  tank(3, {tl::SprLitenU, tl::SprHoverU});
  tank(4, {tl::SprLitenH, tl::SprLitenSnabbH, tl::SprLitenShieldH, tl::SprHoverH});
  tank(5, {tl::SprBautaN, tl::SprPowerup});
  tank(6, {tl::SprSnabbV, tl::SprSkog});
  tank(7, {tl::SprSand, tl::SprStorH});
  tank(8, {tl::SprVatten, tl::SprSmartN, tl::SprPowerup});
  tank(9, {tl::SprBro, tl::SprLitenV});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "sprites.png";
  const int scale = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 8) : 1;
  const bool all = argc <= 4;
  const int first = all ? 0 : std::clamp(std::atoi(argv[3]), 0, tl::SpriteCount - 1);
  const int last = all ? tl::SpriteCount - 1 : std::clamp(std::atoi(argv[4]), first, tl::SpriteCount - 1);
  tl::SpriteList sprites;
  tl::MakeSprites(sprites);

  // Cells fit the largest picture shown (the two wide ones have their own rows).
  int largestW = 0, largestH = 0;
  for (int i = first; i <= last; ++i)
    if (i != tl::SprBones && i != tl::SprHighscore) {
      largestW = std::max(largestW, sprites[i].Pic.Width);
      largestH = std::max(largestH, sprites[i].Pic.Height);
    }
  const int cellW = std::max(150, largestW * scale + 8), cellH = largestH * scale + 24, columns = 8;
  const int gridRows = (last - first + 1 + columns - 1) / columns;
  auto shown = [&](int i) { return first <= i && i <= last; };
  const int wideH = (shown(tl::SprBones) ? 146 * scale + 20 : 0) + (shown(tl::SprHighscore) ? 64 * scale + 20 : 0);
  const int playH = 40 * scale + 30;
  const int sheetW = std::max(cellW * columns, 340 * scale);
  tl::Picture sheet(sheetW, cellH * gridRows + wideH + playH, tl::Rgb(20, 20, 24));
  tl::TtfCanvas canvas;
  canvas.SetTarget(&sheet);
  canvas.SetSize(8);
  canvas.SetColor(tl::White);

  int wideY = cellH * gridRows, cell = 0;
  for (int i = first; i <= last; ++i) {
    const tl::SpriteItem& item = sprites[i];
    const std::string label = std::to_string(i) + " " + item.Name;
    if (i == tl::SprBones || i == tl::SprHighscore) {
      // Too wide for a cell: shown below the grid at full width.
      Checks(sheet, 4, wideY, item.Pic.Width * scale, item.Pic.Height * scale);
      DrawScaled(sheet, item, 4, wideY, scale);
      canvas.TextOut(8 + item.Pic.Width * scale, wideY, label);
      wideY += item.Pic.Height * scale + 20;
      continue;
    }
    const int cx = (cell % columns) * cellW, cy = (cell / columns) * cellH;
    ++cell;
    Checks(sheet, cx + 2, cy + 2, item.Pic.Width * scale, item.Pic.Height * scale);
    DrawScaled(sheet, item, cx + 2, cy + 2, scale);
    canvas.TextOut(cx + 2, cy + 4 + item.Pic.Height * scale, label);
  }

  // Small tanks as play paints them, left to right: plain, speed, shield, hover,
  // all three, carrying a power-up, under forest, on sand, on water, on a bridge.
  PaintPlayRow(sheet, sprites, cellH * gridRows + wideH, scale);

  if (!tl::WritePng(sheet, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
