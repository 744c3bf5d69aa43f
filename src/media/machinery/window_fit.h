#pragma once
// How the game's 640 x 480 picture meets the screen: the size the window
// opens at, and where the picture goes in a window or a screen of any size.
#include <cstdint>
#include <optional>

namespace tl {

struct PixelSize {
  std::int32_t W = 0, H = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  std::int32_t X = 0, Y = 0, W = 0, H = 0;
  bool operator==(const PixelRect&) const = default;
};

constexpr PixelSize PictureSize{640, 480};
// Room a window manager's frame may take around the client area: the side
// borders and a title bar.
constexpr PixelSize FrameRoom{16, 48};
// The smallest window the game can be made, and the largest size a stored
// value may name.
constexpr PixelSize SmallestWindow{320, 240};
constexpr std::int32_t LargestWindowSide = 16384;

// The largest whole multiple of the picture that fits the desktop's usable
// area together with the window's frame; 1 where not even the picture fits.
std::int32_t WholeFactorFor(PixelSize usable);

// The window's size at start: the stored size, where it is one a window can
// have and fits the usable area (an unknown area, 0 x 0, takes any), else the
// picture at the whole factor that fits when that is twice or more, else the
// largest fit.
PixelSize StartWindowSize(PixelSize usable, std::optional<PixelSize> stored);

// The largest window of the picture's aspect that fits the usable area with
// its frame; never smaller than the picture itself.
PixelSize LargestFit(PixelSize usable);

// The picture in a window or on a screen: as large as fits with its aspect
// kept, centred, with bars on the two other sides.
PixelRect FitPicture(PixelSize area);

}  // namespace tl
