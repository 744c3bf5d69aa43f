/*
 * Scales a picture onto a screen using precomputed taps for each screen column and row. A tap
 * names the picture pixel to read and, when a screen pixel straddles two, the first pixel's share
 * in 1/256. SetSizes builds the taps and must run before Paint. Paint paints each screen row from
 * one picture row, or blends two rows through below_. PaintRow takes shortcuts at exact 1x and 2x,
 * and ScreenBoxOf maps a changed picture area to the screen pixels to repaint.
 */
#include "media/machinery/picture_scaler.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tl {

std::vector<PictureScaler::Tap> PictureScaler::TapsFor(std::int32_t from, std::int32_t to) {
  std::vector<Tap> taps(std::size_t(std::max(to, 0)));
  for (std::int32_t i = 0; i < to; ++i) {
    Tap& t = taps[std::size_t(i)];
    if (to < from) {
      // Smaller than the picture: the pixel under the screen pixel's centre.
      t.First = std::int32_t((std::int64_t(2 * i + 1) * from) / (2 * std::int64_t(to)));
      continue;
    }
    // Screen pixel i covers [i * from, (i + 1) * from) in units of 1/to picture pixel.
    const std::int64_t start = std::int64_t(i) * from, end = start + from;
    t.First = std::int32_t(start / to);
    const std::int64_t boundary = std::int64_t(t.First + 1) * to;
    if (end <= boundary) continue;
    // From 320 to 480, screen pixel 1 spans units 320..640 with First 0 and boundary 480. Share is
    // (160*256+160)/320 = 128, half of each pixel, rounded to nearest.
    t.Share = std::uint32_t(((boundary - start) * 256 + from / 2) / from);
    // A sliver too thin to round above zero gives the whole screen pixel to First + 1. That pixel
    // is within the picture, because the span ends inside it.
    if (t.Share == 0) {
      t.First += 1;
      t.Share = 256;
    }
  }
  return taps;
}

void PictureScaler::SetSizes(PixelSize from, PixelSize to) {
  // Unchanged sizes keep the tables. factor_ needs one whole multiple on both axes: 320x200 to
  // 640x400 gives 2, but 320x200 to 640x480 gives 0.
  if (from == from_ && to == to_) return;
  from_ = from;
  to_ = to;
  columns_ = TapsFor(from.W, to.W);
  rows_ = TapsFor(from.H, to.H);
  const bool whole = from.W > 0 && from.H > 0 && to.W % from.W == 0 && to.H % from.H == 0 &&
                     to.W / from.W == to.H / from.H;
  factor_ = whole ? to.W / from.W : 0;
  below_.assign(std::size_t(std::max(to.W, 0)), 0);
}

std::int32_t PictureScaler::ScreenStart(std::int32_t at, std::int32_t from, std::int32_t to) {
  return std::int32_t((std::int64_t(at) * to) / from);
}

PixelRect PictureScaler::ScreenBoxOf(const PixelRect& part) const {
  if (from_.W <= 0 || from_.H <= 0) return {};
  if (to_.W < from_.W || to_.H < from_.H) return {0, 0, to_.W, to_.H};  // nearest pixels: the whole
  // Screen pixel i takes from picture pixels [i * from / to, (i + 1) * from / to).
  const auto span = [](std::int32_t first, std::int32_t length, std::int32_t from, std::int32_t to) {
    const std::int32_t a = std::max(0, ScreenStart(first, from, to));
    const std::int64_t endUnits = std::int64_t(first + length) * to;
    // Start rounds down and end rounds up, so partly covered screen pixels count. From 320 to 480,
    // picture column 1 maps to screen columns 1..2.
    const std::int32_t b = std::min<std::int32_t>(to, std::int32_t((endUnits + from - 1) / from));
    return std::pair{a, std::max(a, b)};
  };
  const auto [x0, x1] = span(part.X, part.W, from_.W, to_.W);
  const auto [y0, y1] = span(part.Y, part.H, from_.H, to_.H);
  return {x0, y0, x1 - x0, y1 - y0};
}

void PictureScaler::PaintRow(const Colour* row, const PixelRect& box, std::uint32_t* out) const {
  // At factor_ 1, screen and picture columns coincide. Any case not taken below goes through the
  // column taps.
  if (factor_ == 1) {
    std::memcpy(out + box.X, row + box.X, std::size_t(box.W) * sizeof(Colour));
    return;
  }
  // The 2x shortcut needs an even start and width, so that each source pixel fills a whole pair.
  if (factor_ == 2 && box.X % 2 == 0 && box.W % 2 == 0) {
    // Twice the size, the common window: each pixel written twice side by side.
    const Colour* from = row + box.X / 2;
    std::uint32_t* to = out + box.X;
    const std::int32_t count = box.W / 2;
    std::int32_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      // Unpacking four pixels with themselves doubles each one: a b c d becomes a a b b and then c
      // c d d.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * i), _mm_unpacklo_epi32(four, four));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * i + 4), _mm_unpackhi_epi32(four, four));
    }
#endif
    for (; i < count; ++i) to[2 * i] = to[2 * i + 1] = from[i];
    return;
  }
  for (std::int32_t x = box.X; x < box.X + box.W; ++x) {
    const Tap& t = columns_[std::size_t(x)];
    out[x] = t.Share == 256 ? row[t.First] : Mix(row[t.First], row[t.First + 1], t.Share);
  }
}

void PictureScaler::Paint(const Colour* picture, std::size_t picturePitch, const PixelRect& area, std::uint32_t* screen,
                          std::size_t screenPitch) {
  const std::int32_t x0 = std::max(area.X, 0), y0 = std::max(area.Y, 0);
  // The area is clamped to to_, since rows_ and columns_ cover only that size.
  const std::int32_t x1 = std::min(area.X + area.W, to_.W), y1 = std::min(area.Y + area.H, to_.H);
  if (x0 >= x1 || y0 >= y1) return;
  const PixelRect box{x0, y0, x1 - x0, y1 - y0};
  const std::size_t bytes = std::size_t(box.W) * sizeof(std::uint32_t);
  const Tap* previous = nullptr;
  for (std::int32_t y = y0; y < y1; ++y) {
    const Tap& t = rows_[std::size_t(y)];
    std::uint32_t* out = screen + std::size_t(y) * screenPitch;
    // The copy reads the screen row above, which previous guarantees was painted earlier in this
    // same call.
    if (previous && t.Share == 256 && previous->Share == 256 && previous->First == t.First) {
      // The same picture row again, as at every whole multiple.
      std::memcpy(out + x0, out - screenPitch + x0, bytes);
    } else {
      PaintRow(picture + std::size_t(t.First) * picturePitch, box, out);
      // A straddling row blends its two picture rows by the row's share, after each row has been
      // scaled horizontally.
      if (t.Share != 256) {
        PaintRow(picture + std::size_t(t.First + 1) * picturePitch, box, below_.data());
        for (std::int32_t x = x0; x < x1; ++x) out[x] = Mix(out[x], below_[std::size_t(x)], t.Share);
      }
    }
    previous = &t;
  }
}

}  // namespace tl
