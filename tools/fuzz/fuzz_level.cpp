// Level files lie in a folder anyone can write to: whatever bytes a file
// holds, the game must load a level or show the error box, then play on.
// The input is level 1 of a new game; the intro is cut short and a few
// frames of play run and paint on the map it built, with the player
// steering and firing into it. The level checker and the level editor read
// the same bytes: what they read is judged, and must write out and read
// back as the same level.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_game.h"
#include "levels/ini_file.h"
#include "levels/level_checker.h"
#include "levels/level_data.h"

namespace {

// A folder of this process's own for the level file, removed at exit.
const std::string& LevelsFolder() {
  // Never destroyed, so it outlives the exit handler that removes the folder.
  static const std::string* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlock-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return new std::string(pattern + "/");
  }();
  static const bool removeAtExit = (std::atexit([] { std::filesystem::remove_all(*folder); }), true);
  (void)removeAtExit;
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = LevelsFolder();
  {
    std::ofstream file(folder + "level1.tlv", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  tl::fuzz::FuzzGame game(folder);
  game.Form.NewGame();
  game.S.StartRequested = true;
  game.Keys.Held.set(std::size_t(tl::IsLeft));
  game.Keys.Held.set(std::size_t(tl::Button(1)));
  game.Ticks(3);

  const tl::LevelReadResult read = tl::ReadLevelData(tl::IniFile::FromText(std::string(data, data + size)));
  (void)tl::CheckLevel(read.Level);
  const std::string written = tl::LevelFileText(read.Level);
  if (read.Error.empty() && written.size() <= tl::IniFile::MaxFileBytes) {
    const tl::LevelReadResult again = tl::ReadLevelData(tl::IniFile::FromText(written));
    if (!again.Error.empty() || again.Level.Blocks != read.Level.Blocks || again.Level.Tanks != read.Level.Tanks ||
        again.Level.Name != tl::LevelFileSafeText(read.Level.Name))
      std::abort();
  }
  return 0;
}
