/*
 * Packs a Picture's 0xRRGGBB pixels into tightly packed RGB bytes, or RGBA when a see-through
 * colour is given, and writes them with stb_image_write.
 */
#include "media/sdl/png_writer.h"

#include <stb_image_write.h>

#include <vector>

namespace tl {

bool WritePng(const Picture& picture, const std::string& path, std::optional<Colour> seeThrough) {
  if (picture.Empty()) return false;
  const int channels = seeThrough ? 4 : 3;
  std::vector<unsigned char> bytes(std::size_t(picture.Width) * std::size_t(picture.Height) * std::size_t(channels));
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    const Colour c = picture.Pixels[i];
    unsigned char* out = &bytes[std::size_t(channels) * i];
    // A see-through pixel is written as all zeros, colour included: with 0x00FF00 see-through,
    // that green becomes 0,0,0,0 while every other pixel gets alpha 255.
    const bool clear = seeThrough && c == *seeThrough;
    out[0] = clear ? 0 : static_cast<unsigned char>(c >> 16);
    out[1] = clear ? 0 : static_cast<unsigned char>(c >> 8);
    out[2] = clear ? 0 : static_cast<unsigned char>(c);
    if (seeThrough) out[3] = clear ? 0 : 255;
  }
  return stbi_write_png(path.c_str(), picture.Width, picture.Height, channels, bytes.data(), picture.Width * channels) != 0;
}

}  // namespace tl
