#pragma once
// What this copy of the game tells another in a session about itself, and
// how another differs from it: the version, and the level files one by one.
// The joining side plays the host's levels as they travel, but a player
// should know when the two copies are not the same.
#include <string>
#include <vector>

namespace tl {

struct GameState;

// The version on the first line, then the number of level files, then one
// line for each: its number and a digest of its bytes.
std::string AboutThisCopy(const std::string& version, const GameState& s);

// What differs between this copy and another, one line for each matter, for
// the player to read; nothing when nothing differs. Another copy's words are
// read with care: they may be anything.
std::vector<std::string> HowCopiesDiffer(const std::string& ours, const std::string& theirs);

// The box's text: who, and what differs.
std::string DifferenceText(const std::string& name, const std::vector<std::string>& differences);

}  // namespace tl
