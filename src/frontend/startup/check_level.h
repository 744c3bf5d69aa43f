#pragma once
// `tamberlock --check-level FILE|DIR`: judges one level file, or a folder of
// them as the game plays it, without opening a window, and says what the exit
// status says.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_data.h"

namespace tl {

// Exit statuses: the level or pack is sound; it has problems (each printed on
// a line of its own as "FILE: x, y: problem"); the file or folder cannot be
// read at all.
enum CheckLevelStatus { CheckLevelSound = 0, CheckLevelProblems = 1, CheckLevelUnreadable = 2 };

// What the check finds in one level file.
struct LevelFileReport {
  bool Unreadable = false;          // no regular file there, or it cannot be opened
  std::vector<std::string> Lines;   // the problems; none when the level is sound
  std::optional<LevelData> Level;   // the level, when it reads whole
};
LevelFileReport CheckLevelFileReport(const std::string& path);

// Problems go to `out`; a file that cannot be read is named on `err`.
int CheckLevelFile(const std::string& path, std::ostream& out, std::ostream& err);

// A folder of levels: every level file, then what is wrong with the pack as a
// whole (a gap in the numbering, files the game never reads, levels sharing
// a name). A problem of a level file is a problem of the pack.
int CheckPackFolder(const std::string& dir, std::ostream& out, std::ostream& err);

// Levels that share a name ("levels 1 and 3 are both named "Castle""), in
// the order of the first of each; the names are the levels' by their numbers.
std::vector<std::string> SharedNameProblems(const std::map<std::string, std::vector<std::int32_t>>& byName);

// A folder is checked as a pack, anything else as a level file.
int CheckLevelPath(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace tl
