#pragma once
#include <string>

#include "media/pixels.h"

namespace tl {

// Writes a picture as a PNG file; false when it could not be written.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace tl
