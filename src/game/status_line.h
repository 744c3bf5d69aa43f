#pragma once
// A line on the game window that says what the other side of a game over the
// network is doing, where its screen would otherwise leave the player
// guessing: a pause, a box on the other side's screen, a host yet to start.
#include <string>

namespace tl {
struct Game;
struct GameState;

// The line as it stands; empty when there is nothing to say (and always in a
// game of one, or of two at this computer).
std::string StatusLineText(const GameState& s);
// The same line written into `text`, whose room is kept.
void WriteStatusLine(const GameState& s, std::string& text);
// The line over the frame just painted.
void PaintStatusLine(Game& g);
// The line over the picture on the screen, shown at once: for while the
// frame loop is stopped.
void ShowStatusNow(Game& g);

}  // namespace tl
