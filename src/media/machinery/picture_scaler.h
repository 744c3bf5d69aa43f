#pragma once
// Paints the game's picture into a box of another size on a screen of
// 0x00RRGGBB words. At whole multiples every picture pixel becomes a sharp
// block; between them, a screen pixel that straddles two picture pixels mixes
// them by the share of it that each covers, so no pixel grows wider than its
// neighbours and the picture stays as crisp as the size allows. Smaller than
// the picture, each screen pixel takes the nearest picture pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/machinery/pixels.h"
#include "media/machinery/window_fit.h"

namespace tl {

class PictureScaler {
 public:
  // Prepares for a picture of `from` pixels shown at `to` pixels.
  void SetSizes(PixelSize from, PixelSize to);
  PixelSize To() const { return to_; }
  // The screen box (from the picture's top-left corner on the screen) whose
  // pixels take something from the given box of the picture.
  PixelRect ScreenBoxOf(const PixelRect& part) const;
  // Paints the screen box `box` from the picture (its rows `picturePitch`
  // words apart) into the screen, whose word at `screen` shows the picture's
  // top-left corner and whose rows are `screenPitch` words apart.
  void Paint(const Colour* picture, std::size_t picturePitch, const PixelRect& box, std::uint32_t* screen,
             std::size_t screenPitch);

 private:
  // A screen pixel's share of picture pixel First, in 1/256; the rest is First + 1's.
  struct Tap {
    std::int32_t First = 0;
    std::uint32_t Share = 256;
  };
  static std::vector<Tap> TapsFor(std::int32_t from, std::int32_t to);
  static std::int32_t ScreenStart(std::int32_t at, std::int32_t from, std::int32_t to);
  void PaintRow(const Colour* row, const PixelRect& box, std::uint32_t* out) const;

  PixelSize from_, to_;
  std::vector<Tap> columns_, rows_;
  std::int32_t factor_ = 0;  // the whole multiple of the size, 0 where it is none
  std::vector<std::uint32_t> below_;  // the lower picture row of a mixed screen row
};

// a * share + b * (256 - share), per colour channel, share in 1/256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  const std::uint32_t rest = 256 - share;
  const std::uint32_t rb = (((a & 0xFF00FF) * share + (b & 0xFF00FF) * rest) >> 8) & 0xFF00FF;
  const std::uint32_t g = (((a & 0x00FF00) * share + (b & 0x00FF00) * rest) >> 8) & 0x00FF00;
  return rb | g;
}

}  // namespace tl
