#pragma once
// The display's full-screen toggle (Alt+Enter), over what it needs of the
// window system, so that its logic runs without a screen.
#include <string>
#include <vector>

#include "media/machinery/display_modes.h"

namespace tl {

class ScreenModes {
 public:
  virtual ~ScreenModes() = default;
  virtual bool FullScreen() const = 0;
  // The modes the screen offers, in the order it lists them.
  virtual std::vector<DisplayMode> Modes() const = 0;
  virtual void EnterFullScreen(const DisplayMode& mode) = 0;
  // Back to the window, at the size it had before.
  virtual void LeaveFullScreen() = 0;
  virtual bool Initialize() = 0;
  virtual void Finalize() = 0;
  virtual bool Initialized() const = 0;
};

// Finalises the display, switches between window and full screen, and
// initialises it again. When no mode qualifies, the error text comes back and
// the display initialises again in its window: the game plays on there, and
// the next toggle tries again.
std::string ToggleFullScreen(ScreenModes& screen, const DisplayOptions& options);

}  // namespace tl
