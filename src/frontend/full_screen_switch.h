#pragma once
#include <functional>

#include "frontend/main_form.h"
#include "media/machinery/full_screen.h"

namespace tl {

// Alt+Enter as the main window carries it out: the frame timer and the back
// surface stop while the display changes and go on once it is back. When no
// mode fits, the error box says so over the game, which then plays on in its
// window.
void SwitchFullScreen(MainForm& form, ScreenModes& screen, const std::function<void(bool ready)>& surfaceReady);

}  // namespace tl
