/*
 * Loads a BMP with SDL, converts it to 32-bit RGB888 words, and copies it into a Picture; the
 * caller's picture changes only on success.
 */
#include "media/sdl/bmp_reader.h"

#include <SDL.h>

namespace tl {

bool ReadBmp(const std::string& path, Picture& picture) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return false;
  Picture out(rgb->w, rgb->h);
  for (int y = 0; y < rgb->h; ++y) {
    // Rows lie pitch bytes apart, which need not be width * 4.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + std::ptrdiff_t(y) * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) out.Set(x, y, row[x] & 0xFFFFFFu);
  }
  SDL_FreeSurface(rgb);
  picture = std::move(out);
  return true;
}

}  // namespace tl
