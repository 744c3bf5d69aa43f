#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

// The bytes between a name and its level count, and between an entry and its score.
inline const std::string NameSeparator = "$\xA3@";
inline const std::string ScoreSeparator = "\xA3$\xA4";

struct HighScoreEntry {
  std::string Text;  // name, NameSeparator, levels completed
  std::int32_t Score = 0;
};

// The high-score list, best first; holds ten places after start-up.
struct HighScoreTable {
  std::vector<HighScoreEntry> Entries;

  static HighScoreEntry EmptyPlace() { return {"(Empty)" + NameSeparator, 0}; }
  void FillEmpty() { Entries.assign(10, EmptyPlace()); }
};

// Name and level count of an entry text, split at the first separator.
struct SplitEntry {
  std::string Name, Levels;
};
SplitEntry SplitEntryText(const std::string& text);

}  // namespace tl
