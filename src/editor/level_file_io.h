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

// Writes the level to the path, making its folder if need be.
SavedLevel SaveLevelFile(const std::string& path, const LevelData& level);

}  // namespace tl
