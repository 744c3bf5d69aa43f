#pragma once

#include <cstdint>

namespace tl {
struct Game;
struct GameState;

// Who took a power-up: a player played here, or the other side's player
// (told by a message).
enum class PowerUpTaker { Here, OtherSide };

// What a power-up does for the tank of the slot that took it. The other side
// applied its own pick-up in full; here its extra life and hover change
// nothing, and armour sets the tank's terrain to the power-up's kind, so the
// other player's tank never hovers on this side.
void ApplyPowerUp(GameState& s, std::uint8_t kind, int slot, PowerUpTaker taker);

void DropPowerUp(Game& g);
void PickUpPowerUp(Game& g, int index, int slot);

}  // namespace tl
