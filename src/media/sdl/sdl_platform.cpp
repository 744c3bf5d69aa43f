/*
 * Runs the main window and shows the back picture on the window's own surface. Create sizes the
 * hidden window, Initialize readies its surface, and each Present scales the picture into the box
 * FitPicture gives, sending only changed tiles unless a new surface, a size change or the pixel
 * format forces a whole repaint. Full-screen entry and exit keep the windowed size, Modes lists
 * each screen size at four depths, and the keyboard source reads SDL's key state by scancode.
 */
#include "media/sdl/sdl_platform.h"

#include <algorithm>

#include "media/sdl/desktop_hints.h"

namespace tl {

SdlDisplay::~SdlDisplay() {
  Finalize();
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlDisplay::Create(const std::string& caption, std::optional<PixelSize> stored) {
  // UsableDesktop is 0 x 0 when SDL cannot tell the usable area.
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
  // In full screen the window has the screen's size, so the size saved on entry is given instead.
  if (fullScreen_) return windowed_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

bool SdlDisplay::Sizeable() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE) != 0; }

bool SdlDisplay::Initialize() {
  if (!window_) return false;
  // Safe to call again: the old state is dropped first, and whole_ makes the next picture go out
  // complete.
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
  // Kept even when nothing is shown, so Repaint can draw it again; the picture must stay alive
  // until the next Present.
  last_ = &back;
  // Before Initialize, or for a picture of another size, nothing is shown.
  if (!initialized_ || back.Width != PictureSize.W || back.Height != PictureSize.H) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  const PixelSize size{screen->w, screen->h};
  // SDL may give a new surface after a resize; the box and scaler are then recomputed and the bars
  // must be painted again, so the whole picture goes out.
  if (screen != screen_ || size != screenSize_) {
    screen_ = screen;
    screenSize_ = size;
    place_ = FitPicture(size);
    scaler_.SetSizes(PictureSize, {place_.W, place_.H});
    whole_ = true;
  }
  const std::uint32_t format = screen->format->format;
  // Tiles are painted straight in only on a 32-bit xRGB surface without a palette; any other
  // surface takes PresentWhole every frame.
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
  // pitch is in bytes; divided by 4 it counts 32-bit pixels, and origin is the picture box's
  // top-left pixel.
  const std::size_t pitch = std::size_t(screen->pitch) / 4;
  std::uint32_t* origin =
      static_cast<std::uint32_t*>(screen->pixels) + std::size_t(place_.Y) * pitch + std::size_t(place_.X);
  rects_.clear();
  changed.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    // Each run of changed tiles, in picture pixels, becomes the box it covers in the scaled
    // picture; rects_ collects those boxes moved into the window so only they are sent.
    const PixelRect box = scaler_.ScreenBoxOf({x, y, w, h});
    scaler_.Paint(back.Pixels.data(), std::size_t(back.Width), box, origin, pitch);
    rects_.push_back({place_.X + box.X, place_.Y + box.Y, box.W, box.H});
  });
  if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
}

void SdlDisplay::PresentWhole(SDL_Surface* screen, const Picture& shown) {
  // The black fill paints the bars around the picture box.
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
  // A window on no known display (a negative index) falls back to display 0.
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
  // Saved before full screen, while WindowedSize still reads the window itself.
  windowed_ = WindowedSize();
  modeBits_ = mode.BitCount;
  // Desktop full screen keeps the desktop's mode; of the chosen mode only its depth is kept, which
  // decides whether Paletted holds.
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

// The places are SDL's scancodes.
static_assert(place::A == SDL_SCANCODE_A && place::D == SDL_SCANCODE_D && place::H == SDL_SCANCODE_H &&
              place::J == SDL_SCANCODE_J && place::K == SDL_SCANCODE_K && place::L == SDL_SCANCODE_L &&
              place::M == SDL_SCANCODE_M && place::S == SDL_SCANCODE_S && place::W == SDL_SCANCODE_W &&
              place::X == SDL_SCANCODE_X && place::Z == SDL_SCANCODE_Z);
static_assert(place::Enter == SDL_SCANCODE_RETURN && place::Escape == SDL_SCANCODE_ESCAPE &&
              place::Tab == SDL_SCANCODE_TAB && place::Space == SDL_SCANCODE_SPACE);
static_assert(place::F1 == SDL_SCANCODE_F1 && place::F2 == SDL_SCANCODE_F2 && place::F5 == SDL_SCANCODE_F5 &&
              place::F9 == SDL_SCANCODE_F9 && place::F12 == SDL_SCANCODE_F12 && place::F13 == SDL_SCANCODE_F13 &&
              place::F24 == SDL_SCANCODE_F24 && place::Pause == SDL_SCANCODE_PAUSE);
static_assert(place::Right == SDL_SCANCODE_RIGHT && place::Left == SDL_SCANCODE_LEFT &&
              place::Down == SDL_SCANCODE_DOWN && place::Up == SDL_SCANCODE_UP);
static_assert(place::KeypadEnter == SDL_SCANCODE_KP_ENTER && place::Keypad2 == SDL_SCANCODE_KP_2 &&
              place::Keypad4 == SDL_SCANCODE_KP_4 && place::Keypad6 == SDL_SCANCODE_KP_6 &&
              place::Keypad8 == SDL_SCANCODE_KP_8);
static_assert(place::LeftCtrl == SDL_SCANCODE_LCTRL && place::LeftShift == SDL_SCANCODE_LSHIFT &&
              place::LeftAlt == SDL_SCANCODE_LALT && place::RightAlt == SDL_SCANCODE_RALT);
// With as many places as SDL scancodes, SDL's key-state array indexes places one to one.
static_assert(KeyPlaceCount == SDL_NUM_SCANCODES);

InputBits SdlKeyboardInput::Poll() {
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  // count bounds SDL's key-state array, which SDL owns and updates as events are pumped.
  return StatesOfHeldKeys(keys, count, places_, player_);
}

}  // namespace tl
