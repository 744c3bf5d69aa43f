/*
 * Draws the map's blocks, the brick and the home base. Most blocks are BlockSize squares; the
 * brick is 20x20 and the home 80x60. Surfaces are built from flat fills, Speckle's Noise-driven
 * dots and repeating lines whose periods divide the block size, so neighbouring blocks join. Stone
 * shows damage in cumulative stages by hits, the last stage cutting White holes that EdgeHoles
 * then outlines; Home optionally adds a tinted dome over its finished picture.
 */
#include <cmath>
#include <utility>

#include "media/content/sprite_art.h"
#include "media/content/sprite_draw.h"

namespace tl::art {

namespace {
// Size of Stone, Forest, Water, Bridge and Sand; Brick and Home use their own sizes.
constexpr int BlockSize = 40;
constexpr Shades StonePaint{Rgb(56, 56, 62), Rgb(198, 198, 206), Rgb(140, 140, 148), Rgb(92, 92, 100)};
constexpr Colour CrackDark = Rgb(38, 38, 44), CrackLight = Rgb(176, 176, 184);

// A crack: a dark line with a lit lip on its lower side.
void Crack(Picture& p, std::initializer_list<std::pair<int, int>> path) {
  const auto* prev = path.begin();
  // Each pair of neighbouring points is one segment, so n points draw n-1 segments; a single point
  // draws nothing.
  for (const auto* it = path.begin() + 1; it != path.end(); prev = it++) {
    // The light line one pixel lower goes first and the dark line over it, so only the lower lip
    // stays light.
    Line(p, prev->first, prev->second + 1, it->first, it->second + 1, CrackLight);
    Line(p, prev->first, prev->second, it->first, it->second, CrackDark);
  }
}

// Gives every pixel that borders a hole (the key colour) a dark edge.
void EdgeHoles(Picture& p, Colour key, Colour edge) {
  // Tests read a snapshot, so edge pixels set during the pass never change which pixels count as
  // holes.
  const Picture before = p;
  auto hole = [&](int x, int y) {
    // Pixels outside the picture count as solid, so the border itself gets no edge.
    return x >= 0 && y >= 0 && x < p.Width && y < p.Height && before.At(x, y) == key;
  };
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      if (!hole(x, y) && (hole(x - 1, y) || hole(x + 1, y) || hole(x, y - 1) || hole(x, y + 1))) p.Set(x, y, edge);
}

// Light and dark speckles over a surface, so large faces are not flat.
void Speckle(Picture& p, int x0, int y0, int w, int h, int seed, Colour light, Colour dark, int amount) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const int n = Noise(x, y, seed);
      // With amount 34, Noise below 34 gives a light dot, above 221 a dark one, and every value
      // between leaves the pixel alone.
      if (n < amount) p.Set(x, y, light);
      else if (n > 255 - amount) p.Set(x, y, dark);
    }
}
}  // namespace

Picture Stone(int hits) {
  Picture p(BlockSize, BlockSize, Black);
  // The fill covers the whole block, so the black starting colour never shows.
  ShadedShape(p, StonePaint, [](Picture& m) { Fill(m, 0, 0, BlockSize, BlockSize, On); });
  Speckle(p, 2, 2, 36, 36, 7, Rgb(160, 160, 168), Rgb(116, 116, 124), 34);
  // Bevel: light top and left rows, dark bottom and right rows, each shifted a pixel so they meet
  // only at the corners.
  Fill(p, 2, 2, 35, 1, StonePaint.Light);
  Fill(p, 2, 2, 1, 35, StonePaint.Light);
  Fill(p, 3, 37, 35, 1, StonePaint.Dark);
  Fill(p, 37, 3, 1, 35, StonePaint.Dark);
  // This first crack runs from the top edge to (19,22), where the second stage's long crack passes
  // through and joins it.
  if (hits >= 1) Crack(p, {{25, 1}, {21, 8}, {24, 14}, {19, 22}});
  if (hits >= 2) {
    // The points here repeat those of the first crack's end, so the cracks read as one branching
    // line.
    Crack(p, {{1, 27}, {8, 24}, {13, 29}, {19, 22}, {27, 25}, {33, 33}});
    Crack(p, {{38, 11}, {32, 15}, {27, 13}});
    // Chipped corners; once nearly broken they are gone.
    const Colour chip = hits >= 3 ? White : Rgb(70, 70, 78);
    Polygon(p, {{29, 0}, {40, 0}, {40, 7}, {33, 5}}, chip);
    Polygon(p, {{0, 34}, {5, 36}, {7, 40}, {0, 40}}, chip);
  }
  if (hits >= 3) {
    // Nearly broken: the cracks have opened into holes through to the ground.
    ThickLine(p, 25, 0, 21, 8, 1.6, White);
    // Each thick line retraces a segment of the cracks drawn above, thinning along its length, so
    // the holes open along the cracks.
    ThickLine(p, 21, 8, 24, 14, 1.2, White);
    ThickLine(p, 1, 27, 8, 24, 1.8, White);
    ThickLine(p, 8, 24, 13, 29, 1.4, White);
    ThickLine(p, 19, 22, 27, 25, 1.5, White);
    ThickLine(p, 27, 25, 33, 33, 1.2, White);
    Polygon(p, {{0, 0}, {9, 0}, {0, 8}}, White);
    Polygon(p, {{33, 33}, {40, 30}, {40, 40}, {30, 40}}, White);
    Polygon(p, {{14, 33}, {20, 31}, {22, 40}, {13, 40}}, White);
    // Opens a hole where the cracks meet.
    Disc(p, 19, 22, 3, White);
    // Must run after every hole is cut, or later holes would lack their edge.
    EdgeHoles(p, White, Rgb(48, 48, 54));
  }
  return p;
}

// Tree crowns seen from above; the gaps between them let a tank show through.
Picture Forest() {
  Picture p(BlockSize, BlockSize, White);
  struct Crown {
    double X, Y, R;
  };
  // The middle crown is drawn last, so it lies over the inner sides of the four corner crowns.
  constexpr Crown crowns[] = {{11, 11, 9.5}, {30, 10, 9}, {10, 30, 9}, {29, 29, 10}, {20, 20, 9.5}};
  constexpr Shades leaves{Rgb(14, 56, 20), Rgb(112, 196, 82), Rgb(52, 140, 52), Rgb(30, 96, 36)};
  // A different seed for each crown (1 to 5) keeps their leaf patterns from repeating.
  int seed = 1;
  for (const Crown& c : crowns) {
    ShadedShape(p, leaves, [&](Picture& m) { Disc(m, c.X, c.Y, c.R, On); });
    for (int y = int(c.Y - c.R); y <= int(c.Y + c.R); ++y)
      for (int x = int(c.X - c.R); x <= int(c.X + c.R); ++x) {
        const double dx = x + 0.5 - c.X, dy = y + 0.5 - c.Y;
        // Only pixels at least 2 inside the radius, measured from pixel centres, are touched, so
        // the shaded rim stays clear.
        if (dx * dx + dy * dy > (c.R - 2) * (c.R - 2)) continue;
        const int n = Noise(x, y, seed);
        // dx+dy below -2 is the upper-left side, lit; above 2 the lower-right, shaded. For crown
        // (11,11,9.5), pixel (6,6) has dx+dy of -9 and turns light when Noise is under 70.
        if (dx + dy < -2 && n < 70) p.Set(x, y, Rgb(150, 216, 100));
        else if (dx + dy > 2 && n < 80) p.Set(x, y, leaves.Dark);
        else if (n > 225) p.Set(x, y, Rgb(76, 166, 64));
      }
    ++seed;
  }
  return p;
}

// Blue water with rows of wave crests; the pattern repeats every 20 pixels so
// neighbouring water blocks join without a seam.
Picture Water() {
  Picture p(BlockSize, BlockSize, Rgb(28, 76, 168));
  Speckle(p, 0, 0, BlockSize, BlockSize, 3, Rgb(36, 88, 182), Rgb(22, 64, 150), 50);
  for (int row = 4; row < BlockSize; row += 10) {
    // Rows 4, 14, 24 and 34 get phases 0, 10, 0 and 10, staggering the crests from row to row.
    const int phase = (row / 10) % 2 ? 10 : 0;
    for (int x = 0; x < BlockSize; ++x) {
      const int u = (x + phase) % 20;
      // Crests cover u 3 to 13 and gaps the rest of each 20, and two periods fill the 40 pixels,
      // so the edges match.
      if (u < 3 || u > 13) continue;
      // The bow peaks mid-crest: u 8 gives sin(Pi/2), 1.4 rounds to 1, one row lower; u 3 and u 13
      // stay on the row.
      const int y = row + int(std::lround(1.4 * std::sin(2 * Pi * (u - 3) / 20.0)));
      p.Set(x, y, Rgb(96, 154, 232));
      if (u > 5 && u < 10) p.Set(x, y - 1, Rgb(176, 214, 250));
      p.Set(x, y + 1, Rgb(20, 56, 130));
    }
  }
  return p;
}

// Red bricks in offset courses with grey mortar.
Picture Brick() {
  Picture p(20, 20, Rgb(104, 96, 88));
  for (int course = 0; course < 4; ++course) {
    // Each course is 4 brick rows over 1 mortar row; odd courses shift bricks 5 pixels left.
    const int y = course * 5, shift = course % 2 ? 5 : 0;
    for (int start = -shift; start < 20; start += 10) {
      for (int x = start; x < start + 9; ++x) {
        // A brick starting at -5 wraps to columns 15 to 19 and 0 to 3, so the 20-pixel tile joins
        // itself sideways.
        const int px = (x + 20) % 20;
        for (int row = 0; row < 4; ++row) {
          Colour c = Noise(px, y + row, 11) < 40 ? Rgb(192, 76, 48) : Rgb(178, 62, 38);
          // Top and bottom rows override the noise colour, giving each brick a lit and a shaded
          // edge.
          if (row == 0) c = Rgb(218, 108, 72);
          if (row == 3) c = Rgb(122, 38, 24);
          p.Set(px, y + row, c);
        }
      }
    }
  }
  return p;
}

// Wooden planks laid across, with staggered joints and nails.
Picture Bridge() {
  Picture p(BlockSize, BlockSize, Rgb(54, 34, 18));
  for (int plank = 0; plank < 5; ++plank) {
    // Planks are 7 rows tall at a pitch of 8, so one background row shows as a gap below each.
    const int y = plank * 8;
    const Colour base = plank % 2 ? Rgb(140, 94, 50) : Rgb(152, 102, 54);
    Fill(p, 0, y, BlockSize, 7, base);
    for (int x = 0; x < BlockSize; ++x) {
      // Dividing x by 3 makes the grain streaks 3 pixels long, lying 2 to 4 rows into the plank.
      if (Noise(x / 3, y, 5) < 60) p.Set(x, y + 2 + Noise(x / 3, y, 6) % 3, Rgb(118, 78, 40));
      p.Set(x, y, Rgb(190, 138, 82));
      p.Set(x, y + 6, Rgb(98, 62, 32));
    }
    // Joints alternate between x 12 and 27, so no two neighbouring planks split in line.
    const int joint = plank % 2 ? 27 : 12;
    Fill(p, joint, y, 1, 7, Rgb(54, 34, 18));
    for (int nx : {joint - 3, joint + 2}) {
      p.Set(nx, y + 3, Rgb(60, 60, 66));
      p.Set(nx, y + 2, Rgb(186, 186, 192));
    }
  }
  return p;
}

// Sand with wind ripples. Keyed on white, so it holds no pure white pixel.
Picture Sand() {
  Picture p(BlockSize, BlockSize, Rgb(218, 190, 124));
  Speckle(p, 0, 0, BlockSize, BlockSize, 9, Rgb(236, 214, 160), Rgb(188, 158, 96), 40);
  for (int row = 6; row < BlockSize; row += 10)
    for (int x = 0; x < BlockSize; ++x) {
      // The sine period is 40, the block width, so ripples join across blocks; row*2 shifts each
      // row's phase.
      const int y = row + int(std::lround(1.5 * std::sin(2 * Pi * (x + row * 2) / 40.0)));
      p.Set(x, y - 1, Rgb(234, 210, 152));
      p.Set(x, y, Rgb(194, 164, 100));
    }
  return p;
}

// The home base: a little house on its yard; with the shield a force-field dome
// stands over it.
Picture Home(bool shielded) {
  Picture p(80, 60, Rgb(34, 70, 30));
  Speckle(p, 0, 0, 80, 60, 21, Rgb(48, 92, 40), Rgb(24, 54, 22), 60);
  Fill(p, 35, 54, 10, 6, Rgb(150, 128, 88));
  Speckle(p, 35, 54, 10, 6, 22, Rgb(170, 150, 108), Rgb(126, 106, 70), 50);
  constexpr Shades chimney{Rgb(50, 30, 26), Rgb(170, 100, 80), Rgb(130, 70, 56), Rgb(90, 48, 38)};
  // The chimney goes first so the roof hides its lower end; at x 53 the roof edge is near row 16,
  // leaving rows 9 to 16 showing.
  ShadedShape(p, chimney, [](Picture& m) { Fill(m, 53, 9, 7, 14, On); });
  ShadedShape(p, HouseWall, [](Picture& m) { Fill(m, 16, 27, 48, 28, On); });
  ShadedShape(p, HouseRoof, [](Picture& m) { Polygon(m, {{9, 31}, {40, 6}, {71, 31}}, On); });
  for (int y = 14; y < 30; y += 4)
    for (int x = 10; x < 70; ++x)
      if (p.At(x, y) == HouseRoof.Base && Noise(x / 4, y, 30) % 2) p.Set(x, y, HouseRoof.Dark);
  for (int wx : {21, 49}) {
    // The frame is one pixel wider each side than the 10x10 pane inside it.
    ShadedShape(p, HouseWall, [&](Picture& m) { Fill(m, wx - 1, 34, 12, 12, On); });
    Fill(p, wx, 35, 10, 10, Rgb(120, 190, 230));
    Fill(p, wx, 35, 4, 2, Rgb(200, 236, 250));
    Fill(p, wx + 4, 35, 2, 10, Rgb(240, 230, 200));
    Fill(p, wx, 39, 10, 2, Rgb(240, 230, 200));
  }
  // The door runs down to row 54, where the path begins.
  ShadedShape(p, {Rgb(50, 26, 10), Rgb(160, 100, 50), Rgb(120, 70, 30), Rgb(86, 48, 20)},
              [](Picture& m) { Fill(m, 34, 37, 12, 18, On); });
  p.Set(43, 46, Rgb(250, 220, 90));
  Fill(p, 40, 0, 1, 8, Rgb(150, 150, 158));
  Polygon(p, {{41, 0}, {49, 2}, {41, 5}}, Rgb(255, 210, 40));
  if (!shielded) return p;

  // The dome tints what lies under it and shines along its rim.
  const double cx = 40, cy = 36, rx = 39.5, ry = 35.5;
  // Tested at pixel centres; with rx 39.5 the dome spans all 80 columns, and with cy 36, ry 35.5
  // it reaches past the bottom edge, so it is cut off there.
  auto inside = [&](int x, int y) {
    const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
    return u * u + v * v <= 1.0;
  };
  // The tint reads this snapshot, so it mixes from the house as drawn, not from pixels already
  // tinted.
  const Picture before = p;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) {
      if (!inside(x, y)) continue;
      // Only left, right and above are tested, so there is no rim along the bottom edge.
      const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1);
      const bool nearRim = !inside(x - 2, y) || !inside(x + 2, y) || !inside(x, y - 2);
      if (rim) p.Set(x, y, Rgb(120, 236, 255));
      else if (nearRim) p.Set(x, y, Rgb(60, 170, 220));
      else p.Set(x, y, Mix(before.At(x, y), Rgb(90, 220, 255), (x + y) % 4 == 0 ? 55 : 35));
    }
  for (int i = 0; i < 9; ++i) {
    // Angles run from 1.15 Pi to 1.55 Pi, an arc from the upper left to just past the top, 4
    // pixels in from the rim.
    const double a = Pi * (1.15 + 0.05 * i);
    p.Set(int(cx + (rx - 4) * std::cos(a)), int(cy + (ry - 4) * std::sin(a)), Rgb(245, 252, 255));
  }
  return p;
}

}  // namespace tl::art
