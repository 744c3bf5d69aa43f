// Level files that are not what they should be load without crashing, hanging or
// reading past the map: a default level, an error box, or a full map.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "level_fixture.h"
#include "levels/ini_file.h"
#include "levels/level_loader.h"
#include "support/level_rig.h"

namespace tl {
namespace {

using BadLevelFile = test::LevelTest;

// A fixed seed makes the same bytes on every run, so a failure repeats. Each byte is the low 8
// bits of one draw.
std::string RandomBytes(std::uint32_t seed, std::size_t size) {
  std::mt19937 gen(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
  return bytes;
}

// Each seed loads 64 KiB of noise. Each load falls back to the named default level with no blocks,
// still reaches the intro, and raises no error box.
TEST_F(BadLevelFile, RandomBytesGiveTheDefaultLevel) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Load(RandomBytes(seed, 64 * 1024));
    EXPECT_EQ(s.LevelName, "Default");
    EXPECT_EQ(s.BlockCount, 0);
    EXPECT_TRUE(s.LevelIntro);
  }
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

// Noise in place of a number raises exactly one box, which quotes the value in single quotes. The
// level is not started.
TEST_F(BadLevelFile, RandomBytesWhereANumberBelongsRaiseTheConversionError) {
  Load("[LevelInfo]\nSmallTanks=" + RandomBytes(7, 4096));
  ASSERT_EQ(rig.Boxes.Errors.size(), 1u);
  EXPECT_EQ(rig.Boxes.Errors[0].front(), '\'');
  EXPECT_TRUE(rig.Boxes.Errors[0].ends_with("' is not a valid integer value"));
  EXPECT_FALSE(s.LevelIntro);
}

// The million-character name is cut to MaxValueLength, and the later key and the [Wall0] section
// are still read. For a number, the error quotes the value as cut.
TEST_F(BadLevelFile, AMegabyteLineIsCutAndTheLinesAfterItStillCount) {
  Load("[LevelInfo]\nName=" + std::string(1'000'000, 'x') + "\nDifficulty=Long\n[Wall0]\nWallType=2\n");
  EXPECT_EQ(s.LevelName, std::string(IniFile::MaxValueLength, 'x'));
  EXPECT_EQ(s.DifficultyText, "Long");
  EXPECT_EQ(s.BlockCount, 1);
  EXPECT_TRUE(s.LevelIntro);

  Load("[LevelInfo]\nSmallTanks=" + std::string(1'000'000, '9') + "\n");
  ASSERT_EQ(rig.Boxes.Errors.size(), 1u);
  EXPECT_EQ(rig.Boxes.Errors[0], "'" + std::string(IniFile::MaxValueLength, '9') + "' is not a valid integer value");
}

// Top cycles from 0 to 479. The block count stops at MaxBlocks without an error.
TEST_F(BadLevelFile, TenThousandBlockSectionsFillTheMapAndNoMore) {
  std::string text = "[LevelInfo]\nName=Crowded\n";
  for (int i = 0; i < 10'000; ++i) text += "[Wall" + std::to_string(i) + "]\nWallType=4\nTop=" + std::to_string(i % 480) + "\n";
  Load(text);
  EXPECT_EQ(s.BlockCount, MaxBlocks);
  EXPECT_EQ(s.LevelName, "Crowded");
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

// A directory where the level file should be gives the default level, with 5 small tanks, and no
// error box.
TEST_F(BadLevelFile, ADirectoryInPlaceOfTheFileGivesTheDefaultLevel) {
  std::filesystem::create_directory(dir.LevelPath(1));
  StartLevel(rig.G, dir.LevelPath(1), false);
  EXPECT_EQ(s.LevelName, "Default");
  EXPECT_EQ(s.QuotaSmall, 5);
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

}  // namespace
}  // namespace tl
