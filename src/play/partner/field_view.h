#pragma once
// What the computer partner sees of the field in one tick, and all it ever
// reads of the game: the map in cells of a brick's size, the tanks that are
// not hidden under trees, the shots, the mines and the power-ups, and its own
// tank as a player knows their own. Nothing a player at the screen could not
// see: no enemy's armour, no quota, no draw to come.
#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "levels/ground_ways.h"

namespace tl::partner {

constexpr std::int32_t CellSize = 20;
constexpr std::int32_t CellColumns = WayColumns, CellRows = WayRows;
constexpr int CellCount = CellColumns * CellRows;

constexpr int CellIndex(std::int32_t column, std::int32_t row) { return row * CellColumns + column; }

// What lies in a cell, as flags.
enum CellFlag : std::uint16_t {
  StopsGround = 1 << 0,     // stone, brick or water: no tank on the ground enters
  StopsHover = 1 << 1,      // stone or brick: no tank at all enters
  StopsShot = 1 << 2,       // stone, brick or bridge in some of the cell
  StopsShotWhole = 1 << 3,  // ... in all of it: a shot that touches the cell is stopped
  Breakable = 1 << 4,       // stone or brick that shots may clear away
  HomeWall = 1 << 5,        // the home base's wall: never shot at
  BridgeHere = 1 << 6,      // a bridge: a shot wears it towards water
  SandHere = 1 << 7,        // a tank on the ground crawls
  TreesWhole = 1 << 8,      // trees over all of it: whatever lies under them is hidden
  MineHere = 1 << 9,        // a mine lies in some of it
  HomeHere = 1 << 10,       // the home base covers some of it
};

struct SeenTank {
  bool Seen = false;
  std::int32_t X = 0, Y = 0;
  std::uint8_t Dir = DirLeft, Kind = KindSmall;
  bool Hovers = false;
};

struct SeenShot {
  bool Seen = false;
  std::int32_t X = 0, Y = 0, Speed = 0, Owner = 0;
  std::uint8_t Dir = DirLeft;
};

struct SeenMine {
  bool Active = false;
  std::int32_t X = 0, Y = 0;
};

struct SeenPowerUp {
  bool Present = false;
  std::uint8_t Kind = 0;
  std::int32_t X = 0, Y = 0, SecondsLeft = 0;
};

struct FieldView {
  std::array<std::uint16_t, CellCount> Cells{};
  std::array<std::uint8_t, CellCount> Strength{};  // hits the strongest stopping block of the cell still takes
  bool InPlay = false;      // a level is being played
  bool OnField = false;     // ... with the own tank on the field
  bool Out = false;         // the own player is out of the game
  TTank Own{};
  int MateSlot = 0;
  SeenTank Mate;
  bool MateOnField = false;   // the mate's tank is in play, seen or under the trees
  bool MateHardAmmo = false;  // the mate's shots break stone at one hit
  std::array<SeenTank, TankSlots> Enemies{};  // by tank slot, 2..11
  std::array<SeenShot, ShotSlots> Shots{};
  std::array<SeenMine, 2 * MineSlots> Mines{};
  std::array<SeenPowerUp, PowerUpSlots> PowerUps{};
  bool HardShotFlying = false;

  // The map as last looked at: the cells are worked out again only when a
  // block has changed.
  std::array<TBlock, MaxBlocks> KnownBlocks{};
  std::int32_t KnownBlockCount = -1;
  std::array<std::uint16_t, CellCount> MapCells{};
  std::array<std::uint8_t, CellCount> MapStrength{};
};

// Looks at the field as the player of ownSlot sees it, mateSlot being the
// other player at this computer.
void LookAtField(const GameState& s, int ownSlot, int mateSlot, FieldView& view);

// The flags of every cell a box covers, even in part.
std::uint16_t FlagsUnder(const FieldView& view, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);

// A box of which no pixel shows: every cell it touches lies wholly under trees.
bool HiddenUnderTrees(const FieldView& view, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);

}  // namespace tl::partner
