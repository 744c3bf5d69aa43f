#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "media/clock.h"
#include "media/display_modes.h"
#include "media/input.h"
#include "media/keys.h"
#include "media/message_box.h"
#include "media/palette.h"
#include "media/pixels.h"

namespace tl {

class SdlClock : public Clock {
 public:
  std::uint32_t Milliseconds() override { return SDL_GetTicks(); }
};

// The standard message and error boxes, over the given window.
class SdlMessageBoxes : public MessageBoxes {
 public:
  explicit SdlMessageBoxes(SDL_Window* parent = nullptr) : parent_(parent) {}
  void SetParent(SDL_Window* parent) { parent_ = parent; }
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  SDL_Window* parent_;
};

// The main window and the presentation of the 640 x 480 back surface:
// windowed at its natural size, or full screen scaled up without blur and
// with its aspect ratio kept.
class SdlDisplay {
 public:
  SdlDisplay() = default;
  ~SdlDisplay();
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Creates the (hidden) window; false with SDL's error when that fails.
  bool Create(const std::string& caption);
  void Show();
  SDL_Window* Window() const { return window_; }

  bool Initialized() const { return initialized_; }
  // Makes the window's surface ready for pictures (the display's surfaces).
  bool Initialize();
  void Finalize();
  void Present(const Picture& back);

  bool FullScreen() const { return fullScreen_; }
  bool Sizeable() const { return sizeable_; }
  // The palette an 8-bit full-screen mode shows the game in.
  void SetPalette(const std::array<Colour, 256>& palette) { palette_.SetPalette(palette); }
  bool Paletted() const { return fullScreen_ && modeBits_ == 8; }
  // Leaves or enters full screen; the error text when no mode qualifies.
  std::string ToggleFullScreen(const DisplayOptions& options);
  std::vector<DisplayMode> Modes() const;

 private:
  SDL_Window* window_ = nullptr;
  bool initialized_ = false;
  bool fullScreen_ = false;
  bool sizeable_ = false;
  std::int32_t modeBits_ = 32;
  PaletteMapper palette_;
  Picture paletted_;
};

// Maps SDL's key symbols onto the game's keys.
Key KeyFromSdl(SDL_Keycode sym);

// The keyboard's share of the input states, from the current keyboard state
// (up to three keys per state). The game window's focus is checked where the
// keyboard and the joystick are merged.
class SdlKeyboardInput : public InputSource {
 public:
  InputBits Poll() override;
};

}  // namespace tl
