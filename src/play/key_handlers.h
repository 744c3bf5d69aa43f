#pragma once
#include "media/keys.h"

namespace tl {
struct Game;

// The main window's key events; they reach the game before anything else in the window.
void FormKeyDown(Game& g, Key key, bool alt);
void FormKeyUp(Game& g, Key key);
void FormKeyPress(Game& g, char ch);

}  // namespace tl
