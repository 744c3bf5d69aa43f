#pragma once
#include <cstdint>

namespace tl {
struct Game;

void NewGame(Game& g);
void LevelWon(Game& g);
std::int32_t NextLevelNumber(Game& g);
std::int32_t DrawRandomLevel(Game& g);
void RestartAtNextLevel(Game& g);

}  // namespace tl
