/*
 * Copies the program's 64-pixel icon into an ARGB SDL surface and makes it the window's icon;
 * without a surface, nothing changes.
 */
#include "media/sdl/window_icon.h"

#include "media/content/sprite_art.h"

namespace tl {

void SetWindowIcon(SDL_Window* window) {
  const Picture icon = art::ProgramIcon(64);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width, icon.Height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  for (int y = 0; y < icon.Height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < icon.Width; ++x) {
      const Colour c = icon.At(x, y);
      // Key-coloured pixels become fully transparent; all others get full alpha.
      row[x] = c == art::IconKey ? 0u : 0xFF000000u | c;
    }
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace tl
