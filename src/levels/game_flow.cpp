#include "levels/game_flow.h"

#include "game/game.h"
#include "levels/level_loader.h"

namespace tl {

void NewGame(Game& g) {
  g.S.TotalScore = 0;
  g.S.LevelScore = 0;
  g.S.Lives = 3;
  g.S.ShowResults = g.S.Playing = g.S.GameOver = false;
  StartLevel(g, LevelFileName(g.S, g.S.LevelNumber), false);
}

void LevelWon(Game&) {}
std::int32_t NextLevelNumber(Game& g) { return g.S.LevelNumber + 1; }
std::int32_t DrawRandomLevel(Game&) { return 1; }
void RestartAtNextLevel(Game&) {}

}  // namespace tl
