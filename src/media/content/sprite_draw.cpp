/*
 * Draws filled shapes into Pictures and reshapes masks, where a mask counts its non-zero pixels as
 * on. The area fillers share ForPixels, which walks a clipped bounding box and lets each caller
 * test the pixel centre before calling Set. A shape is usually drawn into a zero mask, then
 * coloured at an offset by PaintShaded or PaintMask. Grow, Turned, Enlarged and Smoothed2x each
 * return a new picture.
 */
#include "media/content/sprite_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tl::art {

namespace {
// Coordinates outside the mask count as off, so on pixels along the mask's border are edges.
bool IsOn(const Picture& mask, int x, int y) {
  return x >= 0 && y >= 0 && x < mask.Width && y < mask.Height && mask.At(x, y) != 0;
}

bool IsEdge(const Picture& mask, int x, int y) {
  return IsOn(mask, x, y) &&
         (!IsOn(mask, x - 1, y) || !IsOn(mask, x + 1, y) || !IsOn(mask, x, y - 1) || !IsOn(mask, x, y + 1));
}

// Calls f(x, y, cx, cy) for every pixel of the picture inside the given bounds,
// with (cx, cy) the pixel's centre.
template <class F>
void ForPixels(Picture& p, double left, double top, double right, double bottom, F f) {
  // The bounds are inclusive and widened to whole pixels, then clipped: left 2.3 and right 5.6
  // visit columns 2 to 6, with centres 2.5 to 6.5.
  const int x0 = std::max(0, int(std::floor(left))), y0 = std::max(0, int(std::floor(top)));
  const int x1 = std::min(p.Width - 1, int(std::ceil(right))), y1 = std::min(p.Height - 1, int(std::ceil(bottom)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) f(x, y, x + 0.5, y + 0.5);
}
}  // namespace

Colour Mix(Colour a, Colour b, int percentOfB) {
  auto channel = [&](int shift) {
    const int ca = int((a >> shift) & 255), cb = int((b >> shift) & 255);
    // Adding 50 makes the division by 100 round: channels 0 and 255 at 50 percent give 12800 / 100
    // = 128.
    return (ca * (100 - percentOfB) + cb * percentOfB + 50) / 100;
  };
  return Rgb(channel(16), channel(8), channel(0));
}

int Noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps modulo 2^32, so the same x, y and seed always give the same value.
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return int((h ^ (h >> 16)) & 255u);
}

void Fill(Picture& p, int x, int y, int w, int h, Colour c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) p.Set(xx, yy, c);
}

void RoundBox(Picture& p, int x, int y, int w, int h, int radius, Colour c) {
  const double r = radius;
  ForPixels(p, x, y, x + w - 1, y + h - 1, [&](int px, int py, double cx, double cy) {
    // dx and dy measure how far the centre lies outside the box shrunk by radius on each side.
    // With x 0, w 10 and r 3, the corner centre (0.5, 0.5) is 2.5 out both ways, and 12.5 > 9
    // leaves the corner pixel unset.
    const double dx = std::max({x + r - cx, 0.0, cx - (x + w - r)});
    const double dy = std::max({y + r - cy, 0.0, cy - (y + h - r)});
    if (dx * dx + dy * dy <= r * r) p.Set(px, py, c);
  });
}

void Ellipse(Picture& p, double cx, double cy, double rx, double ry, Colour c) {
  ForPixels(p, cx - rx, cy - ry, cx + rx, cy + ry, [&](int px, int py, double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    if (u * u + v * v <= 1.0) p.Set(px, py, c);
  });
}

void Polygon(Picture& p, std::initializer_list<Point> corners, Colour c) {
  const std::vector<Point> pts(corners);
  if (pts.size() < 3) return;
  double left = pts[0].X, right = left, top = pts[0].Y, bottom = top;
  for (const Point& q : pts) {
    left = std::min(left, q.X), right = std::max(right, q.X);
    top = std::min(top, q.Y), bottom = std::max(bottom, q.Y);
  }
  ForPixels(p, left, top, right, bottom, [&](int px, int py, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Point &a = pts[i], &b = pts[j];
      // Even-odd rule: each edge spanning the centre's y and crossed to its right flips inside.
      // The span test also keeps b.Y - a.Y from being zero.
      if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    if (inside) p.Set(px, py, c);
  });
}

void Line(Picture& p, int x0, int y0, int x1, int y1, Colour c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham error term (dy is negative). Each step moves x, y or both, and the end pixel is
  // drawn before returning.
  int err = dx + dy;
  for (;;) {
    p.Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void ThickLine(Picture& p, double x0, double y0, double x1, double y1, double radius, Colour c) {
  const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  ForPixels(p, std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
            std::max(y0, y1) + radius, [&](int px, int py, double x, double y) {
              // t projects the centre onto the segment, clamped so the ends come out round. A
              // zero-length segment gives a disc at the start.
              const double t = len2 > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / len2, 0.0, 1.0) : 0.0;
              const double ex = x - (x0 + t * vx), ey = y - (y0 + t * vy);
              if (ex * ex + ey * ey <= radius * radius) p.Set(px, py, c);
            });
}

Picture FromRows(std::initializer_list<std::string_view> rows, std::initializer_list<Ink> inks, Colour key) {
  // Width comes from the first row. When several inks share a character, the last one wins.
  Picture p(rows.size() ? int(rows.begin()->size()) : 0, int(rows.size()), key);
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < int(row.size()); ++x)
      for (const Ink& ink : inks)
        if (ink.Ch == row[std::size_t(x)]) p.Set(x, y, ink.C);
    ++y;
  }
  return p;
}

void PaintShaded(Picture& dst, const Picture& mask, int x, int y, const Shades& shades) {
  for (int my = 0; my < mask.Height; ++my)
    for (int mx = 0; mx < mask.Width; ++mx) {
      if (!IsOn(mask, mx, my)) continue;
      Colour c = shades.Base;
      // Outline beats Light and Light beats Dark, so a pixel touching both kinds of inner edge
      // gets Light.
      if (IsEdge(mask, mx, my))
        c = shades.Outline;
      else if (IsEdge(mask, mx - 1, my) || IsEdge(mask, mx, my - 1))
        c = shades.Light;
      else if (IsEdge(mask, mx + 1, my) || IsEdge(mask, mx, my + 1))
        c = shades.Dark;
      dst.Set(x + mx, y + my, c);
    }
}

void PaintMask(Picture& dst, const Picture& mask, int x, int y, Colour c) {
  for (int my = 0; my < mask.Height; ++my)
    for (int mx = 0; mx < mask.Width; ++mx)
      if (mask.At(mx, my) != 0) dst.Set(x + mx, y + my, c);
}

Picture Grow(const Picture& mask, int radius) {
  // Output (x, y) maps to mask (x - radius, y - radius) and turns on when any mask pixel in the
  // surrounding square is on.
  Picture out(mask.Width + 2 * radius, mask.Height + 2 * radius, 0);
  for (int y = 0; y < out.Height; ++y)
    for (int x = 0; x < out.Width; ++x)
      for (int dy = -radius; dy <= radius && out.At(x, y) == 0; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (IsOn(mask, x - radius + dx, y - radius + dy)) {
            out.Set(x, y, On);
            // This exits only the dx loop; the dy loop's out.At test ends the search.
            break;
          }
  return out;
}

Picture Turned(const Picture& p, int quarterTurns) {
  Picture out = p;
  // Negative counts map forward, so -1 gives 3 turns.
  for (int turn = 0; turn < (quarterTurns % 4 + 4) % 4; ++turn) {
    // Reading from a copy keeps unmoved pixels from being overwritten. Each (x, y) goes to (n - 1
    // - y, x).
    const Picture from = out;
    const int n = from.Width;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) out.Set(n - 1 - y, x, from.At(x, y));
  }
  return out;
}

Picture Enlarged(const Picture& p, int factor) {
  Picture out(p.Width * factor, p.Height * factor);
  for (int y = 0; y < out.Height; ++y)
    for (int x = 0; x < out.Width; ++x) out.Set(x, y, p.At(x / factor, y / factor));
  return out;
}

Picture Smoothed2x(const Picture& mask) {
  Picture out(mask.Width * 2, mask.Height * 2, 0);
  auto at = [&](int x, int y) { return IsOn(mask, x, y); };
  for (int y = 0; y < mask.Height; ++y)
    for (int x = 0; x < mask.Width; ++x) {
      const bool p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
      // A quarter takes the neighbours' state when the two beside its corner agree and the other
      // two differ. An off pixel with on above and left but off below and right gets its top-left
      // quarter on.
      const bool e0 = (c == a && c != d && a != b) ? a : p;
      const bool e1 = (a == b && a != c && b != d) ? b : p;
      const bool e2 = (d == c && d != b && c != a) ? c : p;
      const bool e3 = (b == d && b != a && d != c) ? d : p;
      out.Set(2 * x, 2 * y, e0 ? On : 0);
      out.Set(2 * x + 1, 2 * y, e1 ? On : 0);
      out.Set(2 * x, 2 * y + 1, e2 ? On : 0);
      out.Set(2 * x + 1, 2 * y + 1, e3 ? On : 0);
    }
  return out;
}

}  // namespace tl::art
