#pragma once

namespace tl {
struct Game;

// An enemy enters at SpawnPoints[point]; false when no slot or quota is left.
bool SpawnEnemy(Game& g, int point);
void EnemyStep(Game& g, int slot);
// The five-second entry timer.
void Timer1Timer(Game& g);

}  // namespace tl
