#pragma once
#include <string>

#include "media/machinery/pixels.h"

namespace tl {

// Reads a BMP file into a picture; false when it cannot be read.
bool ReadBmp(const std::string& path, Picture& picture);

}  // namespace tl
