#pragma once
// A level maker's changes to the order of a pack: moving a level, inserting a
// new one, duplicating and deleting. The files are renumbered with every
// change so that they run from level1.tlv without a gap, as the game needs to
// play them all; a change made on a pack with a gap closes it too. Other
// files of the folder stay as they are.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "levels/level_data.h"

namespace tl {

// The editor numbers a pack's levels from 1 to 999.
inline constexpr std::int32_t MaxPackLevels = 999;

struct PackChange {
  bool Done = false;
  std::string Error;
  // Where each level file that was there went: old number to new, 0 when deleted.
  std::map<std::int32_t, std::int32_t> Moved;
  // The number of the level the change made (inserted or duplicated), else 0.
  std::int32_t Made = 0;
};

// The number level n has after the change: 0 when it was deleted, n itself
// when the change left it alone.
std::int32_t NumberAfter(const PackChange& change, std::int32_t n);

// The pack's levels in a new order: each entry is a level file there (by its
// number) or the text of a new one; files left out are deleted.
using PackEntry = std::variant<std::int32_t, std::string>;
PackChange ReorderPack(const std::string& dir, const std::vector<PackEntry>& order);

// Level n goes one place earlier (by -1) or later (by +1).
PackChange MovePackLevel(const std::string& dir, std::int32_t n, std::int32_t by);
// A new level after level n (0: first).
PackChange InsertPackLevel(const std::string& dir, std::int32_t after, const LevelData& level);
// A copy of level n right after it, named as a copy.
PackChange DuplicatePackLevel(const std::string& dir, std::int32_t n);
// The name of a copy: the name and " (copy)", within the 200 bytes a name keeps.
std::string CopyName(const std::string& name);
PackChange DeletePackLevel(const std::string& dir, std::int32_t n);
// The levels renumbered in their order, without a gap.
PackChange CloseGaps(const std::string& dir);

}  // namespace tl
