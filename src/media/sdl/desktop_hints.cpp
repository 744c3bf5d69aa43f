/*
 * Gathers what the desktop says about scale: GDK_SCALE from the environment, the X resource string
 * read through the libX11 that SDL has loaded, and the first screen's height. DesktopScale hands
 * these to ScaleFromDesktop, and UsableDesktop gives the first screen's usable area. Any part that
 * cannot be read stays empty.
 */
#include "media/sdl/desktop_hints.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace tl {

namespace {

// The resource string of the X server, through the X library SDL has loaded
// already: the program itself links no X library.
std::optional<std::string> XResources() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
  // RTLD_NOLOAD gives a handle only when libX11 is already in the process, so nothing new is
  // loaded; the handle is still closed below.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return std::nullopt;
  using Open = void* (*)(const char*);
  using Close = int (*)(void*);
  using Resources = char* (*)(void*);
  const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  const auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  const auto resources = reinterpret_cast<Resources>(dlsym(x11, "XResourceManagerString"));
  std::optional<std::string> text;
  if (open && close && resources) {
    if (void* display = open(nullptr)) {
      // The string belongs to the display, so it is copied before the display is closed.
      if (const char* r = resources(display)) text = std::string(r);
      close(display);
    }
  }
  dlclose(x11);
  return text;
}

}  // namespace

DesktopHints ReadDesktopHints() {
  DesktopHints hints;
  if (const char* gdk = std::getenv("GDK_SCALE")) hints.GdkScale = gdk;
  hints.Resources = XResources();
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) hints.ScreenLines = mode.h;
  return hints;
}

float DesktopScale() { return ScaleFromDesktop(ReadDesktopHints()); }

PixelSize UsableDesktop() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  return {usable.w, usable.h};
}

}  // namespace tl
