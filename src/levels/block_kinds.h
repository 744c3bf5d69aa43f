#pragma once
// The six kinds of block a level places: the size and strength the map gives
// each (a file cannot change them), and the word players know them by.
#include <array>
#include <cstdint>

#include "game/game_state.h"

namespace tl {

struct BlockKindInfo {
  std::int32_t Width, Height, Strength;
  const char* Name;
};

// Stone, forest, water, brick, bridge, sand: a level file's WallType minus one.
// Bricks are quarter tiles.
inline constexpr std::array<BlockKindInfo, 6> BlockKinds = {{
    {40, 40, 4, "stone"},
    {40, 40, 0, "forest"},
    {40, 40, 0, "water"},
    {20, 20, 1, "brick"},
    {40, 40, 8, "bridge"},
    {40, 40, 0, "sand"},
}};

constexpr bool KnownBlockKind(std::uint8_t kind) { return kind < BlockKinds.size(); }

// A block as the map holds it: present, with its kind's size and strength. A
// kind without a size is never drawn and meets nothing, but takes its place.
inline TBlock MapBlock(std::uint8_t kind, std::int32_t left, std::int32_t top) {
  TBlock b;
  b.Kind = kind;
  b.X = left;
  b.Y = top;
  b.Present = true;
  if (KnownBlockKind(kind)) {
    b.Width = BlockKinds[kind].Width;
    b.Height = BlockKinds[kind].Height;
    b.Strength = BlockKinds[kind].Strength;
  }
  return b;
}

// The grid blocks are laid on: whole tiles, and bricks at a quarter tile.
inline constexpr std::int32_t TileSize = 40;
inline constexpr std::int32_t BrickSize = 20;

}  // namespace tl
