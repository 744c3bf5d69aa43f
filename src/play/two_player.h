#pragma once
#include <string>

namespace tl {
struct Game;

// What the session layer tells the game about the other player.

// The session is open: this side is now one of two players, the host driving
// slot 0 and the side that joined slot 1.
void StartTwoPlayer(Game& g, bool host);
// Two players on this computer: one world, both tanks steered here. This
// side decides everything, as a host does, with player 1 in slot 0 and
// player 2 in slot 1; no session is opened and nothing is sent.
void StartTwoPlayersHere(Game& g);
// One player on this computer with the computer as player 2: the game of two
// players here, player 2's commands made by the partner (play/partner).
void StartPartnerHere(Game& g);
// The other player has joined this side's session.
void OtherPlayerJoined(Game& g, const std::string& name);
// The other player has left. The game goes on alone; the other tank stays
// where it was last reported, and stays in play.
void OtherPlayerLeft(Game& g, const std::string& name);
// The host left and the session made this side the host: from now on it
// decides (enemies, hits, power-ups, levels) and keeps its own slot.
void BecomeHost(Game& g);

}  // namespace tl
