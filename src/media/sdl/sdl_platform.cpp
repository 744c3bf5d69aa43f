#include "media/sdl/sdl_platform.h"

#include <algorithm>

#include "media/machinery/keyboard_map.h"
#include "media/sdl/desktop_hints.h"

namespace tl {

SdlDisplay::~SdlDisplay() {
  Finalize();
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlDisplay::Create(const std::string& caption, std::optional<PixelSize> stored) {
  const PixelSize size = StartWindowSize(UsableDesktop(), stored);
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.W, size.H,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window_) SDL_SetWindowMinimumSize(window_, SmallestWindow.W, SmallestWindow.H);
  return window_ != nullptr;
}

void SdlDisplay::Show() {
  if (window_) SDL_ShowWindow(window_);
}

PixelSize SdlDisplay::WindowedSize() const {
  if (!window_) return {};
  if (fullScreen_) return windowed_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

bool SdlDisplay::Sizeable() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE) != 0; }

bool SdlDisplay::Initialize() {
  if (!window_) return false;
  Finalize();
  // The picture goes straight to the window's own surface: no 3D pipeline is
  // needed for a software picture, which keeps the program light.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  initialized_ = SDL_GetWindowSurface(window_) != nullptr;
  whole_ = true;
  return initialized_;
}

void SdlDisplay::Finalize() { initialized_ = false; }

void SdlDisplay::Repaint() {
  whole_ = true;
  if (last_) Present(*last_, TileMask{});
}

void SdlDisplay::Present(const Picture& back, const TileMask& changed) {
  last_ = &back;
  if (!initialized_ || back.Width != PictureSize.W || back.Height != PictureSize.H) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const PixelSize size{screen->w, screen->h};
  if (screen != screen_ || size != screenSize_) {
    screen_ = screen;
    screenSize_ = size;
    place_ = FitPicture(size);
    scaler_.SetSizes(PictureSize, {place_.W, place_.H});
    whole_ = true;
  }
  const std::uint32_t format = screen->format->format;
  const bool direct = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !Paletted();
  if (whole_ || !direct) {
    const Picture* shown = &back;
    if (Paletted() && palette_.Ready()) {
      palette_.Apply(back, paletted_);
      shown = &paletted_;
    }
    PresentWhole(screen, *shown);
    whole_ = false;
    return;
  }
  if (changed.Empty()) return;
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
  const std::size_t pitch = std::size_t(screen->pitch) / 4;
  std::uint32_t* origin =
      static_cast<std::uint32_t*>(screen->pixels) + std::size_t(place_.Y) * pitch + std::size_t(place_.X);
  rects_.clear();
  changed.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    const PixelRect box = scaler_.ScreenBoxOf({x, y, w, h});
    scaler_.Paint(back.Pixels.data(), std::size_t(back.Width), box, origin, pitch);
    rects_.push_back({place_.X + box.X, place_.Y + box.Y, box.W, box.H});
  });
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
}

void SdlDisplay::PresentWhole(SDL_Surface* screen, const Picture& shown) {
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  const PixelRect all{0, 0, place_.W, place_.H};
  const std::uint32_t format = screen->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    const std::size_t pitch = std::size_t(screen->pitch) / 4;
    scaler_.Paint(shown.Pixels.data(), std::size_t(shown.Width), all,
                  static_cast<std::uint32_t*>(screen->pixels) + std::size_t(place_.Y) * pitch + std::size_t(place_.X),
                  pitch);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  } else {
    // A screen of another pixel format: scaled first, then converted by SDL.
    converted_.assign(std::size_t(place_.W) * std::size_t(place_.H), 0);
    scaler_.Paint(shown.Pixels.data(), std::size_t(shown.Width), all, converted_.data(), std::size_t(place_.W));
    if (SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(converted_.data(), place_.W, place_.H, 32,
                                                                  place_.W * 4, SDL_PIXELFORMAT_RGB888)) {
      SDL_Rect to{place_.X, place_.Y, place_.W, place_.H};
      SDL_BlitSurface(picture, nullptr, screen, &to);
      SDL_FreeSurface(picture);
    }
  }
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

void SdlDisplay::EnterFullScreen(const DisplayMode& mode) {
  windowed_ = WindowedSize();
  modeBits_ = mode.BitCount;
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(SDL_DISABLE);
  fullScreen_ = true;
}

void SdlDisplay::LeaveFullScreen() {
  // SDL puts the window back at the size and place it had.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_ShowCursor(SDL_ENABLE);
  SDL_SetWindowResizable(window_, SDL_TRUE);
  fullScreen_ = false;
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
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_LCTRL: return Key::LCtrl;
    case SDLK_LSHIFT: return Key::LShift;
    case SDLK_TAB: return Key::Tab;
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
  if (secondPlayer_) {
    return SecondKeyboardStates([&](Key k) {
      switch (k) {
        case Key::W: return down(SDLK_w);
        case Key::A: return down(SDLK_a);
        case Key::S: return down(SDLK_s);
        case Key::D: return down(SDLK_d);
        case Key::LCtrl: return keys[SDL_SCANCODE_LCTRL] != 0;
        case Key::LShift: return keys[SDL_SCANCODE_LSHIFT] != 0;
        case Key::Tab: return down(SDLK_TAB);
        default: return false;
      }
    });
  }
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
