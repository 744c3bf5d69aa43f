#pragma once
#include <optional>
#include <string>

#include "media/machinery/pixels.h"

namespace tl {

// Writes a picture as a PNG file; false when it could not be written. Pixels
// of the see-through colour, when one is given, are written fully transparent.
bool WritePng(const Picture& picture, const std::string& path, std::optional<Colour> seeThrough = std::nullopt);

}  // namespace tl
