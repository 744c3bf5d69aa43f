/*
 * Pixel routines on Pictures: filling, clipped sprite copies that can skip a transparent key
 * colour, and a copy whose rows are each shifted sideways along a sine wave. Both sprite copies
 * clip against the clip box intersected with the target. They pass each visible row run to
 * CopyRun, which works four pixels at a time with a scalar loop for the remainder.
 */
#include "media/machinery/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tl {

namespace {
// Four pixels at a time: clearing and copying are most of a frame's pixel work.
using Quad = Colour __attribute__((vector_size(16)));
// Copies `run` pixels of an item's line, skipping its transparent colour.
void CopyRun(const SpriteItem& item, const Colour* src, Colour* dst, std::size_t run) {
  if (!item.Transparent) {
    std::copy(src, src + run, dst);
    return;
  }
  const Colour key = item.TransparentColor;
  const Quad keys = {key, key, key, key};
  std::size_t i = 0;
  for (; i + 4 <= run; i += 4) {
    Quad from, to;
    std::memcpy(&from, src + i, sizeof from);
    std::memcpy(&to, dst + i, sizeof to);
    // Vector == sets a lane to all ones where the source equals the key. Those lanes keep the
    // destination, and the other lanes take the source.
    const Quad clear = Quad(from == keys);
    to = (to & clear) | (from & ~clear);
    std::memcpy(dst + i, &to, sizeof to);
  }
  for (; i < run; ++i)
    if (src[i] != key) dst[i] = src[i];
}
}  // namespace

void FillPixels(Colour* to, std::size_t count, Colour colour) {
  const Quad quad = {colour, colour, colour, colour};
  std::size_t i = 0;
#pragma GCC unroll 4
  for (; i + 4 <= count; i += 4) std::memcpy(to + i, &quad, sizeof quad);
  for (; i < count; ++i) to[i] = colour;
}

// Intersects the clip box with the picture's bounds, so the blits below stay inside the target.
ClipBox Within(const ClipBox& clip, const Picture& picture) {
  return {std::max(clip.X0, 0), std::max(clip.Y0, 0), std::min(clip.X1, picture.Width), std::min(clip.Y1, picture.Height)};
}

void DrawItem(Picture& target, const SpriteItem& item, std::int32_t x, std::int32_t y, const ClipBox& clip) {
  const Picture& pic = item.Pic;
  if (pic.Empty()) return;
  const ClipBox in = Within(clip, target);
  const std::int32_t x0 = std::max(x, in.X0), y0 = std::max(y, in.Y0);
  // The far edges are computed in 64 bits, so x plus the picture width cannot overflow. The source
  // offsets ty - y and x0 - x skip the clipped rows and columns.
  const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(x) + pic.Width, in.X1);
  const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(y) + pic.Height, in.Y1);
  if (x0 >= x1 || y0 >= y1) return;
  const std::size_t run = std::size_t(x1 - x0);
  for (std::int32_t ty = y0; ty < y1; ++ty)
    CopyRun(item, &pic.Pixels[std::size_t(ty - y) * std::size_t(pic.Width) + std::size_t(x0 - x)],
            &target.Pixels[std::size_t(ty) * std::size_t(target.Width) + std::size_t(x0)], run);
}

namespace {
// A 256-step sine table, as the wave painter has always used.
const std::array<double, 256>& SineTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[std::size_t(i)] = std::sin(2.0 * 3.14159265358979323846 * i / 256.0);
    return t;
  }();
  return table;
}
}  // namespace

std::int32_t WaveShift(std::int32_t line, std::int32_t amplitude, std::int32_t length, std::int32_t phase) {
  if (length == 0) length = 1;
  const std::int32_t step = static_cast<std::int32_t>((std::int64_t(line) * 256) / length);
  const std::uint32_t index = static_cast<std::uint32_t>(phase + step) & 255u;
  return static_cast<std::int32_t>(std::nearbyint(amplitude * SineTable()[index]));  // ties to even
}

void DrawItemWaveX(Picture& target, const SpriteItem& item, std::int32_t x, std::int32_t y, std::int32_t width,
                   std::int32_t height, std::int32_t amplitude, std::int32_t length, std::int32_t phase,
                   const ClipBox& clip) {
  const Picture& pic = item.Pic;
  if (pic.Empty()) return;
  const ClipBox in = Within(clip, target);
  // The drawn size is the lesser of the requested size and the picture. Each row is clipped after
  // its shift, so from and to are picture columns.
  const std::int32_t w = std::min(width, pic.Width), h = std::min(height, pic.Height);
  for (std::int32_t k = 0; k < h; ++k) {
    const std::int32_t ty = y + k;
    if (ty < in.Y0 || ty >= in.Y1) continue;
    // Rows outside the clip vertically have already been skipped; sx may lie left of the clip and
    // is corrected through from.
    const std::int32_t sx = x + WaveShift(k, amplitude, length, phase);
    const std::int32_t from = std::max(in.X0 - sx, 0), to = std::min(w, in.X1 - sx);
    if (from >= to) continue;
    CopyRun(item, &pic.Pixels[std::size_t(k) * std::size_t(pic.Width) + std::size_t(from)],
            &target.Pixels[std::size_t(ty) * std::size_t(target.Width) + std::size_t(sx + from)], std::size_t(to - from));
  }
}

}  // namespace tl
