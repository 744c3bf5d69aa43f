#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "media/clock.h"
#include "media/machinery/display_modes.h"
#include "media/machinery/full_screen.h"
#include "media/input.h"
#include "media/keys.h"
#include "media/machinery/key_places.h"
#include "media/message_box.h"
#include "media/machinery/palette.h"
#include "media/machinery/picture_scaler.h"
#include "media/machinery/pixels.h"
#include "media/machinery/tile_mask.h"
#include "media/machinery/window_fit.h"

namespace tl {

class SdlClock : public Clock {
 public:
  std::uint32_t Milliseconds() override { return SDL_GetTicks(); }
};

// The main window and the presentation of the 640 x 480 back surface. The
// window opens as large as the desktop allows (see StartWindowSize), or at
// the size it had last time, and can be resized freely; in the window and
// in full screen alike the picture keeps its aspect, with black bars.
class SdlDisplay : public ScreenModes {
 public:
  SdlDisplay() = default;
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Creates the (hidden) window at the stored size where it still fits the
  // desktop; false with SDL's error when that fails.
  bool Create(const std::string& caption, std::optional<PixelSize> stored = std::nullopt);
  void Show();
  SDL_Window* Window() const { return window_; }
  // The window's size as it is, or as it was before full screen: the size to keep for the next start.
  PixelSize WindowedSize() const;

  bool Initialized() const override { return initialized_; }
  // Makes the window's surface ready for pictures (the display's surfaces).
  bool Initialize() override;
  void Finalize() override;
  // Shows the picture; only the tiles marked changed are sent, unless the
  // window's surface is new.
  void Present(const Picture& back, const TileMask& changed);
  // Shows the last picture again in whole, after the window was uncovered or resized.
  void Repaint();

  bool FullScreen() const override { return fullScreen_; }
  bool Sizeable() const;
  // The palette an 8-bit full-screen mode shows the game in.
  void SetPalette(const std::array<Colour, 256>& palette) { palette_.SetPalette(palette); }
  bool Paletted() const { return fullScreen_ && modeBits_ == 8; }
  // Leaves or enters full screen; the error text when no mode qualifies.
  std::string ToggleFullScreen(const DisplayOptions& options) { return tl::ToggleFullScreen(*this, options); }
  std::vector<DisplayMode> Modes() const override;
  void EnterFullScreen(const DisplayMode& mode) override;
  void LeaveFullScreen() override;

 private:
  void PresentWhole(SDL_Surface* screen, const Picture& shown);

  SDL_Window* window_ = nullptr;
  bool initialized_ = false;
  bool fullScreen_ = false;
  std::int32_t modeBits_ = 32;
  PixelSize windowed_;  // the window's size before full screen
  PaletteMapper palette_;
  Picture paletted_;
  PictureScaler scaler_;
  const Picture* last_ = nullptr;
  // The window surface the bars were painted on, and where the picture sits on it.
  SDL_Surface* screen_ = nullptr;
  PixelSize screenSize_;
  PixelRect place_;
  bool whole_ = true;  // the next picture is sent in whole
  std::vector<std::uint32_t> converted_;  // for a screen of another pixel format
  std::vector<SDL_Rect> rects_;
};

// The keyboard's share of one player's input states, from the current
// keyboard state, by the keys' places. The game window's focus is checked
// where the keyboard and the joystick are merged.
// With two players on one computer the second player's keyboard is a second
// such source, of their keys only.
class SdlKeyboardInput : public InputSource {
 public:
  explicit SdlKeyboardInput(bool secondPlayer = false) : player_(secondPlayer ? 1 : 0) {}
  void UsePlaces(const KeyPlaces& places) { places_ = places; }
  InputBits Poll() override;

 private:
  int player_;
  KeyPlaces places_;
};

}  // namespace tl
