#pragma once
// A game in the middle, passed to a player who joins it: the host takes a
// snapshot of the field as it stands, and the side that joined takes the
// field from it and plays at once.
#include "play/protocol.h"

namespace tl {
struct Game;
struct GameState;

// The host's game as it stands, for the player of the slot the host does
// not play; `paused` is whether the host's game is paused.
msg::Snapshot TakeSnapshot(const GameState& s, bool paused);

// The side that joined takes the host's field, screen and level, and its
// player starts afresh in the other slot: in a level or on its intro or
// results the host is told that this player is back in the game, and in a
// level in play the player's tank comes onto its start line at once. The
// host ignores a snapshot; so does a game without a session.
void JoinFromSnapshot(Game& g, const msg::Snapshot& m);

}  // namespace tl
