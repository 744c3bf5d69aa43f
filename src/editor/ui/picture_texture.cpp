/*
 * Keeps one SDL texture, sized to the last picture uploaded. Moves hand the texture over and leave
 * the source empty; the destructor and Release free it.
 */
#include "editor/ui/picture_texture.h"

#include <utility>

namespace tl::ui {

PictureTexture::PictureTexture(PictureTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), width_(other.width_), height_(other.height_) {}

PictureTexture& PictureTexture::operator=(PictureTexture&& other) noexcept {
  if (this != &other) {
    Release();
    texture_ = std::exchange(other.texture_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

PictureTexture::~PictureTexture() { Release(); }

void PictureTexture::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

void PictureTexture::Upload(SDL_Renderer* renderer, const Picture& p) {
  if (p.Empty()) return;
  // A picture of another size needs a new texture; one of the same size is written over in place.
  if (texture_ && (width_ != p.Width || height_ != p.Height)) Release();
  if (!texture_) {
    // Colours are 0x00RRGGBB words; the byte left over is not looked at, so every pixel is opaque.
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, p.Width, p.Height);
    // When creation fails nothing is shown, and the next Upload tries again.
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = p.Width;
    height_ = p.Height;
  }
  SDL_UpdateTexture(texture_, nullptr, p.Pixels.data(), int(p.Width * sizeof(std::uint32_t)));
}

}  // namespace tl::ui
