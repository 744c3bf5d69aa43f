#pragma once
#include <cstdint>
#include <string>

namespace tl {
struct GameState;

// Whether a level file is there: the name of a regular file, not a directory.
bool LevelFileExists(const std::string& path);

// How many level files level1, level2, ... lie in LevelsDir without a gap.
// Random order knows levels 1 to 100 only, so counting stops at 100.
std::int32_t CountLevelFiles(const GameState& s);

}  // namespace tl
