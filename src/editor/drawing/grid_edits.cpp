/*
 * Edits a level's block list on the field's grid and decides whether an edit may happen. GridPlace
 * snaps a field point to a tile or brick place, and CellsOf turns the places of one drawing into a
 * set of brick cells. PaintRefusal checks a place against that set, the fixed places, the home
 * wall and the block limit, and then PaintPlace replaces every block the place overlaps.
 * ErasePlace and EraseBlocks remove blocks with no such checks.
 */
#include "editor/drawing/grid_edits.h"

#include <algorithm>

#include "levels/block_kinds.h"
#include "levels/ground_ways.h"

namespace tl {

namespace {

PlaceBox BlockBox(const LevelBlock& b) {
  // An unknown kind gets a box of no size, so its row of BlockKinds is never read.
  if (!KnownBlockKind(b.Kind)) return {b.X, b.Y, 0, 0};
  return {b.X, b.Y, BlockKinds[b.Kind].Width, BlockKinds[b.Kind].Height};
}

// With step 20, v = 57 gives FloorDiv 2 and so 40.
std::int32_t FloorTo(std::int32_t v, std::int32_t step) { return std::int32_t(FloorDiv(v, step) * step); }

bool InField(std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < FieldWidth && y < FieldHeight; }

std::string At(const PlaceBox& b) { return std::to_string(b.X) + ", " + std::to_string(b.Y); }

bool PaintedWhole(const PlaceBox& box, const BrickCells& painted) {
  // Starting from BoxOnField means a block reaching off the field never counts as painted whole. A
  // 40 x 40 stone has four brick cells, so a drawing that paints only one of them gives false.
  bool all = BoxOnField(box);
  ForEachCellUnder(box, [&](std::size_t cell) { all = all && painted[cell]; });
  return all;
}

}  // namespace

std::int32_t GridOf(std::uint8_t kind) { return kind == BlockBrick || !KnownBlockKind(kind) ? BrickSize : TileSize; }

PlaceBox GridPlace(std::uint8_t kind, std::int32_t x, std::int32_t y) {
  // Every kind but brick, unknown ones included, snaps to the tile size. With the 20 and 40 grids,
  // a brick at (57, 33) goes to (40, 20) and a tile goes to (40, 0).
  const std::int32_t size = kind == BlockBrick ? BrickSize : TileSize;
  return {FloorTo(x, size), FloorTo(y, size), size, size};
}

BrickCells CellsOf(const std::vector<PlaceBox>& places) {
  BrickCells cells;
  for (const PlaceBox& p : places) ForEachCellUnder(p, [&](std::size_t cell) { cells.set(cell); });
  return cells;
}

std::string PaintRefusal(const LevelData& level, std::uint8_t kind, const PlaceBox& place, const BrickCells& painted) {
  // The checks run in this order, and the first one met gives the reason.
  if (!KnownBlockKind(kind)) return "no such block";
  if (!InField(place.X, place.Y)) return "outside the field";
  for (const FixedPlace& fixed : FixedPlaces)
    if (BoxesOverlap(place, fixed.Box)) return std::string("the ") + fixed.Name + " at " + At(fixed.Box) + " stays free";
  if (kind != BlockBrick && kind != BlockStone)
    for (const PlaceBox& cell : HomeWallCells())
      if (BoxesOverlap(place, cell)) return "only brick and stone go in the home base's wall";
  // covered counts the overlapping blocks the new one will replace. The rest, plus the new block,
  // must fit in MaxBlocks, so on a full map painting over one block still passes.
  std::size_t covered = 0;
  for (const LevelBlock& b : level.Blocks) {
    const PlaceBox box = BlockBox(b);
    if (!BoxesOverlap(box, place)) continue;
    if (!PaintedWhole(box, painted))
      return std::string("the ") + BlockKinds[b.Kind].Name + " at " + At(box) + " reaches beyond this place: erase it first";
    ++covered;
  }
  if (level.Blocks.size() - covered >= std::size_t(MaxBlocks)) return "the map is full: " + std::to_string(MaxBlocks) + " blocks";
  return {};
}

std::string PaintRefusal(const LevelData& level, std::uint8_t kind, const PlaceBox& place) {
  return PaintRefusal(level, kind, place, CellsOf({place}));
}

PaintOutcome PaintPlace(LevelData& level, std::uint8_t kind, const PlaceBox& place, const BrickCells& painted) {
  // A refusal leaves the level untouched and reports Changed as false with the reason.
  if (std::string why = PaintRefusal(level, kind, place, painted); !why.empty()) return {false, why};
  const LevelBlock block{kind, place.X, place.Y};
  auto& blocks = level.Blocks;
  // The same block already there and nothing else under it: nothing to do,
  // and the block keeps its place in the list.
  const auto overlapping = [&](const LevelBlock& b) { return BoxesOverlap(BlockBox(b), place); };
  if (std::count_if(blocks.begin(), blocks.end(), overlapping) == 1 &&
      std::find(blocks.begin(), blocks.end(), block) != blocks.end())
    return {};
  // Removing before appending puts the new block last in the list, the position the cover map
  // treats as topmost.
  blocks.erase(std::remove_if(blocks.begin(), blocks.end(), overlapping), blocks.end());
  blocks.push_back(block);
  return {true, {}};
}

PaintOutcome PaintBlock(LevelData& level, std::uint8_t kind, std::int32_t x, std::int32_t y) {
  const PlaceBox place = GridPlace(kind, x, y);
  return PaintPlace(level, kind, place, CellsOf({place}));
}

bool ErasePlace(LevelData& level, const PlaceBox& place) {
  auto& blocks = level.Blocks;
  const auto before = blocks.size();
  blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                              [&](const LevelBlock& b) {
                                // A block of no kind has no size: it goes when its corner is in the place.
                                return KnownBlockKind(b.Kind) ? BoxesOverlap(BlockBox(b), place)
                                                              : BoxesOverlap(PlaceBox{b.X, b.Y, 1, 1}, place);
                              }),
               blocks.end());
  return blocks.size() != before;
}

bool EraseBlocks(LevelData& level, std::int32_t x, std::int32_t y) {
  // This always uses the brick grid, whatever kind is being painted.
  return ErasePlace(level, GridPlace(BlockBrick, x, y));
}

LevelData NewLevel() {
  LevelData level;
  level.Name = "New level";
  level.Difficulty = "Easy";
  level.Tanks = {4, 2, 0, 0, 0};
  // The walls are added directly, without the refusal checks.
  for (const PlaceBox& cell : HomeWallCells()) level.Blocks.push_back({BlockBrick, cell.X, cell.Y});
  return level;
}

}  // namespace tl
