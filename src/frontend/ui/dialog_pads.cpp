/*
 * Turns game pad events into the dialogs' PadButton presses while a dialog is up. The constructor
 * opens each device SDL knows as a game controller, and the destructor closes them. `Take` opens
 * pads that arrive later, maps a button going down, and turns the left stick into one direction
 * press each time an axis newly leans out. The lean is tracked per joystick.
 */
#include "frontend/ui/dialog_pads.h"

namespace tl::ui {

std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return std::nullopt;
  }
}

// Hysteresis between half-way (16384) and a quarter (8192). At 12000, a stick that was leaning
// right stays at 1, and an upright one stays at 0, so a stick hovering near half-way does not fire
// repeatedly.
int Leaning(Sint16 value, int was) {
  constexpr int Out = 16384, Upright = 8192;
  if (value >= Out) return 1;
  if (value <= -Out) return -1;
  if (value > -Upright && value < Upright) return 0;
  return was;
}

DialogPads::DialogPads() {
  // The hint is saved before it is overridden, so the destructor can restore it, or reset it if it
  // was unset.
  if (const char* before = SDL_GetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS)) heardBefore_ = before;
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  for (int device = 0; device < SDL_NumJoysticks(); ++device) Open(device);
}

DialogPads::~DialogPads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
  if (heardBefore_) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, heardBefore_->c_str());
  else SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

void DialogPads::Open(int device) {
  if (!SDL_IsGameController(device)) return;
  // Opening a pad that is open already only counts one more holder of it.
  if (SDL_GameController* pad = SDL_GameControllerOpen(device)) open_.push_back(pad);
}

std::optional<PadButton> DialogPads::Take(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // The event gives a device index, but open pads are compared by instance id, so a pad that
      // is already open is not opened twice.
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
      for (SDL_GameController* pad : open_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return std::nullopt;
      Open(e.cdevice.which);
      return std::nullopt;
    }
    case SDL_CONTROLLERBUTTONDOWN: return PadButtonOf(e.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
      const bool across = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      // The map is keyed by the joystick's instance id, and an axis seen for the first time starts
      // upright at {0, 0}.
      auto& lean = leaning_[e.caxis.which];
      int& was = across ? lean.first : lean.second;
      const int now = Leaning(e.caxis.value, was);
      // A press fires only on a new nonzero lean. For example, going straight from 1 to −1 fires
      // Left, but holding at 1 fires nothing.
      const bool leansOut = now != 0 && now != was;
      was = now;
      if (!leansOut) return std::nullopt;
      if (across) return now < 0 ? PadButton::Left : PadButton::Right;
      return now < 0 ? PadButton::Up : PadButton::Down;
    }
    default: return std::nullopt;
  }
}

}  // namespace tl::ui
