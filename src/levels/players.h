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

// Two players on this computer. The second player's tank was destroyed: a
// life of theirs is lost, and with the last they are out and watch.
void LoseSecondTank(Game& g);
// The second player is out: no lives left, or the home base fell.
void SecondPlayerOut(Game& g);
// The second player's start button while they are out: their score is
// offered to the table, and they start again with a fresh one.
void SecondPlayerBack(Game& g);
// Enter once both are out: each player's score is offered to the table, the
// better first, and the title screen follows.
void EndGameOfTwoHere(Game& g);

// The player of slot p is out of lives (this side's or the other side's);
// when both are, the game is over.
void MarkPlayerOut(Game& g, int p);
// The player of slot p plays again.
void MarkPlayerBack(Game& g, int p);

}  // namespace tl
