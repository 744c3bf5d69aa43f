#pragma once
// Opening and saving level files in the editor. A save replaces the file at
// once (a temporary file beside it, flushed, then renamed over it), and a
// file there that is not a level the editor can read is kept aside first,
// never lost.
#include <string>

#include "levels/level_data.h"

namespace tl {

struct OpenedLevel {
  enum class Status { Read, Missing, NotALevel };
  Status Result = Status::Missing;
  LevelData Level;    // what was read, when Read
  std::string Error;  // why the file is no level, when NotALevel
};

// A level file reads when it is a regular file the game reads whole, with a
// [LevelInfo] section and every number well formed.
OpenedLevel OpenLevelFile(const std::string& path);

struct SavedLevel {
  bool Saved = false;
  std::string KeptAside;  // where the file that was there now lies, if it was kept aside
  std::string Error;      // why nothing was saved
};

// What to ask before a level is saved over the file at the path, or nothing
// when nothing is there: a level there is replaced, a file that is no level
// is kept aside first.
std::string ReplaceQuestion(const std::string& path);

// Writes the level to the path, making its folder if need be.
SavedLevel SaveLevelFile(const std::string& path, const LevelData& level);

// Replaces the file at the path with the bytes at once (a temporary file in
// the same folder, flushed, renamed over it); false and why when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace tl
