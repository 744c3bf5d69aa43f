// Level files lie in a folder anyone can write to: whatever bytes a file
// holds, the game must load a level or show the error box, then play on.
// The input is level 1 of a new game; the intro is cut short and a few
// frames of play run and paint on the map it built, with the player
// steering and firing into it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_game.h"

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
  return 0;
}
