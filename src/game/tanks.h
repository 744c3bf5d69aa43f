#pragma once

namespace tl {
struct Game;

// The full step: turn, edges, blocks, sand, power-ups, tanks, mines, and for an
// enemy the decision to fire. True when the tank moved.
bool StepTank(Game& g, int slot, int dir);

// The remote step along the tank's own direction; stops at obstacles, decides nothing.
bool RemoteStepTank(Game& g, int slot);

}  // namespace tl
