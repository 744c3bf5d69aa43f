/*
 * Maps colours to their nearest palette entry through a 32768-cell table. SetPalette builds the
 * table from each cell's centre, so a lookup is a bit shuffle plus a read. Colours that are
 * themselves palette entries skip the table, and Apply runs the lookup over a whole picture.
 */
#include "media/machinery/palette.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tl {

namespace {
// Packs the top five bits of red, green and blue of 0x00RRGGBB into a 15-bit index, with red
// highest.
std::size_t CellOf(Colour c) { return ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F); }

// Squared RGB distance; the strict comparison keeps the lowest index on a tie.
Colour Closest(const std::array<Colour, 256>& palette, int r, int g, int b) {
  Colour best = palette[0];
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (Colour p : palette) {
    const int dr = int(p >> 16 & 255) - r, dg = int(p >> 8 & 255) - g, db = int(p & 255) - b;
    const std::int64_t d = std::int64_t(dr) * dr + std::int64_t(dg) * dg + std::int64_t(db) * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}
}  // namespace

void PaletteMapper::SetPalette(const std::array<Colour, 256>& palette) {
  palette_ = palette;
  sorted_.assign(palette.begin(), palette.end());
  std::sort(sorted_.begin(), sorted_.end());
  // Building costs 32768 × 256 distance checks, so it is done once per palette.
  lookup_.assign(32768, 0);
  for (std::size_t k = 0; k < lookup_.size(); ++k) {
    // The middle of the cell of colours that share these top bits.
    const int r = int((k >> 10) & 31) * 8 + 4, g = int((k >> 5) & 31) * 8 + 4, b = int(k & 31) * 8 + 4;
    lookup_[k] = Closest(palette_, r, g, b);
  }
}

Colour PaletteMapper::Nearest(Colour c) const {
  if (std::binary_search(sorted_.begin(), sorted_.end(), c)) return c;  // palette colours show as themselves
  return Ready() ? lookup_[CellOf(c)] : c;
}

void PaletteMapper::Apply(const Picture& in, Picture& out) const {
  out.Width = in.Width;
  out.Height = in.Height;
  out.Pixels.resize(in.Pixels.size());
  if (!Ready()) {
    out.Pixels = in.Pixels;
    return;
  }
  // Runs of one colour are common (black, walls): reuse the last answer.
  Colour last = ~in.Pixels.front(), lastOut = 0;
  // last starts as the complement of the first pixel, so the first pixel is always looked up.
  for (std::size_t i = 0; i < in.Pixels.size(); ++i) {
    const Colour c = in.Pixels[i];
    if (c != last) {
      last = c;
      lastOut = Nearest(c);
    }
    out.Pixels[i] = lastOut;
  }
}

}  // namespace tl
