/*
 * Works out window sizes, and where the picture goes inside a window, from the 640 x 480 picture
 * and the frame's room, in whole pixels.
 */
#include "media/machinery/window_fit.h"

#include <algorithm>

namespace tl {

std::int32_t WholeFactorFor(PixelSize usable) {
  // For example, a usable 1920 x 1040 gives 1904 / 640 = 2 across and 992 / 480 = 2 down, so the
  // factor is 2.
  const std::int32_t across = (usable.W - FrameRoom.W) / PictureSize.W;
  const std::int32_t down = (usable.H - FrameRoom.H) / PictureSize.H;
  return std::max<std::int32_t>(1, std::min(across, down));
}

PixelSize StartWindowSize(PixelSize usable, std::optional<PixelSize> stored) {
  const bool known = usable.W > 0 && usable.H > 0;
  if (stored) {
    const bool possible = stored->W >= SmallestWindow.W && stored->H >= SmallestWindow.H &&
                          stored->W <= LargestWindowSide && stored->H <= LargestWindowSide;
    const bool fits = !known || (stored->W <= usable.W && stored->H <= usable.H);
    if (possible && fits) return *stored;
  }
  const std::int32_t factor = known ? WholeFactorFor(usable) : 1;
  // An unknown area opens at the picture's own size, and a factor of 1 falls through to
  // LargestFit, which may be larger than the picture.
  if (factor >= 2 || !known) return {PictureSize.W * factor, PictureSize.H * factor};
  return LargestFit(usable);
}

PixelSize LargestFit(PixelSize usable) {
  // Steps of 4 x 3 keep the picture's aspect exactly, so no bars show.
  const std::int32_t step = std::min((usable.W - FrameRoom.W) / 4, (usable.H - FrameRoom.H) / 3);
  const std::int32_t once = PictureSize.W / 4;
  return {4 * std::max(step, once), 3 * std::max(step, once)};
}

PixelRect FitPicture(PixelSize area) {
  if (area.W <= 0 || area.H <= 0) return {};
  PixelRect r;
  // The side that runs out first sets the scale; the other is rounded.
  if (std::int64_t(area.W) * PictureSize.H <= std::int64_t(area.H) * PictureSize.W) {
    r.W = area.W;
    // Adding half the divisor rounds to the nearest pixel: a width of 1001 gives 480480 / 640 =
    // 750.75, which becomes 751.
    r.H = std::int32_t((std::int64_t(area.W) * PictureSize.H + PictureSize.W / 2) / PictureSize.W);
  } else {
    r.H = area.H;
    r.W = std::int32_t((std::int64_t(area.H) * PictureSize.W + PictureSize.H / 2) / PictureSize.H);
  }
  r.W = std::clamp(r.W, 1, area.W);
  r.H = std::clamp(r.H, 1, area.H);
  // Centring halves the leftover, so an odd pixel goes to the right or bottom bar.
  r.X = (area.W - r.W) / 2;
  r.Y = (area.H - r.H) / 2;
  return r;
}

}  // namespace tl
