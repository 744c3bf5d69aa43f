#pragma once
#include <cstdint>
#include <string>

namespace tl {
struct Game;

// Banks the level score, resets the level, then shows the results or reads the file.
void StartLevel(Game& g, const std::string& fileName, bool showResults);
// Clears everything that belongs to the previous level.
void ResetLevel(Game& g);
// Reads a level file into the level record and the block table; puts up the intro.
// A malformed number is shown in the error box, and the intro does not start.
void LoadLevel(Game& g, const std::string& fileName);
// Appends one block to the map.
void AddBlock(Game& g, std::uint8_t kind, std::int32_t left, std::int32_t top);

}  // namespace tl
