#include "media/sdl/png_writer.h"

#include <stb_image_write.h>

#include <vector>

namespace tl {

bool WritePng(const Picture& picture, const std::string& path) {
  if (picture.Empty()) return false;
  std::vector<unsigned char> rgb(std::size_t(picture.Width) * std::size_t(picture.Height) * 3);
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(picture.Pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(picture.Pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(picture.Pixels[i]);
  }
  return stbi_write_png(path.c_str(), picture.Width, picture.Height, 3, rgb.data(), picture.Width * 3) != 0;
}

}  // namespace tl
