/*
 * Chooses a display scale from desktop hints and then caps it to the screen. An integer GdkScale
 * wins, then an Xft.dpi resource measured against 96, and otherwise the screen's line count.
 * Hint-based scales are rounded to quarter steps within SmallestScale..LargestScale.
 */
#include "media/machinery/desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tl {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  // Spaces, tabs and carriage returns are trimmed from both ends; an all-blank text gives an empty
  // string.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A positive number written in full, nothing before or after it.
std::optional<double> Number(const std::string& text) {
  const std::string t = Trimmed(text);
  if (t.empty() || t.size() > 16) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  // The whole text must be consumed, so trailing words, infinities, NaN, zero and negatives are
  // all rejected.
  if (end != t.c_str() + t.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

float QuarterSteps(double scale) {
  // Rounds to the nearest quarter: 1.3 becomes round(5.2) / 4 = 1.25.
  const double quarters = std::round(scale * 4) / 4;
  return float(std::clamp(quarters, double(SmallestScale), double(LargestScale)));
}

}  // namespace

std::optional<float> XftDpi(const std::string& resources) {
  std::optional<float> dpi;
  for (std::size_t from = 0; from < resources.size();) {
    std::size_t end = resources.find('\n', from);
    if (end == std::string::npos) end = resources.size();
    const std::string line = resources.substr(from, end - from);
    from = end + 1;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    // The last setting of a name is the one in force, as in the resource database.
    const std::optional<double> value = Number(line.substr(colon + 1));
    // A later unreadable setting clears an earlier good one.
    dpi = value ? std::optional<float>(float(*value)) : std::nullopt;
  }
  return dpi;
}

float ScaleFromDesktop(const DesktopHints& hints) {
  if (hints.GdkScale) {
    const std::optional<double> gdk = Number(*hints.GdkScale);
    // A fractional value falls through to the dpi hint.
    if (gdk && *gdk == std::floor(*gdk)) return QuarterSteps(*gdk);
  }
  if (hints.Resources) {
    // A dpi of 144 gives 1.5.
    if (const std::optional<float> dpi = XftDpi(*hints.Resources)) return QuarterSteps(*dpi / 96.0);
  }
  return hints.ScreenLines >= DoubleFromLines ? 2.0f : 1.0f;
}

float ScaleToFit(float scale, PixelSize client, PixelSize usable) {
  // With an unknown size, the requested scale is returned unchanged.
  if (usable.W <= 0 || usable.H <= 0 || client.W <= 0 || client.H <= 0) return scale;
  // The window manager's frame comes around the client area.
  const double across = double(usable.W - FrameRoom.W) / client.W;
  const double down = double(usable.H - FrameRoom.H) / client.H;
  // Across 2.3 and down 1.9 give floor(7.6) / 4 = 1.75. The result never exceeds the request and
  // never drops below SmallestScale.
  const double fits = std::floor(std::min(across, down) * 4) / 4;
  return float(std::max(double(SmallestScale), std::min(double(scale), fits)));
}

}  // namespace tl
