#include "game/enemies.h"

#include "game/game.h"

namespace tl {

bool SpawnEnemy(Game&, int) { return false; }
void EnemyStep(Game&, int) {}
void Timer1Timer(Game& g) { g.Timer1.Stop(); }

}  // namespace tl
