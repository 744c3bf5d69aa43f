#pragma once
#include "game/player_command.h"

namespace tl {
struct Game;

// One path from every control to the rules: the fire and mine of a player's
// command act here on the tank of the player's slot, whether the command is
// the tick's or a key's press told as it happened. While the player's tank is
// in play the presses are used up; otherwise they wait for it.
void ActOnPresses(Game& g, int slot, const PlayerCommand& c);
void ObeyPresses(Game& g, int slot, const PlayerCommand& c);

// The player's fire and mine. Each acts only on the own tank on the field, in
// a level in play, with the frame timer running; a press that cannot act
// lays, charges and counts nothing.
void FireOwnShot(Game& g, int slot);
void LayOwnMine(Game& g, int slot);

}  // namespace tl
