#include "levels/level_checker.h"

#include <algorithm>
#include <array>
#include <deque>

#include "levels/block_kinds.h"

namespace tl {

namespace {

std::string At(std::int32_t x, std::int32_t y) { return std::to_string(x) + ", " + std::to_string(y); }

PlaceBox BoxOf(const LevelBlock& b) {
  if (!KnownBlockKind(b.Kind)) return {b.X, b.Y, BrickSize, BrickSize};  // no size: marked as a brick's place
  return {b.X, b.Y, BlockKinds[b.Kind].Width, BlockKinds[b.Kind].Height};
}

// A block's edges may lie anywhere a file puts them, so the arithmetic is wide.
bool OnField(const PlaceBox& b) {
  return b.X >= 0 && b.Y >= 0 && std::int64_t(b.X) + b.Width <= FieldWidth &&
         std::int64_t(b.Y) + b.Height <= FieldHeight;
}

void CheckRecord(const LevelData& level, std::vector<LevelProblem>& out) {
  if (level.Name.empty()) out.push_back({"the level has no name", {}});
  if (level.Difficulty.empty()) out.push_back({"the level has no difficulty text", {}});
  bool anyEnemy = false;
  for (std::size_t k = 0; k < TankCountKeys.size(); ++k) {
    if (level.Tanks[k] < 0) out.push_back({std::string(TankCountKeys[k]) + " is below 0", {}});
    anyEnemy |= level.Tanks[k] > 0;
  }
  if (!anyEnemy) out.push_back({"no enemy ever enters, so the level can never be won", {}});
}

void CheckBlock(const LevelBlock& b, const std::vector<PlaceBox>& wall, std::vector<LevelProblem>& out) {
  const PlaceBox box = BoxOf(b);
  if (!KnownBlockKind(b.Kind)) {
    out.push_back({"a block of no kind (its WallType is not 1 to 6) takes one of the map's places", box});
    return;
  }
  const std::string kind = BlockKinds[b.Kind].Name;
  const std::int32_t grid = b.Kind == BlockBrick ? BrickSize : TileSize;
  if (!OnField(box))
    out.push_back({kind + " lies outside the field", box});
  else if (b.X % grid != 0 || b.Y % grid != 0)
    out.push_back({kind + " is off the " + std::to_string(grid) + "-pixel grid", box});
  for (const FixedPlace& place : FixedPlaces)
    if (BoxesOverlap(box, place.Box))
      out.push_back({kind + " on the " + place.Name + " at " + At(place.Box.X, place.Box.Y), box});
  if (b.Kind != BlockBrick && b.Kind != BlockStone &&
      std::any_of(wall.begin(), wall.end(), [&](const PlaceBox& cell) { return BoxesOverlap(box, cell); }))
    out.push_back({kind + " in the home base's wall, where only brick and stone belong", box});
}

// The blocks the game builds: the first 401 of the file.
std::size_t BuiltBlocks(const LevelData& level) { return std::min<std::size_t>(level.Blocks.size(), MaxBlocks); }

void CheckHomeWall(const LevelData& level, const std::vector<PlaceBox>& wall, std::vector<LevelProblem>& out) {
  for (const PlaceBox& cell : wall) {
    bool walled = false;
    for (std::size_t i = 0; i < BuiltBlocks(level) && !walled; ++i) {
      const LevelBlock& b = level.Blocks[i];
      walled = (b.Kind == BlockBrick || b.Kind == BlockStone) && BoxesOverlap(BoxOf(b), cell);
    }
    if (!walled) out.push_back({"the home base's wall is open here", cell});
  }
}

// The field in brick-sized cells; a tank covers two by two of them and moves
// a cell at a time. Blocks lie on this grid, so a tank that can pass between
// two cell positions can stand on both.
constexpr std::int32_t Columns = FieldWidth / BrickSize, Rows = FieldHeight / BrickSize;
using CellMap = std::array<bool, std::size_t(Columns * Rows)>;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Cells that stone, brick or water covers, even in part: what stops a tank on the ground.
CellMap StoppingCells(const LevelData& level) {
  CellMap stops{};
  for (std::size_t i = 0; i < BuiltBlocks(level); ++i) {
    const LevelBlock& b = level.Blocks[i];
    if (b.Kind != BlockStone && b.Kind != BlockBrick && b.Kind != BlockWater) continue;
    const PlaceBox box = BoxOf(b);
    const std::int64_t c0 = std::max<std::int64_t>(FloorDiv(box.X, BrickSize), 0);
    const std::int64_t c1 = std::min<std::int64_t>(FloorDiv(std::int64_t(box.X) + box.Width - 1, BrickSize), Columns - 1);
    const std::int64_t r0 = std::max<std::int64_t>(FloorDiv(box.Y, BrickSize), 0);
    const std::int64_t r1 = std::min<std::int64_t>(FloorDiv(std::int64_t(box.Y) + box.Height - 1, BrickSize), Rows - 1);
    for (std::int64_t r = r0; r <= r1; ++r)
      for (std::int64_t c = c0; c <= c1; ++c) stops[std::size_t(r * Columns + c)] = true;
  }
  return stops;
}

// Top-left cells a 40 x 40 tank on the ground can reach from its start.
CellMap Reachable(const CellMap& stops, const PlaceBox& start) {
  const auto free = [&](std::int32_t c, std::int32_t r) {
    if (c < 0 || r < 0 || c > Columns - 2 || r > Rows - 2) return false;
    for (std::int32_t dr = 0; dr < 2; ++dr)
      for (std::int32_t dc = 0; dc < 2; ++dc)
        if (stops[std::size_t((r + dr) * Columns + c + dc)]) return false;
    return true;
  };
  CellMap seen{};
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

void CheckWays(const LevelData& level, std::vector<LevelProblem>& out) {
  const CellMap stops = StoppingCells(level);
  const std::array<CellMap, 2> reach{Reachable(stops, FixedPlaces[FirstPlayerStart].Box),
                                     Reachable(stops, FixedPlaces[FirstPlayerStart + 1].Box)};
  for (std::size_t e = 0; e < EntryPointCount; ++e) {
    const PlaceBox& entry = FixedPlaces[e].Box;
    const std::size_t cell = std::size_t((entry.Y / BrickSize) * Columns + entry.X / BrickSize);
    const bool first = reach[0][cell], second = reach[1][cell];
    if (!first && !second)
      out.push_back({"no way on the ground from either player's start to this entry point", entry});
    else if (!first || !second)
      out.push_back({std::string("no way on the ground from the ") + FixedPlaces[first ? FirstPlayerStart + 1 : FirstPlayerStart].Name +
                         " to this entry point",
                     entry});
  }
}

}  // namespace

std::vector<LevelProblem> CheckLevel(const LevelData& level) {
  std::vector<LevelProblem> out;
  CheckRecord(level, out);
  const std::vector<PlaceBox> wall = HomeWallCells();
  for (const LevelBlock& b : level.Blocks) CheckBlock(b, wall, out);
  if (level.Blocks.size() > std::size_t(MaxBlocks))
    out.push_back({std::to_string(level.Blocks.size()) + " blocks: the map holds " + std::to_string(MaxBlocks) +
                       ", the game leaves out the rest from here",
                   BoxOf(level.Blocks[MaxBlocks])});
  CheckHomeWall(level, wall, out);
  CheckWays(level, out);
  return out;
}

std::string ProblemLine(const LevelProblem& problem) {
  if (!problem.Place) return problem.Text;
  return At(problem.Place->X, problem.Place->Y) + ": " + problem.Text;
}

}  // namespace tl
