#pragma once

namespace tl {
struct Game;

// A player tank enters at (x, y), facing up (the deciding side only).
void PlacePlayerTank(Game& g, int slot, int x, int y);
// The local player's tank has been destroyed: a life is lost.
void LoseLocalTank(Game& g);
// The local player's game ends: no lives left, or the home base destroyed.
void PlayerOut(Game& g);
// Enter after going out: back to the title, or in a two-player game a fresh start.
void ContinueAfterOut(Game& g);

// The player of slot p is out of lives (this side's or the other side's);
// when both are, the game is over.
void MarkPlayerOut(Game& g, int p);
// The player of slot p plays again.
void MarkPlayerBack(Game& g, int p);

}  // namespace tl
