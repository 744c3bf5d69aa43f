#pragma once
#include <array>
#include <vector>

#include "media/machinery/pixels.h"

namespace tl {

// Shows a picture as an 8-bit display mode would: every pixel becomes the
// nearest colour of the 256-entry palette. Colours are looked up by their
// top five bits per channel, so a frame costs one table read per pixel.
class PaletteMapper {
 public:
  void SetPalette(const std::array<Colour, 256>& palette);
  bool Ready() const { return !lookup_.empty(); }
  // Nearest palette colour (by squared distance; the lowest entry wins a tie).
  Colour Nearest(Colour c) const;
  void Apply(const Picture& in, Picture& out) const;

 private:
  std::array<Colour, 256> palette_{};
  std::vector<Colour> sorted_;  // the palette, for finding its own colours
  std::vector<Colour> lookup_;  // 32768 entries, by 5-5-5 bits
};

}  // namespace tl
