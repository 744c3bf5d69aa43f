/*
 * Carries out a switch between full screen and windowed mode: drawing stops, the display mode
 * toggles, and drawing resumes only when a screen is up again.
 */
#include "frontend/full_screen_switch.h"

namespace tl {

void SwitchFullScreen(MainForm& form, ScreenModes& screen, const std::function<void(bool ready)>& surfaceReady) {
  form.DXDrawFinalize();
  surfaceReady(false);
  const std::string error = ToggleFullScreen(screen, form.DXDraw.Display);
  if (screen.Initialized()) {
    surfaceReady(true);
    form.DXDrawInitialize();
  }
  // The error is shown after drawing has resumed, so the box appears over the game in whatever
  // mode it now has.
  if (!error.empty()) form.G.Boxes.ShowError(error);
}

}  // namespace tl
