#pragma once
// Pictures of the editor's own (the field, the pack's levels, the palette) in
// textures of the window's renderer, which ImGui draws without blurring.
#include <SDL.h>
#include <imgui.h>

#include <cstdint>

#include "media/machinery/pixels.h"

namespace tl::ui {

class PictureTexture {
 public:
  PictureTexture() = default;
  PictureTexture(const PictureTexture&) = delete;
  PictureTexture& operator=(const PictureTexture&) = delete;
  PictureTexture(PictureTexture&& other) noexcept;
  PictureTexture& operator=(PictureTexture&& other) noexcept;
  ~PictureTexture();

  void Upload(SDL_Renderer* renderer, const Picture& picture);
  ImTextureID Id() const { return static_cast<ImTextureID>(texture_); }
  bool Ready() const { return texture_ != nullptr; }

 private:
  void Release();
  SDL_Texture* texture_ = nullptr;
  std::int32_t width_ = 0, height_ = 0;
};

}  // namespace tl::ui
