// `tamberlock --check-level FILE`: what it prints and the status it exits with.
#include "frontend/startup/check_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "support/front_end_doubles.h"

namespace tl {
namespace {

// The home base walled in brick, with stone at two corners.
const std::string WalledHome =
    "[Wall0]\nWallType=4\nTop=400\nLeft=260\n[Wall1]\nWallType=4\nTop=400\nLeft=280\n"
    "[Wall2]\nWallType=4\nTop=400\nLeft=300\n[Wall3]\nWallType=4\nTop=400\nLeft=320\n"
    "[Wall4]\nWallType=4\nTop=400\nLeft=340\n[Wall5]\nWallType=1\nTop=400\nLeft=360\n"
    "[Wall6]\nWallType=4\nTop=420\nLeft=260\n[Wall7]\nWallType=1\nTop=440\nLeft=240\n"
    "[Wall8]\nWallType=4\nTop=440\nLeft=360\n[Wall9]\nWallType=4\nTop=460\nLeft=360\n";

// The status and both captured streams of one check, so each case can compare exactly what would
// reach stdout and stderr.
struct CheckRun {
  int Status;
  std::string Out, Err;
};

// Runs CheckLevelFile into string streams rather than the console. The path is passed on as given,
// so every expected line repeats the full scratch path in front.
CheckRun Check(const std::string& path) {
  std::ostringstream out, err;
  const int status = CheckLevelFile(path, out, err);
  return {status, out.str(), err.str()};
}

// Each file shows one outcome: a good level, one stone block off the grid, a value that is not an
// integer, no [LevelInfo] section, and paths that are no file at all. Only the unreadable ones
// write to stderr, and they leave stdout empty.
TEST(CheckLevel, PrintsEachProblemWithItsPlaceAndExitsByWhatItFound) {
  test::ScratchDir dir;
  const std::string base = dir.Str() + "/";
  dir.Write("sound.tlv", "[LevelInfo]\nName=Sound\n" + WalledHome);
  // Wall10 is stone at Left=100, Top=60, and neither is a multiple of 40. The report gives Left
  // first, then Top. The stone of WalledHome sits at 360,400 and 240,440, which are both on the
  // grid, and the brick at 260, 300 and so on draws no line.
  dir.Write("bad.tlv", "[LevelInfo]\nName=Bad\n" + WalledHome + "[Wall10]\nWallType=1\nTop=60\nLeft=100\n");
  dir.Write("malformed.tlv", "[LevelInfo]\nName=Bad\nFastTanks=lots\n");
  dir.Write("unnamed.tlv", WalledHome);
  // A directory with a level's name has to read as unreadable, not as an empty level.
  std::filesystem::create_directory(dir.Path() / "folder.tlv");

  const CheckRun sound = Check(base + "sound.tlv");
  EXPECT_EQ(sound.Status, CheckLevelSound);
  // The count of 10 is Wall0 to Wall9 of WalledHome.
  EXPECT_EQ(sound.Out, base + "sound.tlv: sound, 10 blocks\n");

  const CheckRun bad = Check(base + "bad.tlv");
  EXPECT_EQ(bad.Status, CheckLevelProblems);
  EXPECT_EQ(bad.Out, base + "bad.tlv: 100, 60: stone is off the 40-pixel grid\n");

  const CheckRun malformed = Check(base + "malformed.tlv");
  EXPECT_EQ(malformed.Status, CheckLevelProblems);
  EXPECT_EQ(malformed.Out, base + "malformed.tlv: [LevelInfo] FastTanks: 'lots' is not a valid integer value\n");

  const CheckRun unnamed = Check(base + "unnamed.tlv");
  EXPECT_EQ(unnamed.Status, CheckLevelProblems);
  // The message names what the game would fall back to, so the author knows how the file would
  // play.
  EXPECT_EQ(unnamed.Out,
            base + "unnamed.tlv: no [LevelInfo] section: the game plays the file as \"Default\" with 21 enemies\n");

  // A missing path and a directory get the same status and the same stderr line.
  for (const char* name : {"missing.tlv", "folder.tlv"}) {
    const CheckRun none = Check(base + name);
    EXPECT_EQ(none.Status, CheckLevelUnreadable) << name;
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, base + name + ": no level file there\n");
  }
}

// The padding alone is 1 << 20 = 1048576 bytes, so the file passes the limit whatever the rest
// holds. An oversized file counts as a problem, not as unreadable.
TEST(CheckLevel, AFileLargerThanTheGameReadsIsAProblem) {
  test::ScratchDir dir;
  dir.Write("big.tlv", "[LevelInfo]\nName=Big\n" + WalledHome + std::string(1 << 20, ';') + "\n");
  const CheckRun big = Check(dir.Str() + "/big.tlv");
  EXPECT_EQ(big.Status, CheckLevelProblems);
  EXPECT_EQ(big.Out, dir.Str() + "/big.tlv: the file is larger than the 1048576 bytes the game reads of it\n");
}

// A pack: file names and their texts, in a folder of its own.
struct PackCase {
  const char* What;
  std::vector<std::pair<std::string, std::string>> Files;
  // Written as the literal 0 for a sound pack and 1 for any problem, to compare against
  // CheckLevelPath's result.
  int Status;
  std::vector<std::string> Lines;  // "DIR" stands for the folder
};

// A named level whose walls pass the check, so each pack case has only the problem it sets up.
std::string Level(const std::string& name) { return "[LevelInfo]\nName=" + name + "\n" + WalledHome; }

// A gap is reported once, at the first missing number, and names the next file that exists (1, 4,
// 6 gives "level 2 … level 4"). Shared names are grouped per name, with "both" for two and "all"
// for three. Files misnamed by case or by zero-padding get one line each, but notes.txt and readme
// draw none. A missing level 2 in the misnamed case draws no gap line, since no correctly named
// level follows it.
TEST(CheckLevel, APackIsCheckedAsTheGamePlaysIt) {
  const PackCase cases[] = {
      {"a sound pack", {{"level1.tlv", Level("One")}, {"level2.tlv", Level("Two")}, {"notes.txt", "x"}}, 0,
       {"DIR: a sound pack of 2 levels"}},
      {"a gap", {{"level1.tlv", Level("One")}, {"level3.tlv", Level("Three")}}, 1,
       {"DIR: level 2 is missing: level 3 and later are never played"}},
      {"a wider gap", {{"level1.tlv", Level("One")}, {"level4.tlv", Level("Four")}, {"level6.tlv", Level("Six")}}, 1,
       {"DIR: level 2 is missing: level 4 and later are never played"}},
      {"no first level", {{"level2.tlv", Level("Two")}}, 1,
       {"DIR: level 1 is missing: the game plays no level of this folder"}},
      {"nothing", {{"readme", "x"}}, 1,
       {"DIR: no level files here: the game plays level1.tlv, level2.tlv, ... of a folder"}},
      {"shared names",
       {{"level1.tlv", Level("Castle")}, {"level2.tlv", Level("Moat")}, {"level3.tlv", Level("Castle")},
        {"level4.tlv", Level("Moat")}, {"level5.tlv", Level("Castle")}},
       1,
       {"DIR: levels 1, 3 and 5 are all named \"Castle\"", "DIR: levels 2 and 4 are both named \"Moat\""}},
      {"names the game never reads",
       {{"level1.tlv", Level("One")}, {"Level2.tlv", Level("Two")}, {"level02.tlv", Level("Two")},
        {"level3.TLV", Level("Three")}},
       1,
       {"DIR/Level2.tlv: the game never reads this file: level files are named level1.tlv, level2.tlv, ...",
        "DIR/level02.tlv: the game never reads this file: level files are named level1.tlv, level2.tlv, ...",
        "DIR/level3.TLV: the game never reads this file: level files are named level1.tlv, level2.tlv, ..."}},
      {"a level with a problem",
       {{"level1.tlv", Level("One")}, {"level2.tlv", Level("Two") + "[Wall10]\nWallType=1\nTop=60\nLeft=100\n"}}, 1,
       {"DIR/level2.tlv: 100, 60: stone is off the 40-pixel grid"}},
      {"a malformed level", {{"level1.tlv", "[LevelInfo]\nName=A\nFastTanks=lots\n"}}, 1,
       {"DIR/level1.tlv: [LevelInfo] FastTanks: 'lots' is not a valid integer value"}},
  };
  // Each case gets a fresh scratch folder. The folder is passed with a trailing slash, yet the
  // expected lines use it without one.
  for (const PackCase& c : cases) {
    test::ScratchDir dir;
    std::filesystem::create_directory(dir.Path() / "pack");
    for (const auto& [name, text] : c.Files) dir.Write("pack/" + name, text);
    std::ostringstream out, err;
    const std::string folder = dir.Str() + "/pack";
    EXPECT_EQ(CheckLevelPath(folder + "/", out, err), c.Status) << c.What;
    std::string expected;
    // Puts the folder path in place of the first three characters, "DIR". The line is a copy, so
    // the case table stays unchanged.
    for (std::string line : c.Lines) expected += line.replace(0, 3, folder) + "\n";
    EXPECT_EQ(out.str(), expected) << c.What;
    EXPECT_EQ(err.str(), "") << c.What;
  }
}

// A directory named level2.tlv counts as a missing level 2 here. The path is given without a
// trailing slash. A folder that does not exist is unreadable, not a problem report.
TEST(CheckLevel, AFolderNamedLikeALevelIsNoLevel) {
  test::ScratchDir dir;
  dir.Write("pack/level1.tlv", Level("One"));
  dir.Write("pack/level3.tlv", Level("Three"));
  std::filesystem::create_directory(dir.Path() / "pack" / "level2.tlv");
  std::ostringstream out, err;
  EXPECT_EQ(CheckLevelPath(dir.Str() + "/pack", out, err), CheckLevelProblems);
  EXPECT_EQ(out.str(), dir.Str() + "/pack: level 2 is missing: level 3 and later are never played\n");
  std::ostringstream none, noneErr;
  EXPECT_EQ(CheckLevelPath(dir.Str() + "/nothing", none, noneErr), CheckLevelUnreadable);
}

}  // namespace
}  // namespace tl
