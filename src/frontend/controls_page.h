#pragma once
// The settings dialog's page of the players' keys: for each player the keys
// that steer, fire, lay a mine and start. A key is changed by choosing it and
// pressing the new one; a key another control has already, or one of the
// game's own, is refused and named. The window that draws it lives in
// frontend/ui.
#include <array>
#include <optional>
#include <string>

#include "frontend/dialog_input.h"
#include "media/machinery/key_places.h"

namespace tl {

// What the page asks of the dialog after a key or a press.
enum class PageStep { Stay, Back, Ok };

class ControlsPage {
 public:
  static constexpr std::array<const char*, ControlCount> ControlNames{"Up",   "Down", "Left", "Right",
                                                                     "Fire", "Mine", "Start"};
  // The places the focus goes, in tab order: every player's keys, player 1's
  // first, then the buttons.
  static constexpr int Cells = KeyPlayers * ControlCount;
  static constexpr int DefaultButton = Cells, BackButton = Cells + 1, OkButton = Cells + 2, Places = Cells + 3;
  static constexpr int Cell(int player, Control c) { return player * ControlCount + int(c); }
  static constexpr int PlayerOf(int cell) { return cell / ControlCount; }
  static constexpr Control ControlOf(int cell) { return Control(cell % ControlCount); }
  // "player 2's fire"
  static std::string Describe(int cell);

  explicit ControlsPage(KeyBindings keys = DefaultKeyBindings()) : Keys(keys) {}

  KeyBindings Keys;
  int Focus = 0;
  std::optional<int> Waiting;  // the key that waits to be pressed anew
  // What the page says under the keys: how to change one, what it waits
  // for, or why the key pressed was refused.
  std::string Note() const;

  // A key pressed while a key waits: it becomes the key, or is refused and
  // named (and the page waits on), or, Escape, the wait is given up. False
  // when nothing waits, and the key is the dialog's.
  bool TakeKey(KeyPlace place, const std::string& name);
  // The keyboard: Tab, Shift+Tab and the arrows move, Space and Enter choose.
  PageStep KeyDown(DialogKey key);
  // A pad: the d-pad moves, A chooses, B gives up a wait or goes back,
  // Start is OK.
  PageStep PadDown(PadButton button);
  // A click or a choice: a key waits for its new one; a button acts.
  PageStep Choose(int place);
  void Defaults();

 private:
  void Move(DialogKey key);
  std::string refusal_;
};

}  // namespace tl
