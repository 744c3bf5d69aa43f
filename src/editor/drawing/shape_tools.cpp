/*
 * Works out which grid places each drawing tool covers, as lists of PlaceBox values that the
 * editor then paints or erases. Points become cells of the chosen grid, and lines and rectangles
 * are walked between two cells. The fill compares places through a cover map built from the
 * level's blocks at brick resolution. Places off the field are dropped or never reached.
 */
#include "editor/drawing/shape_tools.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "levels/block_kinds.h"
#include "levels/ground_ways.h"

namespace tl {

namespace {

constexpr std::int32_t Columns = WayColumns, Rows = WayRows;
// Marks a brick cell that no block of a known kind covers.
constexpr std::uint8_t Nothing = 0xFF;
using Cover = std::array<std::uint8_t, std::size_t(Columns * Rows)>;


struct Cell {
  std::int32_t C, R;
};

Cell CellAt(std::int32_t grid, std::int32_t x, std::int32_t y) {
  return {std::int32_t(FloorDiv(x, grid)), std::int32_t(FloorDiv(y, grid))};
}

bool OnField(std::int32_t grid, Cell c) {
  return c.C >= 0 && c.R >= 0 && c.C < FieldWidth / grid && c.R < FieldHeight / grid;
}

PlaceBox PlaceOf(std::int32_t grid, Cell c) { return {c.C * grid, c.R * grid, grid, grid}; }

// For every brick's place of the field, the kind of the last block over it.
Cover CoverOf(const LevelData& level) {
  // Blocks later in the list overwrite earlier ones, so each cell ends up holding the last
  // covering kind.
  Cover cover;
  cover.fill(Nothing);
  for (const LevelBlock& b : level.Blocks) {
    if (!KnownBlockKind(b.Kind)) continue;
    const BlockKindInfo& k = BlockKinds[b.Kind];
    ForEachCellUnder({b.X, b.Y, k.Width, k.Height}, [&](std::size_t cell) { cover[cell] = b.Kind; });
  }
  return cover;
}

// What a place of the grid holds: its brick's places, row by row.
std::array<std::uint8_t, 4> Holds(const Cover& cover, std::int32_t grid, Cell cell) {
  std::array<std::uint8_t, 4> held{Nothing, Nothing, Nothing, Nothing};
  // On the brick grid n is 1, which leaves three entries Nothing. On the tile grid n is 2, and
  // tile (3, 1) reads brick rows 2 and 3 at columns 6 and 7.
  const std::int32_t n = grid / BrickSize;
  for (std::int32_t r = 0; r < n; ++r)
    for (std::int32_t c = 0; c < n; ++c)
      held[std::size_t(r * n + c)] = cover[std::size_t((cell.R * n + r) * Columns + cell.C * n + c)];
  return held;
}

}  // namespace

std::vector<PlaceBox> LinePlaces(std::int32_t grid, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                 std::int32_t y1) {
  const Cell a = CellAt(grid, x0, y0), b = CellAt(grid, x1, y1);
  const std::int32_t dc = b.C - a.C, dr = b.R - a.R;
  const std::int32_t steps = std::max(std::abs(dc), std::abs(dr));
  std::vector<PlaceBox> places;
  // With 10,000 steps or more the loop does not run, and the line comes back empty.
  for (std::int32_t i = 0; i <= steps && steps < 10'000; ++i) {
    // Rounded to the nearest place, halves away from the start.
    const auto along = [&](std::int32_t from, std::int32_t d) {
      if (steps == 0) return from;
      // Doubling keeps the rounding in whole numbers, in 64 bits. For d = 1, steps = 2 and i = 1,
      // twice is 2 and (2 + 2) / 4 gives 1. For d = -1 the negative branch gives -1.
      const std::int64_t twice = 2 * std::int64_t(d) * i;
      return from + std::int32_t(twice >= 0 ? (twice + steps) / (2 * steps) : -((-twice + steps) / (2 * steps)));
    };
    const Cell c{along(a.C, dc), along(a.R, dr)};
    if (OnField(grid, c)) places.push_back(PlaceOf(grid, c));
  }
  return places;
}

std::vector<PlaceBox> RectanglePlaces(std::int32_t grid, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                      std::int32_t y1, bool filled) {
  const Cell a = CellAt(grid, x0, y0), b = CellAt(grid, x1, y1);
  // Only the part on the field is walked.
  const std::int32_t c0 = std::max(std::min(a.C, b.C), 0), c1 = std::min(std::max(a.C, b.C), FieldWidth / grid - 1);
  const std::int32_t r0 = std::max(std::min(a.R, b.R), 0), r1 = std::min(std::max(a.R, b.R), FieldHeight / grid - 1);
  // Borders are tested against the unclamped corners, so a side lying off the field draws nothing
  // along the field's edge. A rectangle from column -2 has no left border unless it is filled.
  const std::int32_t left = std::min(a.C, b.C), right = std::max(a.C, b.C);
  const std::int32_t top = std::min(a.R, b.R), bottom = std::max(a.R, b.R);
  std::vector<PlaceBox> places;
  for (std::int32_t r = r0; r <= r1; ++r)
    for (std::int32_t c = c0; c <= c1; ++c)
      if (filled || r == top || r == bottom || c == left || c == right) places.push_back(PlaceOf(grid, {c, r}));
  return places;
}

std::vector<PlaceBox> FillPlaces(const LevelData& level, std::int32_t grid, std::int32_t x, std::int32_t y) {
  const Cell start = CellAt(grid, x, y);
  if (!OnField(grid, start)) return {};
  const Cover cover = CoverOf(level);
  const auto like = Holds(cover, grid, start);
  const std::int32_t columns = FieldWidth / grid;
  // Places are marked when queued, so each one enters the list once; the deque makes the walk
  // breadth first.
  std::vector<bool> seen(std::size_t(columns * (FieldHeight / grid)), false);
  std::vector<PlaceBox> places;
  std::deque<Cell> todo{start};
  seen[std::size_t(start.R * columns + start.C)] = true;
  while (!todo.empty()) {
    const Cell c = todo.front();
    todo.pop_front();
    places.push_back(PlaceOf(grid, c));
    for (const Cell n : {Cell{c.C - 1, c.R}, Cell{c.C + 1, c.R}, Cell{c.C, c.R - 1}, Cell{c.C, c.R + 1}}) {
      // Whole Holds arrays are compared, so a tile half covered by brick does not join an empty
      // tile.
      if (!OnField(grid, n) || seen[std::size_t(n.R * columns + n.C)] || Holds(cover, grid, n) != like) continue;
      seen[std::size_t(n.R * columns + n.C)] = true;
      todo.push_back(n);
    }
  }
  return places;
}

PlaceBox MirroredPlace(const PlaceBox& place) {
  return {FieldWidth - place.X - place.Width, place.Y, place.Width, place.Height};
}

std::vector<PlaceBox> WithMirror(const std::vector<PlaceBox>& places) {
  std::vector<PlaceBox> all = places;
  for (const PlaceBox& p : places) {
    const PlaceBox m = MirroredPlace(p);
    // The search also covers images already added, so a place on the middle line, which is its own
    // image, is not repeated; repeats in the input stay.
    if (std::find(all.begin(), all.end(), m) == all.end()) all.push_back(m);
  }
  return all;
}

}  // namespace tl
