#pragma once
// What the dialog windows read from SDL's events.
#include <SDL.h>

#include "frontend/dialog_input.h"

namespace tl::ui {

// The window an event is meant for; 0 for events of the whole program.
Uint32 EventWindow(const SDL_Event& e);
// A joystick or game pad plugged in or pulled out.
bool IsDeviceEvent(const SDL_Event& e);
// A key as the dialogs' keyboard handling knows it.
DialogKey DialogKeyOf(const SDL_Keysym& key);

}  // namespace tl::ui
