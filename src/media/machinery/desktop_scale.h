#pragma once
// How large the dialogs are drawn: at the scale the desktop states for its
// own windows, or, where it states none, twice the size on a screen of 2000
// lines or more, as desktops choose for themselves on such screens.
#include <optional>
#include <string>

#include "media/machinery/window_fit.h"

namespace tl {

// What the desktop tells about its scale; each may be missing.
struct DesktopHints {
  std::optional<std::string> GdkScale;   // the GDK_SCALE variable: a whole factor
  std::optional<std::string> Resources;  // the X resources, where Xft.dpi may be set
  std::int32_t ScreenLines = 0;          // the height of the screen, in pixels
};

constexpr float SmallestScale = 1, LargestScale = 4;
// The screens from which a desktop that states nothing draws at twice the size.
constexpr std::int32_t DoubleFromLines = 2000;

// The dots per inch that "Xft.dpi" names in the X resources; nothing where
// no usable number is given.
std::optional<float> XftDpi(const std::string& resources);

// The dialogs' scale: GDK_SCALE where it is a whole number, else Xft.dpi over
// 96, else 2 from DoubleFromLines lines up, else 1; in quarter steps, within
// SmallestScale and LargestScale.
float ScaleFromDesktop(const DesktopHints& hints);

// A window of `client` size at `scale` must fit the usable area: the scale
// comes down until it does, but never below 1.
float ScaleToFit(float scale, PixelSize client, PixelSize usable);

}  // namespace tl
