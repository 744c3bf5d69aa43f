#pragma once

namespace tl {
struct Game;

// The local player's fire and mine, whichever control asked for them: Space
// or button 1, M or button 3. Each acts only on the own tank on the field, in
// a level in play, with the frame timer running; a press that cannot act
// lays, charges and counts nothing.
void FireOwnShot(Game& g);
void LayOwnMine(Game& g);

}  // namespace tl
