#pragma once
// A program directory of its own for each test, with a levels/ folder to fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "levels/level_loader.h"
#include "support/level_rig.h"

namespace tl::test {

class LevelDir {
 public:
  LevelDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlock-levels-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
    root_ = pattern;
    std::filesystem::create_directory(root_ / "levels");
  }
  ~LevelDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  LevelDir(const LevelDir&) = delete;
  LevelDir& operator=(const LevelDir&) = delete;

  // What the rig takes as the program's directory.
  std::string ProgramDir() const { return root_.string() + "/"; }
  std::string Path(const std::string& name) const { return (root_ / "levels" / name).string(); }
  std::string LevelPath(int n) const { return Path("level" + std::to_string(n) + ".tlv"); }

  // Writes the bytes as they are and returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out << bytes;
    return Path(name);
  }
  std::string WriteLevel(int n, const std::string& bytes) const {
    return Write("level" + std::to_string(n) + ".tlv", bytes);
  }

 private:
  std::filesystem::path root_;
};

// The rules on their own program directory: the game core and the level
// layer, or with the messenger as well.
template <class R>
class LevelTestOf : public testing::Test {
 protected:
  LevelDir dir;
  R rig{dir.ProgramDir()};
  GameState& s = rig.S;

  // Starts the text as level 1, the way a new game does.
  void Load(const std::string& text) { StartLevel(rig.G, dir.WriteLevel(1, text), false); }
};
using LevelTest = LevelTestOf<LevelRig>;

}  // namespace tl::test
