/*
 * Picks a full-screen mode from the display's list. An exact size and depth match comes first;
 * then, with FixedRatio, the smallest mode of the same aspect ratio that passes the size and depth
 * rules; then the smallest mode of any ratio. Search keeps the best candidate and, where its depth
 * differs, takes the requested depth if that size is listed at it.
 */
#include "media/machinery/display_modes.h"

#include <algorithm>

namespace tl {

const char* const BitCountError = "It should be either of 8 or 16 or 24 or 32";

bool ValidBitCount(std::int32_t bitCount) {
  return bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

std::string DisplayModeError(std::int32_t width, std::int32_t height, std::int32_t bitCount) {
  return "Display mode cannot be changed (" + std::to_string(width) + "x" + std::to_string(height) + " " +
         std::to_string(bitCount) + "bit)";
}

namespace {

bool SameRatio(const DisplayMode& m, std::int32_t width, std::int32_t height) {
  // Cross-multiplied in 64 bits, with no division or overflow: 1280x960 matches 640x480, since
  // 1280*480 and 960*640 are both 614400.
  return std::int64_t(m.Width) * height == std::int64_t(m.Height) * width;
}

std::optional<DisplayMode> Search(const std::vector<DisplayMode>& modes, const DisplayOptions& o, std::int32_t width,
                                  std::int32_t height, bool ratioOnly) {
  std::optional<DisplayMode> best;
  for (const DisplayMode& m : modes) {
    if (ratioOnly && !SameRatio(m, width, height)) continue;
    const bool sizeOk = o.FixedSize ? (m.Width == width && m.Height == height) : (m.Width >= width && m.Height >= height);
    // Without a fixed depth, any mode of 16 bits or more serves a request of 16 or more, and an
    // 8-bit request takes any mode of 8 or more.
    const bool depthOk = o.FixedBitCount ? m.BitCount == o.BitCount
                                         : ((m.BitCount >= 16 && o.BitCount >= 16) || m.BitCount >= o.BitCount);
    if (!sizeOk || !depthOk) continue;
    // Keep the smallest; of equal sizes the one listed last.
    if (best && (m.Width > best->Width || m.Height > best->Height)) continue;
    best = m;
  }
  // A mode found by the loose depth rule is reported at the requested depth when its size is also
  // listed at that depth.
  if (best && best->BitCount != o.BitCount) {
    const bool atRequested = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
      return m.Width == best->Width && m.Height == best->Height && m.BitCount == o.BitCount;
    });
    if (atRequested) best->BitCount = o.BitCount;
  }
  return best;
}

}  // namespace

std::optional<DisplayMode> ChooseDisplayMode(const std::vector<DisplayMode>& modes, const DisplayOptions& options,
                                             std::int32_t width, std::int32_t height) {
  const DisplayMode exact{width, height, options.BitCount};
  if (std::find(modes.begin(), modes.end(), exact) != modes.end()) return exact;
  if (options.FixedRatio) {
    if (auto found = Search(modes, options, width, height, true)) return found;
  }
  return Search(modes, options, width, height, false);
}

}  // namespace tl
