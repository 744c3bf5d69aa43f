/*
 * Keeps the window's pixel size in the store as two values, WindowWidth and WindowHeight, each a
 * decimal number.
 */
#include "frontend/startup/window_settings.h"

#include <string>

#include "levels/str_to_int.h"

namespace tl {

std::optional<PixelSize> ReadWindowSize(Store& registry) {
  const auto width = TryStrToInt(RegistryRead(registry, "WindowWidth"));
  const auto height = TryStrToInt(RegistryRead(registry, "WindowHeight"));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

void WriteWindowSize(Store& registry, PixelSize size) {
  // A size with a zero or negative side leaves the stored values unchanged.
  if (size.W <= 0 || size.H <= 0) return;
  RegistryWrite(registry, {{"WindowWidth", std::to_string(size.W)}, {"WindowHeight", std::to_string(size.H)}});
}

}  // namespace tl
