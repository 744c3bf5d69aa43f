#pragma once
// The places of the field that no level file describes: where enemies enter,
// where the players' tanks are put, the home base, and the ring of wall that
// shields the base on its top and sides.
#include <array>
#include <cstdint>
#include <vector>

#include "game/game_state.h"

namespace tl {

struct PlaceBox {
  std::int32_t X, Y, Width, Height;
  bool operator==(const PlaceBox&) const = default;
};

struct FixedPlace {
  const char* Name;
  PlaceBox Box;
};

inline constexpr std::array<FixedPlace, 6> FixedPlaces{{
    {"enemy entry point", {0, 0, 40, 40}},
    {"enemy entry point", {320, 0, 40, 40}},
    {"enemy entry point", {600, 0, 40, 40}},
    {"first player's start", {200, 440, 40, 40}},
    {"second player's start", {400, 440, 40, 40}},
    {"home base", {HomeX, HomeY, HomeWidth, HomeHeight}},
}};
inline constexpr std::size_t EntryPointCount = 3;
inline constexpr std::size_t FirstPlayerStart = 3;

// The home base's wall, one brick's place at a time: the row above the base
// and the columns either side of it, down to the bottom of the field.
inline std::vector<PlaceBox> HomeWallCells() {
  std::vector<PlaceBox> cells;
  for (std::int32_t x = HomeX - 20; x <= HomeX + HomeWidth; x += 20) cells.push_back({x, HomeY - 20, 20, 20});
  for (std::int32_t y = HomeY; y < FieldHeight; y += 20) {
    cells.push_back({HomeX - 20, y, 20, 20});
    cells.push_back({HomeX + HomeWidth, y, 20, 20});
  }
  return cells;
}

}  // namespace tl
