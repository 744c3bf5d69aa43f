#pragma once
// What the dialogs take from the player: keys of the keyboard, and presses of
// a game pad's buttons, each as the dialogs know them.

namespace tl {

enum class DialogKey { Tab, ShiftTab, Left, Right, Up, Down, Space, Enter, Other };

// A game pad in a dialog: the d-pad (or the stick) moves, A chooses, B goes
// back or cancels, X and Y are the letter picker's, Start goes on.
enum class PadButton { Up, Down, Left, Right, A, B, X, Y, Start };

}  // namespace tl
