#pragma once
// A game pad for the tests: SDL's virtual joystick, known to SDL as a game
// controller by a mapping of its own, that presses the buttons of a script
// one after another. Each press waits until the events before it are taken
// and a dialog is waiting for more, so that a press meant for a box opened by
// the last one reaches that box. Should the script end and the dialog not,
// the pad asks the program to end, which closes any dialog.
#include <SDL.h>

#include <deque>
#include <string>
#include <variant>

namespace tl::ui::test {

// The left stick leaning one way, then upright again.
struct Lean {
  SDL_GameControllerAxis Axis;
  Sint16 Value;
};
using PadStep = std::variant<SDL_GameControllerButton, Lean>;

class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Attached() const { return pad_ != nullptr; }
  void Press(std::initializer_list<PadStep> steps) { script_.insert(script_.end(), steps); }
  // Before the press with this number (0 the first), the window with this
  // caption is saved as a PNG picture into $TL_DIALOG_SHOTS, where that is set.
  void ShotBefore(int press, std::string caption, std::string file);
  // Whether every press was made, and the dialogs ended by themselves.
  bool Finished() const { return script_.empty() && !gaveUp_; }

 private:
  static void Update(void* self) { static_cast<VirtualPad*>(self)->Step(); }
  void Step();
  void Release();
  void Shoot();

  int device_ = -1;
  SDL_GameController* pad_ = nullptr;
  std::deque<PadStep> script_;
  bool pressing_ = false, gaveUp_ = false;
  PadStep held_{SDL_CONTROLLER_BUTTON_A};
  int quiet_ = 0, pressed_ = 0;
  int shotPress_ = -1;
  std::string shotCaption_, shotFile_;
};

}  // namespace tl::ui::test
