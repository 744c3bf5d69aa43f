#pragma once

#include <cstdint>

namespace tl {
struct Game;
struct GameState;
struct TTank;

// Who took a power-up: this side's own player, the other side's (told by
// message 9), or the second player on this computer, whose extra life is
// their own.
enum class PowerUpTaker { ThisSide, OtherSide, SecondPlayerHere };

// What a power-up does for the tank that took it. The other side applied its
// own pick-up in full; here its extra life and hover change nothing, and
// armour sets the tank's terrain to the power-up's kind, so the other
// player's tank never hovers on this side.
void ApplyPowerUp(GameState& s, std::uint8_t kind, TTank& t, PowerUpTaker taker);

void DropPowerUp(Game& g);
void PickUpPowerUp(Game& g, int index, int slot);

}  // namespace tl
