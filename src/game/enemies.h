#pragma once

namespace tl {
struct Game;
struct GameState;

// An enemy enters at SpawnPoints[point]; false when no slot or quota is left.
bool SpawnEnemy(Game& g, int point);
void EnemyStep(Game& g, int slot);
// The first enemies of a level: at entry points 0 and 1, and with more than
// two allowed on the field a third at point 2 and the entry timer for the
// waves to come.
void FirstEntries(Game& g);
bool AnyEnemyAlive(const GameState& s);
// The five-second entry timer.
void Timer1Timer(Game& g);

}  // namespace tl
