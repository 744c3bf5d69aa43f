/*
 * Turns a level's blocks into a grid of brick-sized cells that stop a tank, then floods outward
 * from a start box to find every top-left cell a two-by-two tank can reach. It then widens those
 * cells into all the cells the tank covers. StoppingCells feeds Reachable, and DrivenCells chains
 * the two. Every map shares the row-major index row * Columns + column.
 */
#include "levels/ground_ways.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "levels/block_kinds.h"

namespace tl {

namespace {

constexpr std::int32_t Columns = WayColumns, Rows = WayRows;

}  // namespace

CellMap StoppingCells(const LevelData& level) {
  CellMap stops{};
  // Blocks past MaxBlocks are never built by the game, so they stop nothing here.
  const std::size_t built = std::min<std::size_t>(level.Blocks.size(), MaxBlocks);
  for (std::size_t i = 0; i < built; ++i) {
    const LevelBlock& b = level.Blocks[i];
    // The kind test comes before the table lookup, so BlockKinds is only indexed for stone, brick
    // and water; forest, sand, bridge and kinds without a size stop nothing.
    if (b.Kind != BlockStone && b.Kind != BlockBrick && b.Kind != BlockWater) continue;
    const BlockKindInfo& kind = BlockKinds[b.Kind];
    ForEachCellUnder({b.X, b.Y, kind.Width, kind.Height}, [&](std::size_t cell) { stops[cell] = true; });
  }
  return stops;
}

CellMap Reachable(const CellMap& stops, const PlaceBox& start) {
  const auto free = [&](std::int32_t c, std::int32_t r) {
    // c and r are the tank's top-left cell, and the tank covers c..c+1 and r..r+1, so the last
    // column it can stand at is Columns - 2.
    if (c < 0 || r < 0 || c > Columns - 2 || r > Rows - 2) return false;
    for (std::int32_t dr = 0; dr < 2; ++dr)
      for (std::int32_t dc = 0; dc < 2; ++dc)
        if (stops[std::size_t((r + dr) * Columns + c + dc)]) return false;
    return true;
  };
  CellMap seen{};
  // Breadth-first flood from the start's cell; the first player's start at 200, 440 begins at
  // column 10, row 22. The start is marked seen as given.
  std::deque<std::pair<std::int32_t, std::int32_t>> todo{{start.X / BrickSize, start.Y / BrickSize}};
  seen[std::size_t(todo.front().second * Columns + todo.front().first)] = true;
  while (!todo.empty()) {
    const auto [c, r] = todo.front();
    todo.pop_front();
    for (const auto& [nc, nr] : {std::pair{c - 1, r}, std::pair{c + 1, r}, std::pair{c, r - 1}, std::pair{c, r + 1}}) {
      if (!free(nc, nr) || seen[std::size_t(nr * Columns + nc)]) continue;
      seen[std::size_t(nr * Columns + nc)] = true;
      todo.emplace_back(nc, nr);
    }
  }
  return seen;
}

CellMap DrivenCells(const LevelData& level, const PlaceBox& start) {
  const CellMap corners = Reachable(StoppingCells(level), start);
  CellMap driven{};
  // Each reachable top-left cell marks the four cells the tank covers there.
  for (std::int32_t r = 0; r + 1 < Rows; ++r)
    for (std::int32_t c = 0; c + 1 < Columns; ++c)
      if (corners[std::size_t(r * Columns + c)])
        for (std::int32_t dr = 0; dr < 2; ++dr)
          for (std::int32_t dc = 0; dc < 2; ++dc) driven[std::size_t((r + dr) * Columns + c + dc)] = true;
  return driven;
}

}  // namespace tl
