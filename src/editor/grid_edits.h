#pragma once
// Painting and erasing blocks on the field's grid: whole tiles on the 40-pixel
// grid, bricks on the 20-pixel one. A new block takes the place of whatever
// it covers; the fixed places stay free, only brick and stone go in the home
// base's wall, and the map holds no more blocks than the game's table.
#include <cstdint>
#include <string>

#include "levels/fixed_places.h"
#include "levels/level_data.h"

namespace tl {

// The place a block of the kind takes for a point of the field: the tile
// under it, or for a brick the brick's place under it.
PlaceBox GridPlace(std::uint8_t kind, std::int32_t x, std::int32_t y);

// Why a block of the kind may not go to the place; empty when it may.
std::string PaintRefusal(const LevelData& level, std::uint8_t kind, const PlaceBox& place);

struct PaintOutcome {
  bool Changed = false;
  std::string Refused;  // why nothing was painted, when something was in the way
};

// Puts a block of the kind at the grid place under (x, y), last in the block
// list, in place of every block it overlaps.
PaintOutcome PaintBlock(LevelData& level, std::uint8_t kind, std::int32_t x, std::int32_t y);

// Removes every block that covers any of the brick's place under (x, y); true
// when one was there.
bool EraseBlocks(LevelData& level, std::int32_t x, std::int32_t y);

// Where a new level starts: the home base walled in brick and a few enemies.
LevelData NewLevel();

}  // namespace tl
