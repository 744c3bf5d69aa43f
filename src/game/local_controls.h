#pragma once
#include "game/player_command.h"

namespace tl {
struct Game;

// One path from every control to the rules: the presses of a command, from
// the frame tick's reading of the input or from a key (Space fires, M lays a
// mine), act here on the tank of the player's slot.
void ObeyPresses(Game& g, int slot, const PlayerCommand& c);

// The player's fire and mine. Each acts only on the own tank on the field, in
// a level in play, with the frame timer running; a press that cannot act
// lays, charges and counts nothing.
void FireOwnShot(Game& g, int slot);
void LayOwnMine(Game& g, int slot);

}  // namespace tl
