#pragma once

namespace tl {
struct Game;

// Each rule here is written once, for the player of a slot played on this
// side: this side's own player, and the second player at this computer.

// A player's own tank comes back as a fresh small tank on its start line,
// and the other side is told (either side).
void PutTankBack(Game& g, int slot);
// A player tank enters at (x, y), facing up (the deciding side only).
void PlacePlayerTank(Game& g, int slot, int x, int y);
// The player's tank has been destroyed: a life is lost; with the last one
// the player is out.
void LoseLocalTank(Game& g, int slot);
// The player's game ends: the home base fell, or in a game of one the last
// life went. Once no player here is left, the whole game here stops.
void PlayerOut(Game& g, int slot);
// The home base fell: every player here is out.
void HomeLost(Game& g);
// The start button of a player who is out: their score is offered to the
// table; a game of one goes back to the title, a game of two goes on with
// this player starting afresh.
void ContinueAfterOut(Game& g, int slot);
// Two players on this computer, both out: Enter offers each player a place
// in the table, the better score first, and the title screen follows.
void EndGameOfTwoHere(Game& g);

// The player of slot p is out of lives (this side's or the other side's);
// when both are, the game is over.
void MarkPlayerOut(Game& g, int p);
// The other side's player of slot p is out of lives (message 20): marked
// out, and their tank leaves the field here as it has on their side.
void OtherSideOut(Game& g, int p);
// The player of slot p plays again.
void MarkPlayerBack(Game& g, int p);

}  // namespace tl
