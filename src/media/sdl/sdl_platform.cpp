#include "media/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>

#include "media/keyboard_map.h"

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
  // The picture goes straight to the window's own surface: no 3D pipeline is
  // needed for a 640 x 480 software picture, which keeps the program light.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  initialized_ = SDL_GetWindowSurface(window_) != nullptr;
  return initialized_;
}

void SdlDisplay::Finalize() { initialized_ = false; }

void SdlDisplay::Present(const Picture& back) {
  if (!initialized_ || back.Width != 640 || back.Height != 480) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const Picture* shown = &back;
  if (Paletted() && palette_.Ready()) {
    palette_.Apply(back, paletted_);
    shown = &paletted_;
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(shown->Pixels.data()), 640, 480, 32,
                                                            640 * 4, SDL_PIXELFORMAT_RGB888);
  if (!picture) return;
  SDL_Rect to{0, 0, 640, 480};
  if (screen->w != 640 || screen->h != 480) {
    // Scaled up by whole pixels where the screen allows, never blurred, with
    // the aspect ratio kept and black bars around.
    const double scale = std::min(screen->w / 640.0, screen->h / 480.0);
    const double whole = scale >= 1.0 ? std::floor(scale) : scale;
    to.w = static_cast<int>(640 * whole);
    to.h = static_cast<int>(480 * whole);
    to.x = (screen->w - to.w) / 2;
    to.y = (screen->h - to.h) / 2;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_BlitScaled(picture, nullptr, screen, &to);
  } else {
    SDL_BlitSurface(picture, nullptr, screen, &to);
  }
  SDL_FreeSurface(picture);
  SDL_UpdateWindowSurface(window_);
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
    sizeable_ = true;
    fullScreen_ = false;
  } else {
    // No qualifying mode: the display stays finalised until a toggle succeeds.
    const auto mode = ChooseDisplayMode(Modes(), options);
    if (!mode) return DisplayModeError(640, 480, options.BitCount);
    modeBits_ = mode->BitCount;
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
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Keys are looked up by what they are labelled in the keyboard layout, not
  // by where they sit: Z fires wherever the layout puts it.
  const auto down = [&](SDL_Keycode sym) {
    const SDL_Scancode code = SDL_GetScancodeFromKey(sym);
    return code != SDL_SCANCODE_UNKNOWN && keys[code] != 0;
  };
  InputBits bits = KeyboardStates([&](Key k) {
    switch (k) {
      case Key::Up: return down(SDLK_UP);
      case Key::Down: return down(SDLK_DOWN);
      case Key::Left: return down(SDLK_LEFT);
      case Key::Right: return down(SDLK_RIGHT);
      case Key::K: return down(SDLK_k);
      case Key::J: return down(SDLK_j);
      case Key::H: return down(SDLK_h);
      case Key::L: return down(SDLK_l);
      case Key::Z: return down(SDLK_z);
      case Key::X: return down(SDLK_x);
      case Key::Space: return down(SDLK_SPACE);
      case Key::Enter: return down(SDLK_RETURN) || down(SDLK_KP_ENTER);
      case Key::F2: return down(SDLK_F2);
      default: return false;
    }
  });
  // The numeric pad's arrows, the third key of each direction.
  if (keys[SDL_SCANCODE_KP_8]) bits.set(IsUp);
  if (keys[SDL_SCANCODE_KP_2]) bits.set(IsDown);
  if (keys[SDL_SCANCODE_KP_4]) bits.set(IsLeft);
  if (keys[SDL_SCANCODE_KP_6]) bits.set(IsRight);
  return bits;
}

}  // namespace tl
