#pragma once
// Which parts of the 640 x 480 back surface were painted, in tiles of
// 16 x 16 pixels. Most of a frame is the black ground: the surface clears
// only the tiles painted since its last clear, and the screen is sent only
// the tiles that changed since the last frame.
#include <array>
#include <cstdint>

namespace tl {

// Pixels an operation may change: X0 <= x < X1, Y0 <= y < Y1.
struct PaintBox {
  std::int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  static PaintBox At(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    if (w <= 0 || h <= 0) return {};
    return {x, y, x + w, y + h};
  }
  bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
  bool Meets(const PaintBox& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
  // Grows to hold the other box too.
  void Add(const PaintBox& o);
};

class TileMask {
 public:
  static constexpr std::int32_t Tile = 16, Columns = 640 / Tile, Rows = 480 / Tile;

  // Marks every tile the box touches; the part outside the surface is ignored.
  void Mark(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  void Mark(const PaintBox& box);
  void MarkAll();
  void Clear() { rows_ = {}; }
  bool Empty() const;
  bool Marked(std::int32_t column, std::int32_t row) const;
  TileMask& operator|=(const TileMask& other);

  // The marked tiles as boxes in pixels, each a run of neighbouring tiles in
  // one row of tiles, top to bottom and left to right.
  template <class F>
  void ForEachRun(F&& f) const {
    for (std::int32_t row = 0; row < Rows; ++row) {
      std::uint64_t bits = rows_[std::size_t(row)];
      while (bits) {
        const std::int32_t first = __builtin_ctzll(bits);
        const std::uint64_t shifted = ~bits >> first;
        const std::int32_t length = shifted ? __builtin_ctzll(shifted) : 64 - first;
        f(first * Tile, row * Tile, length * Tile, Tile);
        bits &= length + first >= 64 ? 0 : ~std::uint64_t(0) << (first + length);
      }
    }
  }

 private:
  static_assert(Columns <= 64, "a row of tiles fits one word");
  std::array<std::uint64_t, Rows> rows_{};
};

}  // namespace tl
