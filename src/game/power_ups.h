#pragma once

namespace tl {
struct Game;

void DropPowerUp(Game& g);
void PickUpPowerUp(Game& g, int index, int slot);

}  // namespace tl
