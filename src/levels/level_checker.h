#pragma once
// What makes a level sound: every block a known kind on the field's grid, no
// more blocks than the map holds, the fixed places free, the home base walled
// in, and a way for a tank on the ground from each player's start to every
// entry point. Each problem is named with its place on the field.
#include <optional>
#include <string>
#include <vector>

#include "levels/fixed_places.h"
#include "levels/level_data.h"

namespace tl {

// What the game can play of a level's record. A count of one kind of enemy
// goes up to 999: the results screen has room for three digits a count, and
// a thousand enemies of a kind already make a level of hours. Names and
// difficulty texts go up to 200 bytes, as the editor keeps them: the intro
// and the results screen show one line of each.
inline constexpr std::int32_t MaxTanksOfKind = 999;
inline constexpr std::size_t MaxLevelTextBytes = 200;

struct LevelProblem {
  std::string Text;
  std::optional<PlaceBox> Place;  // none for a problem of the level record
  bool operator==(const LevelProblem&) const = default;
};

// The problems in a fixed order: the level record, then block by block in
// file order, then the block count, the home wall and the ways.
std::vector<LevelProblem> CheckLevel(const LevelData& level);

// "x, y: text", or the text alone for a problem without a place.
std::string ProblemLine(const LevelProblem& problem);

}  // namespace tl
