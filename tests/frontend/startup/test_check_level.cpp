// `tamberlock --check-level FILE`: what it prints and the status it exits with.
#include "frontend/startup/check_level.h"

#include <gtest/gtest.h>

#include <sstream>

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

struct CheckRun {
  int Status;
  std::string Out, Err;
};

CheckRun Check(const std::string& path) {
  std::ostringstream out, err;
  const int status = CheckLevelFile(path, out, err);
  return {status, out.str(), err.str()};
}

TEST(CheckLevel, PrintsEachProblemWithItsPlaceAndExitsByWhatItFound) {
  test::ScratchDir dir;
  const std::string base = dir.Str() + "/";
  dir.Write("sound.tlv", "[LevelInfo]\nName=Sound\n" + WalledHome);
  dir.Write("bad.tlv", "[LevelInfo]\nName=Bad\n" + WalledHome + "[Wall10]\nWallType=1\nTop=60\nLeft=100\n");
  dir.Write("malformed.tlv", "[LevelInfo]\nName=Bad\nFastTanks=lots\n");
  dir.Write("unnamed.tlv", WalledHome);
  std::filesystem::create_directory(dir.Path() / "folder.tlv");

  const CheckRun sound = Check(base + "sound.tlv");
  EXPECT_EQ(sound.Status, CheckLevelSound);
  EXPECT_EQ(sound.Out, base + "sound.tlv: sound, 10 blocks\n");

  const CheckRun bad = Check(base + "bad.tlv");
  EXPECT_EQ(bad.Status, CheckLevelProblems);
  EXPECT_EQ(bad.Out, base + "bad.tlv: 100, 60: stone is off the 40-pixel grid\n");

  const CheckRun malformed = Check(base + "malformed.tlv");
  EXPECT_EQ(malformed.Status, CheckLevelProblems);
  EXPECT_EQ(malformed.Out, base + "malformed.tlv: [LevelInfo] FastTanks: 'lots' is not a valid integer value\n");

  const CheckRun unnamed = Check(base + "unnamed.tlv");
  EXPECT_EQ(unnamed.Status, CheckLevelProblems);
  EXPECT_EQ(unnamed.Out,
            base + "unnamed.tlv: no [LevelInfo] section: the game plays the file as \"Default\" with 21 enemies\n");

  for (const char* name : {"missing.tlv", "folder.tlv"}) {
    const CheckRun none = Check(base + name);
    EXPECT_EQ(none.Status, CheckLevelUnreadable) << name;
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err, base + name + ": no level file there\n");
  }
}

TEST(CheckLevel, AFileLargerThanTheGameReadsIsAProblem) {
  test::ScratchDir dir;
  dir.Write("big.tlv", "[LevelInfo]\nName=Big\n" + WalledHome + std::string(1 << 20, ';') + "\n");
  const CheckRun big = Check(dir.Str() + "/big.tlv");
  EXPECT_EQ(big.Status, CheckLevelProblems);
  EXPECT_EQ(big.Out, dir.Str() + "/big.tlv: the file is larger than the 1048576 bytes the game reads of it\n");
}

}  // namespace
}  // namespace tl
