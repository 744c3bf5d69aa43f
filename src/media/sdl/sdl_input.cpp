/*
 * Turns SDL devices and events into the game's input bits and key events. SdlJoystickInput keeps
 * one device open, opens another when it is pulled out, and ORs presses noted from events with
 * what is held at each Poll. SdlInput merges keyboard and joystick behind a focus check, and
 * GameWindowKeys filters the window's key and text events.
 */
#include "media/sdl/sdl_input.h"

#include <algorithm>
#include <utility>

namespace tl {

SdlJoystickInput::~SdlJoystickInput() { Close(); }

void SdlJoystickInput::Close() {
  // A game controller owns its joystick, so only the controller is closed when both are set.
  if (pad_) SDL_GameControllerClose(pad_);
  else if (joystick_) SDL_JoystickClose(joystick_);
  pad_ = nullptr;
  joystick_ = nullptr;
  id_ = -1;
  tapped_.reset();
}

void SdlJoystickInput::OpenFirst() {
  if (Connected()) return;
  int device = 0;
  const int count = SDL_NumJoysticks();
  // Passes over device 0 only when the other player's open joystick is on it: with the other
  // player on device 0 this opens device 1, otherwise device 0.
  while (device < count && other_ && other_->Connected() && SDL_JoystickGetDeviceInstanceID(device) == other_->id_)
    ++device;
  if (device >= count) return;
  if (SDL_IsGameController(device)) {
    pad_ = SDL_GameControllerOpen(device);
    if (pad_) joystick_ = SDL_GameControllerGetJoystick(pad_);
  } else {
    joystick_ = SDL_JoystickOpen(device);
  }
  // Events name devices by this instance id, not by device index; a failed open resets everything.
  if (joystick_) id_ = SDL_JoystickInstanceID(joystick_);
  else Close();
}

void SdlJoystickInput::NoteButtonDown(const SDL_Event& e) {
  // Raw button b is stored as Button(b + 1), so button 0 becomes button 1; numbers 32 and up are
  // not noted.
  if (e.type == SDL_JOYBUTTONDOWN && !pad_ && joystick_ && e.jbutton.which == id_ && e.jbutton.button < 32)
    tapped_.set(std::size_t(Button(e.jbutton.button + 1)));
  if (e.type == SDL_CONTROLLERBUTTONDOWN && pad_ && e.cbutton.which == id_) {
    PadReading p;
    p.South = e.cbutton.button == SDL_CONTROLLER_BUTTON_A;
    p.West = e.cbutton.button == SDL_CONTROLLER_BUTTON_X;
    p.Start = e.cbutton.button == SDL_CONTROLLER_BUTTON_START;
    // Only the press of A, X or Start is noted; the reading holds that button alone.
    tapped_ |= PadStates(p);
  }
}

bool SdlJoystickInput::HandleDeviceEvent(const SDL_Event& e) {
  NoteButtonDown(e);
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      OpenFirst();
      return true;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      const SDL_JoystickID gone = e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which;
      // Only the removal of the open device matters; another free device then takes its place.
      if (Connected() && gone == id_) {
        Close();
        OpenFirst();
      }
      return true;
    }
    default:
      return false;
  }
}

// Taps are cleared as they are read, so a press and release between two polls shows once.
InputBits SdlJoystickInput::Poll() { return std::exchange(tapped_, {}) | Held(); }

InputBits SdlJoystickInput::Held() {
  if (pad_) {
    PadReading p;
    p.LeftX = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
    p.LeftY = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY);
    const auto down = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad_, b) != 0; };
    p.DpadUp = down(SDL_CONTROLLER_BUTTON_DPAD_UP);
    p.DpadDown = down(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    p.DpadLeft = down(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    p.DpadRight = down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    p.South = down(SDL_CONTROLLER_BUTTON_A);
    p.West = down(SDL_CONTROLLER_BUTTON_X);
    p.Start = down(SDL_CONTROLLER_BUTTON_START);
    return PadStates(p);
  }
  if (joystick_) {
    JoystickReading j;
    if (SDL_JoystickNumAxes(joystick_) > 0) j.X = SDL_JoystickGetAxis(joystick_, 0);
    if (SDL_JoystickNumAxes(joystick_) > 1) j.Y = SDL_JoystickGetAxis(joystick_, 1);
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), 32);
    for (int b = 0; b < buttons; ++b) j.Buttons[std::size_t(b)] = SDL_JoystickGetButton(joystick_, b) != 0;
    return JoystickStates(j);
  }
  return {};
}

SdlInput::SdlInput(SDL_Window* window, bool secondPlayer)
    : window_(window), keyboard_(secondPlayer), merged_(keyboard_, joystick_, [this] {
        return window_ != nullptr && SDL_GetKeyboardFocus() == window_ &&
               (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
      }) {}

WindowKeyEvent GameWindowKeys::Take(const SDL_Event& e, bool secondPlayerHere) {
  // A key's text follows its key-down at once, with nothing between them.
  const bool dropText = std::exchange(dropText_, false);
  WindowKeyEvent out;
  switch (e.type) {
    case SDL_KEYDOWN:
      if (e.key.windowID != window_) break;
      // Set before the repeat test, so the text of a repeat is dropped too.
      dropText_ = secondPlayerHere && places_.PlayerAt(e.key.keysym.scancode) == 1;
      if (e.key.repeat) break;
      out.Type = WindowKeyEvent::Down;
      out.Code = places_.At(e.key.keysym.scancode);
      out.Alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      break;
    case SDL_KEYUP:
      if (e.key.windowID != window_) break;
      out.Type = WindowKeyEvent::Up;
      out.Code = places_.At(e.key.keysym.scancode);
      out.Alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      break;
    case SDL_TEXTINPUT:
      if (e.text.windowID != window_ || dropText) break;
      out.Type = WindowKeyEvent::Text;
      out.Typed = e.text.text;
      break;
    default:
      break;
  }
  return out;
}

}  // namespace tl
