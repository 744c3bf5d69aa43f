#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl {

struct DisplayMode {
  std::int32_t Width = 0, Height = 0, BitCount = 0;
  bool operator==(const DisplayMode&) const = default;
};

struct DisplayOptions {
  std::int32_t BitCount = 16;
  bool FixedBitCount = true;
  bool FixedRatio = true;
  bool FixedSize = false;
};

// Chooses the full-screen mode for a 640 x 480 picture from the modes the
// display offers, in the order it lists them; nothing when no mode qualifies.
std::optional<DisplayMode> ChooseDisplayMode(const std::vector<DisplayMode>& modes, const DisplayOptions& options,
                                             std::int32_t width = 640, std::int32_t height = 480);

// "Display mode cannot be changed (640x480 16bit)".
std::string DisplayModeError(std::int32_t width, std::int32_t height, std::int32_t bitCount);

// The accepted colour depths; anything else is refused with this text.
bool ValidBitCount(std::int32_t bitCount);
extern const char* const BitCountError;

}  // namespace tl
