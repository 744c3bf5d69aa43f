#pragma once
// Painting and erasing blocks on the field's grid: whole tiles on the 40-pixel
// grid, bricks on the 20-pixel one. A new block takes the place of whatever
// it covers, but never takes away a block it does not cover whole (a brick
// on stone would take the whole stone); the fixed places stay free, only
// brick and stone go in the home base's wall, and the map holds no more
// blocks than the game's table.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/fixed_places.h"
#include "levels/level_data.h"

namespace tl {

// The place a block of the kind takes for a point of the field: the tile
// under it, or for a brick the brick's place under it.
PlaceBox GridPlace(std::uint8_t kind, std::int32_t x, std::int32_t y);
// The grid a kind is painted on; the eraser works on the bricks' grid.
std::int32_t GridOf(std::uint8_t kind);

// The brick's places of the field that a set of places covers: what one
// drawing paints at once.
using BrickCells = std::bitset<std::size_t((FieldWidth / 20) * (FieldHeight / 20))>;
BrickCells CellsOf(const std::vector<PlaceBox>& places);

// Why a block of the kind may not go to the place; empty when it may. A
// block under the place may go only when the drawing paints all of it.
std::string PaintRefusal(const LevelData& level, std::uint8_t kind, const PlaceBox& place, const BrickCells& painted);
std::string PaintRefusal(const LevelData& level, std::uint8_t kind, const PlaceBox& place);

struct PaintOutcome {
  bool Changed = false;
  std::string Refused;  // why nothing was painted, when something was in the way
};

// Puts a block of the kind at the grid place, last in the block list, in
// place of every block it overlaps; `painted` is all the drawing paints.
PaintOutcome PaintPlace(LevelData& level, std::uint8_t kind, const PlaceBox& place, const BrickCells& painted);
// The same at the grid place under (x, y), on its own.
PaintOutcome PaintBlock(LevelData& level, std::uint8_t kind, std::int32_t x, std::int32_t y);

// Removes every block that covers any of the place; true when one was there.
bool ErasePlace(LevelData& level, const PlaceBox& place);
// The same for the brick's place under (x, y).
bool EraseBlocks(LevelData& level, std::int32_t x, std::int32_t y);

// Where a new level starts: the home base walled in brick and a few enemies.
LevelData NewLevel();

}  // namespace tl
