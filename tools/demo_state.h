#pragma once
#include <array>

#include "game/game_state.h"

namespace tl::demo {

// A play frame that shows nearly everything at once: every block kind (stone
// at each strength), small, large and Bauta tanks in all four directions, small tanks with their
// overlays and power-up markers, shots of all three rows, mines, power-ups and
// the HUD values.
void ShowcaseState(GameState& s);
// Fast and smart tanks in every direction and small tanks with markers, to paint over the showcase.
std::array<TTank, TankSlots> ShowcaseExtraTanks();
// The two power-up kinds the showcase's six slots leave out.
std::array<TPowerUp, PowerUpSlots> ShowcaseExtraPowerUps();

// The heaviest frame the rules allow: 401 blocks, 12 tanks, 12 shots, 6 power-ups.
void WorstCaseState(GameState& s);

// A won level's tally.
void ResultsState(GameState& s, bool twoPlayer);

}  // namespace tl::demo
