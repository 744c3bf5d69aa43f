#include <cmath>

#include "media/content/sprite_art.h"
#include "media/content/sprite_draw.h"

namespace tl::art {

namespace {
constexpr int Size = 40;

constexpr Shades TrackShades{Rgb(22, 22, 26), Rgb(105, 105, 112), Rgb(70, 70, 76), Rgb(48, 48, 54)};
constexpr Shades Metal{Rgb(34, 34, 40), Rgb(205, 205, 212), Rgb(150, 150, 158), Rgb(96, 96, 104)};
constexpr Shades SmallPaint{Rgb(72, 46, 6), Rgb(255, 232, 124), Rgb(226, 182, 42), Rgb(162, 116, 20)};
constexpr Shades LargePaint{Rgb(16, 50, 16), Rgb(150, 212, 112), Rgb(82, 152, 62), Rgb(46, 96, 36)};
constexpr Shades BautaPaint{Rgb(52, 10, 10), Rgb(222, 96, 76), Rgb(166, 46, 36), Rgb(106, 26, 20)};
constexpr Shades FastPaint{Rgb(10, 40, 84), Rgb(156, 222, 255), Rgb(54, 144, 224), Rgb(26, 82, 152)};
constexpr Shades SmartPaint{Rgb(42, 10, 62), Rgb(212, 156, 255), Rgb(142, 72, 204), Rgb(86, 36, 132)};
constexpr Shades ProwPaint{Rgb(60, 10, 60), Rgb(255, 190, 250), Rgb(236, 110, 226), Rgb(170, 60, 170)};
constexpr Shades Glass{Rgb(10, 60, 70), Rgb(200, 250, 250), Rgb(90, 220, 232), Rgb(40, 150, 170)};
constexpr Colour Glow = Rgb(70, 236, 246);
constexpr Colour Spark = Rgb(250, 250, 240);

Picture Blank() { return Picture(Size, Size, White); }

// A track seen from above, running along the direction of travel.
void Track(Picture& p, int x, int y, int w, int h) {
  ShadedShape(p, TrackShades, [&](Picture& m) { RoundBox(m, x, y, w, h, 2, On); });
  for (int ty = y + 2; ty < y + h - 2; ty += 4) {
    Fill(p, x + 1, ty, w - 2, 1, Rgb(128, 128, 134));
    Fill(p, x + 1, ty + 1, w - 2, 1, Rgb(40, 40, 46));
  }
}

// The two tracks of a tank, `inset` pixels in from either side.
void Tracks(Picture& p, int inset, int y, int w, int h) {
  Track(p, inset, y, w, h);
  Track(p, Size - inset - w, y, w, h);
}

// A gun barrel from the top edge down to `length`, with a thicker muzzle.
void Barrel(Picture& p, int x, int w, int length) {
  ShadedShape(p, Metal, [&](Picture& m) {
    Fill(m, x, 0, w, length, On);
    Fill(m, x - 1, 0, w + 2, 3, On);
  });
}

void Rivet(Picture& p, int x, int y) {
  p.Set(x, y, Rgb(236, 200, 190));
  p.Set(x + 1, y + 1, Rgb(70, 20, 16));
}
}  // namespace

// The player's tank and the small enemies: compact, yellow, one short gun.
Picture SmallTank() {
  Picture p = Blank();
  Tracks(p, 4, 5, 8, 33);
  ShadedShape(p, SmallPaint, [](Picture& m) { RoundBox(m, 9, 8, 22, 28, 3, On); });
  Fill(p, 14, 31, 12, 1, SmallPaint.Dark);
  Fill(p, 14, 33, 12, 1, SmallPaint.Dark);
  Barrel(p, 18, 4, 16);
  ShadedShape(p, SmallPaint, [](Picture& m) { Disc(m, 20, 22, 7.5, On); });
  Disc(p, 20, 23, 2.5, SmallPaint.Dark);
  p.Set(17, 18, Spark);
  return p;
}

// The large enemy: green, broad tracks, square turret and a heavy gun.
Picture LargeTank() {
  Picture p = Blank();
  Tracks(p, 1, 2, 10, 37);
  ShadedShape(p, LargePaint, [](Picture& m) { RoundBox(m, 8, 4, 24, 34, 2, On); });
  Fill(p, 10, 9, 20, 1, LargePaint.Dark);
  for (int x = 12; x < 29; x += 3) Fill(p, x, 33, 2, 3, LargePaint.Dark);
  Barrel(p, 17, 6, 17);
  ShadedShape(p, LargePaint, [](Picture& m) { RoundBox(m, 11, 14, 18, 18, 4, On); });
  ShadedShape(p, LargePaint, [](Picture& m) { RoundBox(m, 14, 22, 6, 6, 1, On); });
  p.Set(13, 16, Spark);
  return p;
}

// Bauta, the heaviest: crimson, armour skirts over its tracks, twin guns.
Picture BautaTank() {
  Picture p = Blank();
  Tracks(p, 0, 0, 11, 40);
  ShadedShape(p, BautaPaint, [](Picture& m) {
    RoundBox(m, 6, 3, 28, 35, 2, On);
    Fill(m, 0, 7, 8, 26, On);
    Fill(m, 32, 7, 8, 26, On);
  });
  for (int y = 10; y < 32; y += 7) {
    Rivet(p, 2, y);
    Rivet(p, 36, y);
  }
  Fill(p, 9, 7, 22, 1, BautaPaint.Dark);
  Fill(p, 9, 35, 22, 1, BautaPaint.Dark);
  Barrel(p, 13, 4, 15);
  Barrel(p, 23, 4, 15);
  ShadedShape(p, BautaPaint, [](Picture& m) { RoundBox(m, 8, 12, 24, 23, 6, On); });
  ShadedShape(p, BautaPaint, [](Picture& m) { RoundBox(m, 13, 17, 14, 13, 3, On); });
  Rivet(p, 11, 15);
  Rivet(p, 27, 15);
  Rivet(p, 11, 30);
  Rivet(p, 27, 30);
  return p;
}

// The fast enemy: a sleek blue wedge on narrow tracks with a long thin gun.
Picture FastTank() {
  Picture p = Blank();
  Tracks(p, 5, 13, 6, 26);
  ShadedShape(p, FastPaint, [](Picture& m) {
    Polygon(m, {{16, 5}, {24, 5}, {31, 17}, {31, 36}, {27, 39}, {13, 39}, {9, 36}, {9, 17}}, On);
  });
  ShadedShape(p, FastPaint, [](Picture& m) {
    Polygon(m, {{2, 27}, {9, 22}, {9, 38}, {2, 39}}, On);
    Polygon(m, {{38, 27}, {31, 22}, {31, 38}, {38, 39}}, On);
  });
  Fill(p, 19, 8, 2, 29, Rgb(236, 246, 255));
  Fill(p, 14, 9, 1, 24, FastPaint.Light);
  Fill(p, 25, 9, 1, 24, FastPaint.Dark);
  Fill(p, 19, 0, 1, 20, Metal.Light);
  Fill(p, 20, 0, 1, 20, Metal.Dark);
  ShadedShape(p, FastPaint, [](Picture& m) { Ellipse(m, 20, 25, 5, 6.5, On); });
  ShadedShape(p, Glass, [](Picture& m) { Ellipse(m, 20, 23, 2.5, 3, On); });
  return p;
}

// The smart enemy: a purple hovering saucer with an arrowhead prow that
// carries its emitter, and glowing lift jets behind.
Picture SmartTank() {
  Picture p = Blank();
  Disc(p, 20, 24, 16.5, Glow);
  ShadedShape(p, SmartPaint, [](Picture& m) { Disc(m, 20, 24, 15.5, On); });
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159265358979 / 6;
    p.Set(int(std::floor(20 + 12.5 * std::cos(a))), int(std::floor(24 + 12.5 * std::sin(a))), i % 2 ? Glow : Spark);
  }
  ShadedShape(p, ProwPaint, [](Picture& m) { Polygon(m, {{20, 0}, {32, 19}, {20, 13}, {8, 19}}, On); });
  Fill(p, 19, 0, 2, 3, Spark);
  for (double cx : {13.5, 26.5}) {
    Ellipse(p, cx, 38, 3.5, 2, Glow);
    Ellipse(p, cx, 38, 1.5, 1, Spark);
  }
  ShadedShape(p, Glass, [](Picture& m) { Disc(m, 20, 26, 6.5, On); });
  Disc(p, 18, 24, 1.5, Spark);
  return p;
}

// A force field round the small tank, strongest in front.
Picture ShieldOverlay() {
  Picture p = Blank();
  const Colour outer = Rgb(60, 200, 255), inner = Rgb(170, 240, 255);
  Picture ring(Size, Size, 0);
  RoundBox(ring, 0, 0, 40, 40, 11, On);
  RoundBox(ring, 2, 2, 36, 36, 9, 0);
  Fill(ring, 6, 2, 28, 2, On);
  PaintMask(p, ring, 0, 0, outer);
  for (int x = 7; x < 33; x += 2) p.Set(x, 3, inner);
  for (int i = 4; i < 36; i += 4) {
    p.Set(1, i, inner);
    p.Set(38, i, inner);
    p.Set(i, 38, inner);
  }
  for (auto [x, y] : {std::pair{6, 6}, std::pair{33, 6}}) {
    p.Set(x, y, Spark);
    p.Set(x - 1, y, inner);
    p.Set(x + 1, y, inner);
    p.Set(x, y - 1, inner);
    p.Set(x, y + 1, inner);
  }
  return p;
}

// Exhaust flames behind the small tank's tracks and speed streaks at its sides.
Picture SpeedOverlay() {
  Picture p = Blank();
  for (double cx : {8.0, 32.0}) {
    Ellipse(p, cx, 37, 4, 4, Rgb(255, 110, 20));
    Ellipse(p, cx, 36.5, 2.5, 3, Rgb(255, 214, 60));
    Ellipse(p, cx, 36, 1, 1.5, Rgb(250, 250, 214));
  }
  const Colour streak = Rgb(170, 236, 255);
  for (int x : {0, 2, 37, 39}) {
    const int y0 = (x == 2 || x == 37) ? 18 : 10;
    Fill(p, x, y0, 1, 8, streak);
    Fill(p, x, y0 + 11, 1, 5, streak);
  }
  Polygon(p, {{14, 17}, {20, 12}, {26, 17}, {26, 20}, {20, 15}, {14, 20}}, Rgb(255, 120, 20));
  return p;
}

// Lift fans at the four corners and the ripple of air the hovering tank leaves.
Picture HoverOverlay() {
  Picture p = Blank();
  for (double cx : {4.5, 35.5})
    for (double cy : {7.5, 33.5}) {
      Disc(p, cx, cy, 4.5, Rgb(40, 80, 200));
      Disc(p, cx, cy, 3.5, Rgb(130, 180, 255));
      Line(p, int(cx) - 2, int(cy) - 2, int(cx) + 2, int(cy) + 2, Rgb(40, 80, 200));
      Line(p, int(cx) - 2, int(cy) + 2, int(cx) + 2, int(cy) - 2, Rgb(40, 80, 200));
    }
  for (int x = 10; x < 30; ++x) {
    const int wave = (x / 3) % 2;
    p.Set(x, 38 + wave, Rgb(130, 180, 255));
  }
  return p;
}

// Marks a tank that carries a power-up: a star on its back and corner brackets.
Picture CarrierMarker() {
  Picture p = Blank();
  const Colour pink = Rgb(255, 60, 200), gold = Rgb(255, 236, 80);
  for (int cx : {0, 1})
    for (int cy : {0, 1}) {
      const int x = cx ? 33 : 0, y = cy ? 33 : 0;
      Fill(p, x, cy ? 38 : 0, 7, 2, pink);
      Fill(p, cx ? 38 : 0, y, 2, 7, pink);
    }
  Picture star(Size, Size, 0);
  constexpr double pi = 3.14159265358979;
  auto pt = [&](int i, double r) {
    const double a = -pi / 2 + i * pi / 5;
    return Point{20 + r * std::cos(a), 21 + r * std::sin(a)};
  };
  Polygon(star, {pt(0, 7), pt(1, 3), pt(2, 7), pt(3, 3), pt(4, 7), pt(5, 3), pt(6, 7), pt(7, 3), pt(8, 7), pt(9, 3)},
          On);
  PaintMask(p, Grow(star, 1), -1, -1, pink);
  PaintMask(p, star, 0, 0, gold);
  return p;
}

// A round badge with the player's number: coral red for player 1, sky blue for
// player 2, so the two players' tanks and the small enemies all look apart.
Picture PlayerMarker(int player) {
  const Ink outline{'o', Rgb(24, 24, 32)}, digit{'k', Rgb(24, 24, 32)};
  if (player == 1)
    return FromRows({"....ooooo....",
                     "..ooYYYYYoo..",
                     ".oYYYYkYYYYo.",
                     ".oYYYkkYYYYo.",
                     "oYYYkYkYYYYYo",
                     "oYYYYYkYYYYYo",
                     "oYYYYYkYYYYYo",
                     "oYYYYYkYYYYYo",
                     "oYYYYYkYYYYYo",
                     ".oYYYkkkYYYo.",
                     ".oYYYYYYYYYo.",
                     "..ooYYYYYoo..",
                     "....ooooo...."},
                    {outline, digit, {'Y', Rgb(255, 96, 64)}}, White);
  return FromRows({"....ooooo....",
                   "..ooBBBBBoo..",
                   ".oBBBkkkBBBo.",
                   ".oBBkBBBkBBo.",
                   "oBBBBBBBkBBBo",
                   "oBBBBBBkBBBBo",
                   "oBBBBBkBBBBBo",
                   "oBBBBkBBBBBBo",
                   "oBBBkBBBBBBBo",
                   ".oBBkkkkkBBo.",
                   ".oBBBBBBBBBo.",
                   "..ooBBBBBoo..",
                   "....ooooo...."},
                  {outline, digit, {'B', Rgb(80, 200, 255)}}, White);
}

// The HUD's little tank, keyed on black.
Picture TankIcon() {
  return FromRows({".......m.......",
                   ".......m.......",
                   ".tt....m....tt.",
                   ".TT....m....TT.",
                   ".tthhhhmhhhhtt.",
                   ".TThYYYmYYYhTT.",
                   ".tthYYoooYYhtt.",
                   ".TThYoLYYoYhTT.",
                   ".tthYoYYYoYhtt.",
                   ".TThYYoooYYhTT.",
                   ".tthYYYYYYYhtt.",
                   ".TThhhhhhhhhTT.",
                   ".tt.........tt.",
                   ".TT.........TT.",
                   "..............."},
                  {{'t', Rgb(70, 70, 76)}, {'T', Rgb(130, 130, 138)}, {'h', SmallPaint.Dark}, {'Y', SmallPaint.Base},
                   {'o', Rgb(120, 80, 10)}, {'L', SmallPaint.Light}, {'m', Metal.Light}},
                  Black);
}

}  // namespace tl::art
