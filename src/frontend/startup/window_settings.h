#pragma once
// The game window's size, kept in the store from one run to the next.
#include <optional>

#include "frontend/storage/store.h"
#include "media/machinery/window_fit.h"

namespace tl {

// The stored size; nothing when either value is missing or not a number (the
// window then opens at the size that fits the desktop).
std::optional<PixelSize> ReadWindowSize(Store& registry);
void WriteWindowSize(Store& registry, PixelSize size);

}  // namespace tl
