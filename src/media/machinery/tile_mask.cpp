/*
 * Sets and reads a tile mask's bits, one 64-bit word per row of tiles with bit c for column c, and
 * grows paint boxes to cover one another.
 */
#include "media/machinery/tile_mask.h"

#include <algorithm>

namespace tl {

namespace {
constexpr std::uint64_t FullRow = (std::uint64_t(1) << TileMask::Columns) - 1;
}

void TileMask::Mark(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (w <= 0 || h <= 0) return;
  // The box is clipped to the surface in 64 bits, so x + w cannot overflow.
  const std::int64_t x0 = std::max<std::int64_t>(x, 0), y0 = std::max<std::int64_t>(y, 0);
  const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(x) + w, Columns * Tile);
  const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(y) + h, Rows * Tile);
  if (x0 >= x1 || y0 >= y1) return;
  const std::int64_t first = x0 / Tile, last = (x1 - 1) / Tile;
  // This keeps bits first to last. For example, pixels 20 to 49 reach columns 1 to 3: FullRow
  // shifted right by 36 keeps bits 0 to 3, shifted left by 1 drops bit 0, and together they give
  // 0b1110.
  const std::uint64_t bits = (FullRow >> (Columns - 1 - last)) & (FullRow << first);
  for (std::int64_t row = y0 / Tile; row <= (y1 - 1) / Tile; ++row) rows_[std::size_t(row)] |= bits;
}

void TileMask::Mark(const PaintBox& b) {
  constexpr std::int64_t W = Columns * Tile, H = Rows * Tile;
  // Clamping first keeps a box far outside the surface from overflowing the int32 width and height
  // passed on.
  const std::int64_t x0 = std::clamp<std::int64_t>(b.X0, 0, W), x1 = std::clamp<std::int64_t>(b.X1, 0, W);
  const std::int64_t y0 = std::clamp<std::int64_t>(b.Y0, 0, H), y1 = std::clamp<std::int64_t>(b.Y1, 0, H);
  Mark(std::int32_t(x0), std::int32_t(y0), std::int32_t(x1 - x0), std::int32_t(y1 - y0));
}

void PaintBox::Add(const PaintBox& o) {
  if (o.Empty()) return;
  // An empty start takes the other box whole, so a default box at 0, 0 does not pull the union
  // towards the origin.
  if (Empty()) {
    *this = o;
    return;
  }
  X0 = std::min(X0, o.X0), Y0 = std::min(Y0, o.Y0), X1 = std::max(X1, o.X1), Y1 = std::max(Y1, o.Y1);
}

void TileMask::MarkAll() { rows_.fill(FullRow); }

bool TileMask::Empty() const {
  return std::all_of(rows_.begin(), rows_.end(), [](std::uint64_t r) { return r == 0; });
}

bool TileMask::Marked(std::int32_t column, std::int32_t row) const {
  if (column < 0 || row < 0 || column >= Columns || row >= Rows) return false;
  return (rows_[std::size_t(row)] >> column) & 1;
}

TileMask& TileMask::operator|=(const TileMask& other) {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i] |= other.rows_[i];
  return *this;
}

}  // namespace tl
