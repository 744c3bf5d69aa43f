#include "game/power_ups.h"

#include "game/game.h"

namespace tl {

void DropPowerUp(Game&) {}
void PickUpPowerUp(Game&, int, int) {}

}  // namespace tl
