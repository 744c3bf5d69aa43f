#include "game/tanks.h"

#include "game/game.h"

namespace tl {

bool StepTank(Game&, int, int) { return false; }
bool RemoteStepTank(Game&, int) { return false; }

}  // namespace tl
