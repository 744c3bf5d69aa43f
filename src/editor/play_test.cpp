#include "editor/play_test.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "frontend/main_form.h"
#include "levels/game_flow.h"

namespace tl {

PlayTestFolder::PlayTestFolder(const LevelData& level) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "tamberlock-play-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) return;
  dir_ = pattern + "/";
  std::ofstream out(dir_ + "level1.tlv", std::ios::binary);
  out << LevelFileText(level);
  out.close();
  ready_ = bool(out);
}

PlayTestFolder::~PlayTestFolder() {
  if (dir_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void StartPlayTest(MainForm& form, const std::string& levelsDir, bool startInPlay) {
  form.S.LevelsDir = levelsDir;
  form.S.SinglePlayer = true;
  form.S.IsHost = false;
  form.S.LocalPlayer = 0;
  // The folder holds one level: it comes in order, again after every win.
  form.S.RandomLevels = false;
  RestartPlayTest(form, startInPlay);
}

void RestartPlayTest(MainForm& form, bool startInPlay) {
  NewGame(form.G);
  // The intro's next frame starts the play.
  if (startInPlay) form.S.StartRequested = true;
}

}  // namespace tl
