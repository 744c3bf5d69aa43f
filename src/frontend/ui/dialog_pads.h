#pragma once
// The game pads while a dialog is up. Each pad SDL knows as a game controller
// is opened as one (the game may hold it too), so that its buttons and stick
// come as events in the standard layout, and closed again with the dialog.
// Meanwhile the pads are heard even where the window manager gave the
// keyboard to another window: a player with a pad alone is never stuck.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/dialog_input.h"

namespace tl::ui {

class DialogPads {
 public:
  DialogPads();
  ~DialogPads();
  DialogPads(const DialogPads&) = delete;
  DialogPads& operator=(const DialogPads&) = delete;

  // The press an event of a pad makes, if it makes one: a button going down,
  // or the left stick leaning out past half-way. A pad plugged in meanwhile
  // is opened.
  std::optional<PadButton> Take(const SDL_Event& e);
  // Whether any pad is plugged in.
  bool Any() const { return !open_.empty(); }

 private:
  void Open(int device);

  std::optional<std::string> heardBefore_;  // SDL's setting for pads in the background
  std::vector<SDL_GameController*> open_;
  // Which way each pad's stick leans on its two axes: -1, 0 or 1.
  std::map<SDL_JoystickID, std::pair<int, int>> leaning_;
};

// A press of a pad's button as the dialogs know it.
std::optional<PadButton> PadButtonOf(Uint8 button);
// Which way a stick's axis leans after a move to `value`, from `was`: out past
// half-way leans, back within a quarter is upright, between keeps what was.
int Leaning(Sint16 value, int was);

}  // namespace tl::ui
