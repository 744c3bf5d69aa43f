#include "levels/players.h"

#include "game/game.h"

namespace tl {

void PlacePlayerTank(Game&, int, int, int) {}
void LoseLocalTank(Game&) {}
void PlayerOut(Game&) {}
void ContinueAfterOut(Game&) {}

}  // namespace tl
