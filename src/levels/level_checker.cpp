/*
 * Collects the problems of a LevelData into one vector, in a fixed order. CheckRecord looks at the
 * texts and the enemy counts. CheckBlock then tests each block against the grid, the field, the
 * fixed places and the home wall. After that come the block count, CheckHomeWall over the built
 * blocks, and CheckWays over the flood maps of ground_ways. BoxOf gives every block a box, so even
 * a block of no kind can be placed and reported.
 */
#include "levels/level_checker.h"

#include <algorithm>
#include <array>

#include "levels/block_kinds.h"
#include "levels/ground_ways.h"

namespace tl {

namespace {

std::string At(std::int32_t x, std::int32_t y) { return std::to_string(x) + ", " + std::to_string(y); }

PlaceBox BoxOf(const LevelBlock& b) {
  if (!KnownBlockKind(b.Kind)) return {b.X, b.Y, BrickSize, BrickSize};  // no size: marked as a brick's place
  return {b.X, b.Y, BlockKinds[b.Kind].Width, BlockKinds[b.Kind].Height};
}

void CheckRecord(const LevelData& level, std::vector<LevelProblem>& out) {
  // The limits are in bytes, so a name of 100 two-byte characters is at the limit.
  const std::string longer = " is longer than the " + std::to_string(MaxLevelTextBytes) + " bytes a level keeps";
  if (level.Name.empty()) out.push_back({"the level has no name", {}});
  if (level.Name.size() > MaxLevelTextBytes) out.push_back({"the name" + longer, {}});
  if (level.Difficulty.empty()) out.push_back({"the level has no difficulty text", {}});
  if (level.Difficulty.size() > MaxLevelTextBytes) out.push_back({"the difficulty text" + longer, {}});
  bool anyEnemy = false;
  // A negative count is reported but does not count as an enemy; only a count above zero sets
  // anyEnemy.
  for (std::size_t k = 0; k < TankCountKeys.size(); ++k) {
    const std::string key = TankCountKeys[k];
    if (level.Tanks[k] < 0) out.push_back({key + " is below 0", {}});
    if (level.Tanks[k] > MaxTanksOfKind)
      out.push_back({key + " is " + std::to_string(level.Tanks[k]) + ": the game plays at most " +
                         std::to_string(MaxTanksOfKind) + " tanks of a kind",
                     {}});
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
  // Bricks lie on the 20-pixel grid and the other kinds on the 40-pixel grid, so a stone at 60, 0
  // is reported (60 % 40 = 20) while a brick there is not.
  const std::int32_t grid = b.Kind == BlockBrick ? BrickSize : TileSize;
  // The grid is tested only for a block wholly on the field, so a block off the field gets one
  // problem, not two.
  if (!BoxOnField(box))
    out.push_back({kind + " lies outside the field", box});
  else if (b.X % grid != 0 || b.Y % grid != 0)
    out.push_back({kind + " is off the " + std::to_string(grid) + "-pixel grid", box});
  // Each fixed place a block overlaps is reported on its own, the home base included.
  for (const FixedPlace& place : FixedPlaces)
    if (BoxesOverlap(box, place.Box))
      out.push_back({kind + " on the " + place.Name + " at " + At(place.Box.X, place.Box.Y), box});
  // Forest, water, bridge or sand touching any wall cell is reported once, however many cells it
  // covers.
  if (b.Kind != BlockBrick && b.Kind != BlockStone &&
      std::any_of(wall.begin(), wall.end(), [&](const PlaceBox& cell) { return BoxesOverlap(box, cell); }))
    out.push_back({kind + " in the home base's wall, where only brick and stone belong", box});
}

// The blocks the game builds: the first 401 of the file.
std::size_t BuiltBlocks(const LevelData& level) { return std::min<std::size_t>(level.Blocks.size(), MaxBlocks); }

void CheckHomeWall(const LevelData& level, const std::vector<PlaceBox>& wall, std::vector<LevelProblem>& out) {
  for (const PlaceBox& cell : wall) {
    bool walled = false;
    // Only the built blocks count, and one brick or stone that overlaps the cell even in part
    // closes it.
    for (std::size_t i = 0; i < BuiltBlocks(level) && !walled; ++i) {
      const LevelBlock& b = level.Blocks[i];
      walled = (b.Kind == BlockBrick || b.Kind == BlockStone) && BoxesOverlap(BoxOf(b), cell);
    }
    if (!walled) out.push_back({"the home base's wall is open here", cell});
  }
}

void CheckWays(const LevelData& level, std::vector<LevelProblem>& out) {
  const CellMap stops = StoppingCells(level);
  // One flood map from each player's start, so each entry point is judged from both starts.
  const std::array<CellMap, 2> reach{Reachable(stops, FixedPlaces[FirstPlayerStart].Box),
                                     Reachable(stops, FixedPlaces[FirstPlayerStart + 1].Box)};
  for (std::size_t e = 0; e < EntryPointCount; ++e) {
    const PlaceBox& entry = FixedPlaces[e].Box;
    // The entry's top-left cell, the index Reachable marks; the entry at 320, 0 is column 16 of
    // row 0.
    const std::size_t cell = std::size_t((entry.Y / BrickSize) * WayColumns + entry.X / BrickSize);
    const bool first = reach[0][cell], second = reach[1][cell];
    // With neither start reaching, there is one problem. With only one reaching, the problem names
    // the start that can't reach.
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
  // Every block is checked, the ones past MaxBlocks too, so each is judged on its own.
  for (const LevelBlock& b : level.Blocks) CheckBlock(b, wall, out);
  // The place given is the first block the game leaves out, at index MaxBlocks.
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
