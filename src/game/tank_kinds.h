#pragma once
// What each kind of tank starts with, how a tank enters the field, and what
// destroying a tank or breaking a block is worth.
#include <array>
#include <cstdint>
#include <optional>

#include "game/game_state.h"

namespace tl {

// A tank's armour, speed, shot speed, ammunition and terrain.
struct KindValues {
  std::int32_t Armour, Speed, ShotSpeed;
  std::uint8_t AmmoKind, Terrain;
};
constexpr std::array<KindValues, 5> StartingValues = {{
    {3, 1, 5, AmmoNormal, TerrainGround},  // large
    {1, 2, 5, AmmoNormal, TerrainGround},  // small
    {1, 3, 5, AmmoNormal, TerrainGround},  // fast
    {4, 1, 5, AmmoNormal, TerrainGround},  // Bauta
    {4, 2, 8, AmmoFast, TerrainHover},     // smart: hovers, fires fast shots
}};

// A tank takes the starting values of a kind: armour, speed, shot speed, ammunition, terrain.
inline void PutValues(TTank& t, const KindValues& v) {
  t.Armour = v.Armour;
  t.Speed = v.Speed;
  t.ShotSpeed = v.ShotSpeed;
  t.AmmoKind = v.AmmoKind;
  t.Terrain = v.Terrain;
}
inline void PutStartingValues(TTank& t, std::uint8_t kind) { PutValues(t, StartingValues[kind]); }

// Every tank on the field is 40 pixels square.
constexpr std::int32_t TankSize = 40;

// A tank of a kind enters at a place with these values: nothing in flight,
// in play. Without a facing it drives off the way its slot last faced.
void EnterTank(TTank& t, std::uint8_t kind, std::int32_t x, std::int32_t y, const KindValues& values,
               bool carriesPowerUp, std::optional<std::uint8_t> facing);

// The points for a kill or a broken block, for the player whose shot or mine did it.
struct PointsTable {
  std::array<std::int32_t, 5> Tanks;   // by tank kind: large, small, fast, Bauta, smart
  std::array<std::int32_t, 6> Blocks;  // by block kind: stone, forest, water, brick, bridge, sand
};
constexpr PointsTable Points = {{350, 200, 200, 500, 1000}, {27, 0, 0, 7, 100, 0}};

// 0 for a kind that does not exist.
constexpr std::int32_t TankPoints(std::uint8_t kind) { return kind < Points.Tanks.size() ? Points.Tanks[kind] : 0; }
constexpr std::int32_t BlockPoints(std::uint8_t kind) { return kind < Points.Blocks.size() ? Points.Blocks[kind] : 0; }

}  // namespace tl
