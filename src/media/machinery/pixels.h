#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tl {

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
  return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) | static_cast<Colour>(b & 255);
}
constexpr Colour Black = 0x000000, White = 0xFFFFFF;
// The full colours the game's texts and markers are drawn in.
constexpr Colour Red = Rgb(255, 0, 0), Green = Rgb(0, 255, 0), Blue = Rgb(0, 0, 255), Yellow = Rgb(255, 255, 0),
                 Cyan = Rgb(0, 255, 255);

// A picture of whole pixels, row by row from the top.
struct Picture {
  std::int32_t Width = 0, Height = 0;
  std::vector<Colour> Pixels;

  Picture() = default;
  Picture(std::int32_t w, std::int32_t h, Colour fill = Black) : Width(w), Height(h), Pixels(std::size_t(w) * std::size_t(h), fill) {}
  bool Empty() const { return Width <= 0 || Height <= 0; }
  Colour At(std::int32_t x, std::int32_t y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
  void Set(std::int32_t x, std::int32_t y, Colour c) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)] = c;
  }
};

// One item of the sprite list.
struct SpriteItem {
  std::string Name;
  Picture Pic;
  bool Transparent = false;
  Colour TransparentColor = Black;
};

// The part of a picture that painting may change: X0 <= x < X1, Y0 <= y < Y1.
// The default reaches the whole picture.
struct ClipBox {
  std::int32_t X0 = std::numeric_limits<std::int32_t>::min(), Y0 = std::numeric_limits<std::int32_t>::min();
  std::int32_t X1 = std::numeric_limits<std::int32_t>::max(), Y1 = std::numeric_limits<std::int32_t>::max();
  bool Contains(std::int32_t x, std::int32_t y) const { return x >= X0 && x < X1 && y >= Y0 && y < Y1; }
};
// The clip within the picture's own edges.
ClipBox Within(const ClipBox& clip, const Picture& picture);

// Sets `count` pixels from `to` on to one colour.
void FillPixels(Colour* to, std::size_t count, Colour colour);

// Copies an item to (x, y) at its natural size, skipping its transparent colour
// and clipping to the target and the clip.
void DrawItem(Picture& target, const SpriteItem& item, std::int32_t x, std::int32_t y, const ClipBox& clip = {});

// Paints an item line by line, line k shifted sideways by
// Round(amplitude * sin(2 pi * ((phase + k * 256 / length) mod 256) / 256)).
void DrawItemWaveX(Picture& target, const SpriteItem& item, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height, std::int32_t amplitude, std::int32_t length, std::int32_t phase,
                   const ClipBox& clip = {});

// The sideways shift of one line of the wave.
std::int32_t WaveShift(std::int32_t line, std::int32_t amplitude, std::int32_t length, std::int32_t phase);

}  // namespace tl
