#pragma once
// `tamberlock --check-level FILE`: judges one level file without opening a
// window, and says what the exit status says.
#include <iosfwd>
#include <string>

namespace tl {

// Exit statuses: the level is sound; the level has problems (each printed on a
// line of its own as "FILE: x, y: problem"); the file cannot be read at all.
enum CheckLevelStatus { CheckLevelSound = 0, CheckLevelProblems = 1, CheckLevelUnreadable = 2 };

// Problems go to `out`; a file that cannot be read is named on `err`.
int CheckLevelFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace tl
