#pragma once
#include <SDL.h>

#include <string>

#include "media/machinery/input_axes.h"
#include "media/keys.h"
#include "media/sdl/sdl_platform.h"

namespace tl {

// The first joystick of the system. A pad that SDL knows as a game controller
// is read through its standard layout, so it needs no configuration; any
// other joystick gives its X and Y axes and buttons 1 to 32. Joysticks may be
// plugged in and pulled out while the game runs.
class SdlJoystickInput : public InputSource {
 public:
  SdlJoystickInput() = default;
  ~SdlJoystickInput();
  SdlJoystickInput(const SdlJoystickInput&) = delete;
  SdlJoystickInput& operator=(const SdlJoystickInput&) = delete;

  // Opens the first joystick if none is open yet, passing over the one the
  // other player's joystick holds.
  void OpenFirst();
  // With two players on one computer each has a joystick of their own.
  void Avoid(const SdlJoystickInput& other) { other_ = &other; }
  // Takes a device-added or device-removed event; true when it was one. A
  // button's press is noted too, so that a tap between two readings is seen
  // by the next one.
  bool HandleDeviceEvent(const SDL_Event& e);
  bool Connected() const { return joystick_ != nullptr || pad_ != nullptr; }
  bool IsGameController() const { return pad_ != nullptr; }
  InputBits Poll() override;

 private:
  void Close();

  void NoteButtonDown(const SDL_Event& e);
  InputBits Held();

  SDL_GameController* pad_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
  InputBits tapped_;  // buttons pressed since the last reading
  const SdlJoystickInput* other_ = nullptr;
};

// The input component's source: keyboard and joystick merged, nothing at all
// while the game window is not the active, foreground window.
// With two players on one computer the second player has a second source:
// their keys, and the joystick after the first player's.
class SdlInput : public InputSource {
 public:
  explicit SdlInput(SDL_Window* window, bool secondPlayer = false);
  // Each of the two takes a joystick the other does not hold.
  void PairWith(SdlInput& other) {
    joystick_.Avoid(other.joystick_);
    other.joystick_.Avoid(joystick_);
  }
  bool HandleDeviceEvent(const SDL_Event& e) { return joystick_.HandleDeviceEvent(e); }
  // The players' keys, as the settings chose them.
  void UsePlaces(const KeyPlaces& places) { keyboard_.UsePlaces(places); }
  SdlJoystickInput& Joystick() { return joystick_; }
  InputBits Poll() override { return merged_.Poll(); }

 private:
  SDL_Window* window_;
  SdlKeyboardInput keyboard_;
  SdlJoystickInput joystick_;
  MergedInput merged_;
};

// A key or character event meant for the game window, as its handlers take it.
struct WindowKeyEvent {
  enum Kind { None, Down, Up, Text };
  Kind Type = None;
  Key Code = Key::Other;
  bool Alt = false;
  std::string Typed;
};

// Sorts out the events the game window's key handlers see: key-down, key-up
// and typed text of that window only, and one key-down per press (the
// keyboard's auto-repeat does not fire or pause again). A key event names
// the game's key at the key's place; typed text is the letters as typed.
// With two people playing at this computer a key of player 2's is theirs
// alone: the text its key-down types (and its repeats type) is dropped.
class GameWindowKeys {
 public:
  explicit GameWindowKeys(Uint32 gameWindowId) : window_(gameWindowId) {}
  void UsePlaces(const KeyPlaces& places) { places_ = places; }
  WindowKeyEvent Take(const SDL_Event& e, bool secondPlayerHere);

 private:
  Uint32 window_;
  KeyPlaces places_;
  bool dropText_ = false;  // the text that comes next is a player 2 key's
};

}  // namespace tl
