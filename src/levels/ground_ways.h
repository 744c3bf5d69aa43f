#pragma once
// Where a tank on the ground can drive on a level's map. The field is seen in
// brick-sized cells; a tank covers two by two of them and moves a cell at a
// time. Blocks lie on this grid, so a tank that can pass between two cell
// positions can stand on both. Stone, brick and water stop it, even where
// they cover a cell only in part; the game builds the first 401 blocks.
#include <algorithm>
#include <array>
#include <cstdint>

#include "levels/fixed_places.h"
#include "levels/level_data.h"

namespace tl {

inline constexpr std::int32_t WayColumns = FieldWidth / 20, WayRows = FieldHeight / 20;
using CellMap = std::array<bool, std::size_t(WayColumns * WayRows)>;

// a / b rounded down, for places left of and above the field too.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Calls f(cell) with the index of each cell the box covers, even in part;
// what lies off the field covers none.
template <class F>
void ForEachCellUnder(const PlaceBox& box, F&& f) {
  if (box.Width <= 0 || box.Height <= 0) return;
  const std::int64_t c0 = std::max<std::int64_t>(FloorDiv(box.X, 20), 0);
  const std::int64_t c1 = std::min<std::int64_t>(FloorDiv(std::int64_t(box.X) + box.Width - 1, 20), WayColumns - 1);
  const std::int64_t r0 = std::max<std::int64_t>(FloorDiv(box.Y, 20), 0);
  const std::int64_t r1 = std::min<std::int64_t>(FloorDiv(std::int64_t(box.Y) + box.Height - 1, 20), WayRows - 1);
  for (std::int64_t r = r0; r <= r1; ++r)
    for (std::int64_t c = c0; c <= c1; ++c) f(std::size_t(r * WayColumns + c));
}

// Whether all of the box lies on the field. A block's edges may lie anywhere
// a file puts them, so the arithmetic is wide.
constexpr bool BoxOnField(const PlaceBox& b) {
  return b.X >= 0 && b.Y >= 0 && std::int64_t(b.X) + b.Width <= FieldWidth && std::int64_t(b.Y) + b.Height <= FieldHeight;
}

// Cells that stop a tank on the ground.
CellMap StoppingCells(const LevelData& level);

// Top-left cells a 40 x 40 tank on the ground can reach from its start.
CellMap Reachable(const CellMap& stops, const PlaceBox& start);

// Every cell such a tank covers on its ways from the start.
CellMap DrivenCells(const LevelData& level, const PlaceBox& start);

}  // namespace tl
