/*
 * Toggles the display between window and full screen, finalising it first and initialising it
 * again afterwards, whether or not a mode was found.
 */
#include "media/machinery/full_screen.h"

namespace tl {

std::string ToggleFullScreen(ScreenModes& screen, const DisplayOptions& options) {
  screen.Finalize();
  std::string error;
  if (screen.FullScreen()) {
    screen.LeaveFullScreen();
  } else if (const auto mode = ChooseDisplayMode(screen.Modes(), options)) {
    screen.EnterFullScreen(*mode);
  } else {
    error = DisplayModeError(640, 480, options.BitCount);
  }
  screen.Initialize();
  return error;
}

}  // namespace tl
