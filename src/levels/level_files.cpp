/*
 * Looks for level files on disk: tests whether a path is a regular file, and counts the numbered
 * files from level 1 until the first gap or MaxRandomLevels.
 */
#include "levels/level_files.h"

#include <filesystem>

#include "game/game.h"

namespace tl {

bool LevelFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::int32_t CountLevelFiles(const GameState& s) {
  std::int32_t count = 0;
  while (count < MaxRandomLevels && LevelFileExists(LevelFileName(s, count + 1))) ++count;
  return count;
}

}  // namespace tl
