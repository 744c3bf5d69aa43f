#pragma once

namespace tl {
struct Game;

void PlacePlayerTank(Game& g, int slot, int x, int y);
void LoseLocalTank(Game& g);
void PlayerOut(Game& g);
void ContinueAfterOut(Game& g);

}  // namespace tl
