/*
 * Draws the shots, the mine, the explosion and the power-ups. The shots and the mine are character
 * grids turned into 10x10 pictures through an ink table, with White as the background. The
 * explosion is two eight-spiked star masks stacked under two discs. Each power-up first calls
 * Badge for the shared plate and its label, then paints its emblem in the upper part, clear of the
 * label drawn from row 38.
 */
#include <cmath>
#include <string_view>

#include "media/content/sprite_art.h"
#include "media/content/sprite_draw.h"
#include "media/content/sprite_font.h"

namespace tl::art {

namespace {
// A near-white highlight that stays off pure White, the colour these pictures start from and keep
// wherever nothing is drawn.
constexpr Colour ItemSpark = Rgb(250, 250, 236);

// The rounded plate every power-up lies on: its own colour, a bright rim and
// its name along the bottom, so each kind is told apart at a glance.
Picture Badge(Colour rim, Colour top, Colour bottom, std::string_view label) {
  // The four corners outside the rounded plate are never painted, so they keep this White.
  Picture p(50, 50, White);
  RoundBox(p, 0, 0, 50, 50, 10, Rgb(16, 16, 20));
  // Drawn over the dark 1-pixel outline, so only a 1-pixel band of it shows; the face below is
  // inset 3, leaving a 2-pixel rim.
  RoundBox(p, 1, 1, 48, 48, 9, rim);
  Picture face(50, 50, 0);
  RoundBox(face, 3, 3, 44, 44, 7, On);
  // The weight y*100/49 runs from 0 at row 0 to 100 at row 49 (row 25 gives 51), blending top into
  // bottom down the face.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (face.At(x, y)) p.Set(x, y, Mix(top, bottom, y * 100 / 49));
  // Centres the label by integer division: a label 30 wide starts at x 10, and an odd leftover
  // puts the extra pixel on the right.
  const int x = (50 - TextWidth(label)) / 2;
  // A dark copy one pixel right and down serves as a drop shadow; the bright copy painted next
  // lands on top of it.
  Text(p, x + 1, 39, label, Rgb(10, 10, 14));
  Text(p, x, 38, label, ItemSpark);
  return p;
}
}  // namespace

// A brass shell with a rounded nose.
Picture NormalShot() {
  return FromRows({"..........",
                   "....oo....",
                   "...olyo...",
                   "...owyo...",
                   "...oyyo...",
                   "...oyyo...",
                   "...oyro...",
                   "...orro...",
                   "....oo....",
                   ".........."},
                  {{'o', Rgb(130, 50, 0)}, {'y', Rgb(255, 200, 40)}, {'l', Rgb(255, 240, 150)}, {'w', ItemSpark},
                   {'r', Rgb(230, 110, 20)}},
                  White);
}

// A long steel dart with tail fins: hard ammunition.
Picture HardShot() {
  return FromRows({"....kk....",
                   "...kssk...",
                   "...kwsk...",
                   "...kwdk...",
                   "...ksdk...",
                   "...ksdk...",
                   "..kksdkk..",
                   ".kdksdkdk.",
                   ".kd.kk.dk.",
                   ".kk....kk."},
                  {{'k', Rgb(36, 36, 46)}, {'s', Rgb(186, 194, 210)}, {'w', Rgb(240, 244, 250)},
                   {'d', Rgb(106, 114, 132)}},
                  White);
}

// A bright blue bolt with a flickering trail: fast ammunition.
Picture FastShot() {
  return FromRows({"....cc....",
                   "...cwwc...",
                   "..cwwwwc..",
                   "...cwwc...",
                   "....cc....",
                   "....bb....",
                   "....bb....",
                   ".....b....",
                   "....b.....",
                   ".....b...."},
                  {{'c', Rgb(40, 196, 255)}, {'w', Rgb(230, 250, 255)}, {'b', Rgb(40, 110, 230)}}, White);
}

// A spiked mine with a red arming light.
Picture Mine() {
  // Letters are case-sensitive in the ink table: 'L' and 'l', 'R' and 'r' are different colours.
  return FromRows({"....gg....",
                   ".g..gg..g.",
                   "..gkkkkg..",
                   "..kLLlgk..",
                   "ggkLrRgkgg",
                   "ggklrrdkgg",
                   "..kgddgk..",
                   "..gkkkkg..",
                   ".g..gg..g.",
                   "....gg...."},
                  {{'g', Rgb(128, 128, 138)}, {'k', Rgb(30, 30, 36)}, {'L', Rgb(176, 176, 186)},
                   {'l', Rgb(120, 120, 130)}, {'d', Rgb(70, 70, 80)}, {'r', Rgb(222, 30, 30)},
                   {'R', Rgb(255, 150, 130)}},
                  White);
}

Picture Explosion() {
  Picture p(20, 20, White);
  // Each call builds its own mask of eight spikes and paints it in one colour over what is already
  // there.
  auto star = [&](double outer, double inner, double turn, Colour c) {
    Picture m(20, 20, 0);
    for (int i = 0; i < 8; ++i) {
      auto at = [&](double a, double r) { return Point{10 + r * std::cos(a), 10 + r * std::sin(a)}; };
      // Spikes are 45 degrees apart; each is a quad from the centre through the inner radius at
      // plus and minus 22.5 degrees to the outer tip.
      const double a = turn + i * Pi / 4;
      Polygon(m, {Point{10, 10}, at(a - Pi / 8, inner), at(a, outer), at(a + Pi / 8, inner)}, On);
    }
    PaintMask(p, m, 0, 0, c);
  };
  star(10, 5, 0, Rgb(210, 50, 20));
  // The smaller inner star is turned by Pi/8, so its spikes fall between those of the first, and
  // being painted second it lies on top.
  star(8, 4.5, Pi / 8, Rgb(255, 140, 30));
  Disc(p, 10, 10, 4, Rgb(255, 220, 80));
  Disc(p, 10, 10, 2, ItemSpark);
  return p;
}

Picture SpeedPowerUp() {
  Picture p = Badge(Rgb(120, 235, 120), Rgb(32, 116, 44), Rgb(12, 56, 18), "SPEED");
  ShadedShape(p, {Rgb(90, 50, 0), Rgb(255, 250, 180), Rgb(255, 224, 50), Rgb(220, 150, 20)}, [](Picture& m) {
    // The bolt's lowest vertex is at y 35, clear of the label.
    Polygon(m, {{29, 5}, {16, 22}, {24, 22}, {19, 35}, {34, 17}, {26, 17}, {32, 5}}, On);
  });
  return p;
}

Picture ArmourPowerUp() {
  Picture p = Badge(Rgb(160, 190, 240), Rgb(44, 74, 136), Rgb(18, 32, 78), "ARMOUR");
  ShadedShape(p, {Rgb(30, 30, 40), Rgb(240, 244, 250), Rgb(188, 196, 212), Rgb(120, 128, 146)}, [](Picture& m) {
    Polygon(m, {{14, 6}, {36, 6}, {36, 19}, {33, 26}, {25, 34}, {17, 26}, {14, 19}}, On);
  });
  // The bars cross over columns 23 to 26 and rows 16 to 19, a red cross on the steel.
  Fill(p, 23, 11, 4, 14, Rgb(210, 40, 40));
  Fill(p, 18, 16, 14, 4, Rgb(210, 40, 40));
  return p;
}

Picture HomeShieldPowerUp() {
  Picture p = Badge(Rgb(110, 235, 235), Rgb(22, 104, 114), Rgb(8, 52, 60), "SHIELD");
  Picture dome(50, 50, 0);
  Ellipse(dome, 25, 30, 17, 24, On);
  Ellipse(dome, 25, 30, 15, 22, 0);
  // Outer minus inner ellipse leaves a thin shell; clearing rows 33 to 49 keeps only its upper
  // arch as the dome.
  Fill(dome, 0, 33, 50, 17, 0);
  PaintMask(p, dome, 0, 0, Rgb(130, 240, 255));
  ShadedShape(p, HouseRoof, [](Picture& m) { Polygon(m, {{13, 23}, {25, 12}, {37, 23}}, On); });
  // The wall goes on after the roof, so its top row 22 covers the roof's bottom edge.
  ShadedShape(p, HouseWall, [](Picture& m) { Fill(m, 16, 22, 18, 12, On); });
  Fill(p, 23, 26, 5, 7, Rgb(120, 70, 30));
  p.Set(12, 16, ItemSpark);
  p.Set(13, 13, ItemSpark);
  return p;
}

Picture FastAmmoPowerUp() {
  Picture p = Badge(Rgb(250, 180, 70), Rgb(142, 78, 20), Rgb(78, 38, 10), "FAST");
  // Trace: i 0 gives x 6, width 10, row 13; i 1 gives x 8, width 8, row 20; i 2 gives x 6, width
  // 10, row 27, so the middle streak is shorter.
  for (int i = 0; i < 3; ++i) Fill(p, 6 + 2 * (i % 2), 13 + 7 * i, 10 - 2 * (i % 2), 2, Rgb(120, 220, 255));
  ShadedShape(p, {Rgb(10, 40, 90), Rgb(230, 250, 255), Rgb(60, 190, 255), Rgb(30, 110, 210)}, [](Picture& m) {
    Fill(m, 18, 14, 14, 13, On);
    // The ellipse centred on the block's right edge rounds the nose out to x 41.
    Ellipse(m, 32, 20.5, 9, 6.5, On);
  });
  Fill(p, 18, 14, 3, 13, Rgb(30, 110, 210));
  return p;
}

Picture HardAmmoPowerUp() {
  Picture p = Badge(Rgb(210, 210, 220), Rgb(84, 84, 96), Rgb(38, 38, 48), "HARD");
  constexpr Shades steel{Rgb(24, 24, 30), Rgb(240, 244, 250), Rgb(186, 194, 210), Rgb(106, 114, 132)};
  ShadedShape(p, steel, [](Picture& m) { Fill(m, 19, 14, 12, 19, On); });
  ShadedShape(p, {Rgb(24, 24, 30), Rgb(150, 150, 160), Rgb(90, 90, 100), Rgb(60, 60, 70)},
              [](Picture& m) { Polygon(m, {{19, 15}, {25, 3}, {31, 15}}, On); });
  ShadedShape(p, {Rgb(60, 36, 0), Rgb(255, 230, 130), Rgb(220, 170, 50), Rgb(160, 110, 20)},
              [](Picture& m) { Fill(m, 18, 30, 14, 5, On); });
  return p;
}

Picture FireAmmoPowerUp() {
  Picture p = Badge(Rgb(255, 120, 70), Rgb(142, 32, 20), Rgb(74, 14, 10), "FIRE");
  Picture flame(50, 50, 0);
  Ellipse(flame, 25, 25, 10, 10, On);
  Polygon(flame, {{15.5, 23}, {27, 3}, {34.5, 23}}, On);
  // The mask grown by one pixel and placed one pixel up and left lines up with the flame, leaving
  // a dark outline round it once the flame is painted next.
  PaintMask(p, Grow(flame, 1), -1, -1, Rgb(90, 10, 0));
  PaintMask(p, flame, 0, 0, Rgb(255, 90, 20));
  Ellipse(p, 25, 27, 6, 7, Rgb(255, 190, 40));
  Polygon(p, {{19.5, 26}, {26, 12}, {30.5, 26}}, Rgb(255, 190, 40));
  Ellipse(p, 25, 29, 2.5, 4, ItemSpark);
  return p;
}

Picture ExtraLifePowerUp() {
  Picture p = Badge(Rgb(255, 130, 210), Rgb(132, 32, 98), Rgb(68, 14, 50), "LIFE");
  ShadedShape(p, {Rgb(70, 0, 10), Rgb(255, 140, 150), Rgb(230, 30, 50), Rgb(160, 10, 30)}, [](Picture& m) {
    Disc(m, 19.5, 14, 7, On);
    Disc(m, 30.5, 14, 7, On);
    // The triangle's top corners sit near the outer sides of the two discs and its point at y 33
    // forms the tip of the heart.
    Polygon(m, {{12.8, 16}, {37.2, 16}, {25, 33}}, On);
  });
  Disc(p, 17, 12, 1.5, ItemSpark);
  return p;
}

Picture HoverPowerUp() {
  Picture p = Badge(Rgb(130, 170, 255), Rgb(36, 46, 134), Rgb(16, 20, 74), "HOVER");
  Disc(p, 25, 17, 12, Rgb(20, 30, 70));
  Disc(p, 25, 17, 11, Rgb(150, 190, 255));
  // Painting shrinking discs leaves a 1-pixel dark outline, a 1.5-pixel light ring and a dark
  // centre.
  Disc(p, 25, 17, 9.5, Rgb(40, 60, 140));
  for (int i = 0; i < 3; ++i) {
    // The first spoke points straight up (-Pi/2); the others follow 120 and 240 degrees on.
    const double a = -Pi / 2 + i * 2 * Pi / 3;
    ThickLine(p, 25, 17, 25 + 8 * std::cos(a), 17 + 8 * std::sin(a), 2, Rgb(200, 220, 255));
  }
  Disc(p, 25, 17, 2, Rgb(250, 210, 60));
  for (int row = 0; row < 2; ++row)
    for (int x = 10; x < 40; ++x) p.Set(x, 31 + row * 3 + ((x + row * 3) / 3) % 2, Rgb(130, 200, 255));
  return p;
}

}  // namespace tl::art
