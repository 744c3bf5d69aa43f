#pragma once
// Playing the level being edited in the real game: the level is written as
// level 1 of a folder of its own, so a won level comes round again, and the
// file in the editor is never touched.
#include <optional>
#include <string>
#include <vector>

#include "frontend/storage/store.h"
#include "levels/level_data.h"

namespace tl {
class MainForm;

class PlayTestFolder {
 public:
  explicit PlayTestFolder(const LevelData& level);
  ~PlayTestFolder();
  PlayTestFolder(const PlayTestFolder&) = delete;
  PlayTestFolder& operator=(const PlayTestFolder&) = delete;

  // False when the folder or its file could not be written.
  bool Ready() const { return ready_; }
  // The folder, ending in a slash: what LevelsDir becomes for the test.
  const std::string& LevelsDir() const { return dir_; }

 private:
  std::string dir_;
  bool ready_ = false;
};

// The player's settings and high scores as they are stored, never changed by
// a play-test: writes are dropped.
class ReadOnlyStore : public Store {
 public:
  explicit ReadOnlyStore(Store& stored) : stored_(stored) {}
  std::optional<std::string> Get(const std::string& key, const std::string& name) override {
    return stored_.Get(key, name);
  }
  bool Put(const std::string&, const std::vector<StoredValue>&) override { return false; }

 private:
  Store& stored_;
};

// A one-player game of the folder's level 1 on the main window, from its
// intro, or straight in play as Enter at the intro's first frame would.
void StartPlayTest(MainForm& form, const std::string& levelsDir, bool startInPlay = false);
// The level from its start again, in a fresh game (F3 in the play-test).
void RestartPlayTest(MainForm& form, bool startInPlay);

}  // namespace tl
