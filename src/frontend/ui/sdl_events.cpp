/*
 * Sorts SDL events for the dialog windows: which window an event is for, whether a joystick or pad
 * was plugged in or pulled out, and which dialog key a key press stands for.
 */
#include "frontend/ui/sdl_events.h"

namespace tl::ui {

// Event types not listed here, such as SDL_QUIT or pad buttons, give 0, so comparing the result
// with a window's ID never matches them.
Uint32 EventWindow(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTEDITING: return e.edit.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    default: return 0;
  }
}

bool IsDeviceEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return true;
    default: return false;
  }
}

DialogKey DialogKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    // Either Shift key turns Tab into ShiftTab; other modifiers are ignored.
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? DialogKey::ShiftTab : DialogKey::Tab;
    case SDLK_LEFT: return DialogKey::Left;
    case SDLK_RIGHT: return DialogKey::Right;
    case SDLK_UP: return DialogKey::Up;
    case SDLK_DOWN: return DialogKey::Down;
    case SDLK_SPACE: return DialogKey::Space;
    // The main Return and the keypad's Enter both confirm.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return DialogKey::Enter;
    default: return DialogKey::Other;
  }
}

}  // namespace tl::ui
