#include "media/sdl/sdl_platform.h"

#include <SDL_syswm.h>

namespace tl {

void SdlMessageBoxes::ShowMessage(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tamberlock", text.c_str(), parent_);
}

void SdlMessageBoxes::ShowError(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamberlock", text.c_str(), parent_);
}

SdlDisplay::~SdlDisplay() {
  Finalize();
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlDisplay::Create(const std::string& caption) {
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_HIDDEN);
  return window_ != nullptr;
}

void SdlDisplay::Show() {
  if (window_) SDL_ShowWindow(window_);
}

bool SdlDisplay::Initialize() {
  if (!window_) return false;
  Finalize();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, 640, 480);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  initialized_ = texture_ != nullptr;
  return initialized_;
}

void SdlDisplay::Finalize() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  initialized_ = false;
}

void SdlDisplay::Present(const Picture& back) {
  if (!initialized_ || back.Width != 640 || back.Height != 480) return;
  SDL_UpdateTexture(texture_, nullptr, back.Pixels.data(), 640 * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

std::vector<DisplayMode> SdlDisplay::Modes() const {
  std::vector<DisplayMode> modes;
  const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    // The picture is converted in software, so every size the screen offers
    // can show it at any of the accepted colour depths.
    if (SDL_GetDisplayMode(display, i, &m) == 0)
      for (std::int32_t depth : {8, 16, 24, 32}) modes.push_back({m.w, m.h, depth});
  }
  return modes;
}

std::string SdlDisplay::ToggleFullScreen(const DisplayOptions& options) {
  Finalize();
  if (fullScreen_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_ShowCursor(SDL_ENABLE);
    // Back from full screen the window has a sizeable border.
    SDL_SetWindowResizable(window_, SDL_TRUE);
    fullScreen_ = false;
  } else {
    // No qualifying mode: the display stays finalised until a toggle succeeds.
    if (!ChooseDisplayMode(Modes(), options)) return DisplayModeError(640, 480, options.BitCount);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
    fullScreen_ = true;
  }
  Initialize();
  return {};
}

Key KeyFromSdl(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_m: return Key::M;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_F9: return Key::F9;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_z: return Key::Z;
    case SDLK_x: return Key::X;
    case SDLK_h: return Key::H;
    case SDLK_j: return Key::J;
    case SDLK_k: return Key::K;
    case SDLK_l: return Key::L;
    default: return Key::Other;
  }
}

InputBits SdlKeyboardInput::Poll() {
  InputBits bits;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto any = [&](std::initializer_list<SDL_Scancode> codes) {
    for (SDL_Scancode c : codes)
      if (keys[c]) return true;
    return false;
  };
  bits[IsUp] = any({SDL_SCANCODE_K, SDL_SCANCODE_UP, SDL_SCANCODE_KP_8});
  bits[IsDown] = any({SDL_SCANCODE_J, SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2});
  bits[IsLeft] = any({SDL_SCANCODE_H, SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4});
  bits[IsRight] = any({SDL_SCANCODE_L, SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6});
  bits[Button(1)] = any({SDL_SCANCODE_Z, SDL_SCANCODE_SPACE});
  bits[Button(2)] = any({SDL_SCANCODE_X, SDL_SCANCODE_RETURN});
  bits[Button(9)] = any({SDL_SCANCODE_F2});
  return bits;
}

}  // namespace tl
