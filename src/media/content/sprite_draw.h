#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "media/machinery/pixels.h"

// The small drawing kit the sprite art is made with. A mask is a Picture whose
// non-zero pixels are "on"; every shape can be drawn into a picture or a mask.
namespace tl::art {

constexpr Colour On = 1;
constexpr double Pi = 3.14159265358979;

struct Point {
  double X, Y;
};

// One colour of a picture written out pixel by pixel.
struct Ink {
  char Ch;
  Colour C;
};

// The four shades of one material: edge, lit side, face and shadow side.
struct Shades {
  Colour Outline, Light, Base, Dark;
};

Colour Mix(Colour a, Colour b, int percentOfB);
// A repeatable pseudo-random number 0..255 for texture speckles.
int Noise(int x, int y, int seed);

void Fill(Picture& p, int x, int y, int w, int h, Colour c);
void RoundBox(Picture& p, int x, int y, int w, int h, int radius, Colour c);
// Every pixel whose centre lies in the ellipse.
void Ellipse(Picture& p, double cx, double cy, double rx, double ry, Colour c);
inline void Disc(Picture& p, double cx, double cy, double r, Colour c) { Ellipse(p, cx, cy, r, r, c); }
// Every pixel whose centre lies in the polygon.
void Polygon(Picture& p, std::initializer_list<Point> corners, Colour c);
void Line(Picture& p, int x0, int y0, int x1, int y1, Colour c);
// A line with round ends, `radius` pixels thick on each side.
void ThickLine(Picture& p, double x0, double y0, double x1, double y1, double radius, Colour c);

// A small picture written out row by row, one character a pixel; characters
// without an ink (such as '.') are the key colour.
Picture FromRows(std::initializer_list<std::string_view> rows, std::initializer_list<Ink> inks, Colour key);

// Paints the on pixels of a mask: edge pixels in Outline, pixels just inside the
// upper and left edges in Light, those just inside the lower and right edges in
// Dark, the rest in Base. Light falls from the upper left on every sprite.
void PaintShaded(Picture& dst, const Picture& mask, int x, int y, const Shades& shades);
void PaintMask(Picture& dst, const Picture& mask, int x, int y, Colour c);
// Draws a shape with `draw(mask)` into a mask of the picture's size and paints it shaded.
template <class Draw>
void ShadedShape(Picture& dst, const Shades& shades, Draw draw) {
  Picture mask(dst.Width, dst.Height, 0);
  draw(mask);
  PaintShaded(dst, mask, 0, 0, shades);
}
// The mask grown by `radius` pixels in the eight directions.
Picture Grow(const Picture& mask, int radius);

// The picture turned clockwise by quarter turns (square pictures only).
Picture Turned(const Picture& p, int quarterTurns);
// Nearest-neighbour enlargement by a whole factor.
Picture Enlarged(const Picture& p, int factor);
// Doubles a mask with the Scale2x rule, so diagonals stay smooth.
Picture Smoothed2x(const Picture& mask);

}  // namespace tl::art
