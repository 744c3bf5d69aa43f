// A level read for the checker and the editor is the level the game builds
// from the same file, and a level written reads back the same.
#include "levels/level_data.h"

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "levels/ini_file.h"

namespace tl {
namespace {

using LevelData_ = test::LevelTest;

// Compares the state the game built through StartLevel with what ReadLevelData gives for the same
// text. Only the blocks the game keeps, at most MaxBlocks, are compared.
void ExpectSameAsGame(const GameState& s, const LevelData& level) {
  EXPECT_EQ(s.LevelName, level.Name);
  EXPECT_EQ(s.DifficultyText, level.Difficulty);
  EXPECT_EQ((std::array{s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart}), level.Tanks);
  // ASSERT stops the test before the loop could index past the blocks the game built.
  ASSERT_EQ(std::size_t(s.BlockCount), std::min<std::size_t>(level.Blocks.size(), MaxBlocks));
  for (std::size_t i = 0; i < std::size_t(s.BlockCount); ++i) {
    EXPECT_EQ(s.Blocks[i].Kind, level.Blocks[i].Kind) << i;
    EXPECT_EQ(s.Blocks[i].X, level.Blocks[i].X) << i;
    EXPECT_EQ(s.Blocks[i].Y, level.Blocks[i].Y) << i;
  }
}

TEST_F(LevelData_, ReadsWhatTheGameReads) {
  // The texts cover an empty file, names in any case, empty and negative values, a gap after
  // Wall1, kinds outside 1 to 6, a CRLF file with a byte order mark, and a repeated section. A
  // WallType of ERROR ends the block list like a missing key and raises no error. Only lower-case
  // "error" is a malformed number, as the next test shows.
  const char* const texts[] = {
      "",
      "[LevelInfo]\nName=Lonely\n",
      "[levelinfo]\nNAME=  Loud  \nDifficulty=\nsmalltanks=2\nLargeTanks=-4\n[wall0]\nWALLTYPE=1\nTOP=40\nleft=80\n",
      "[Wall0]\nWallType=4\n[Wall1]\nWallType=2\nTop=40\nLeft=40\n[Wall3]\nWallType=1\n",
      "[Wall0]\nWallType=257\n[Wall1]\nWallType=0\nLeft=-20\n[Wall2]\nWallType=9\n[Wall3]\nWallType=-3\n",
      "[Wall0]\nWallType=ERROR\n[Wall1]\nWallType=1\n",
      "\xEF\xBB\xBF[LevelInfo]\r\nName=Two\tRivers\r\n[Wall0]\r\nWallType=6\r\nTop=440\r\nLeft=600\r\n",
      "[LevelInfo]\nName=First\n[LevelInfo]\nName=Second\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Load(text);
    // The reader works on the same text straight from FromText, with no file on disk.
    const LevelReadResult read = ReadLevelData(IniFile::FromText(text));
    EXPECT_EQ(read.Error, "");
    ExpectSameAsGame(s, read.Level);
  }
  // None of these texts makes the game raise an error box either.
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

// For each bad number, both the game and the reader stop at the same key and keep the same blocks.
TEST_F(LevelData_, AMalformedNumberStopsBothWhereItStands) {
  const struct {
    const char* Text;
    std::string Error;
    std::size_t BlocksBefore;
  } cases[] = {
      {"[LevelInfo]\nSmallTanks=\n", "[LevelInfo] SmallTanks: '' is not a valid integer value", 0},
      {"[LevelInfo]\nSmartTanks=5x\n", "[LevelInfo] SmartTanks: '5x' is not a valid integer value", 0},
      {"[Wall0]\nWallType=1\n[Wall1]\nWallType=2\nTop=x\n", "[Wall1] Top: 'x' is not a valid integer value", 1},
      {"[Wall0]\nWallType=error\n", "[Wall0] WallType: 'error' is not a valid integer value", 0},
      {"[Wall0]\nWallType=1\nTop=0\nLeft=+40\n", "[Wall0] Left: '+40' is not a valid integer value", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // The error list is cleared per case, so exactly one error must come from this load.
    rig.Boxes.Errors.clear();
    Load(c.Text);
    const LevelReadResult read = ReadLevelData(IniFile::FromText(c.Text));
    EXPECT_EQ(read.Error, c.Error);
    ASSERT_EQ(rig.Boxes.Errors.size(), 1u);
    // The reader's line starts with "[Section] Key: " and ends with the text the game shows.
    EXPECT_EQ(read.Error.substr(read.Error.size() - rig.Boxes.Errors[0].size()), rig.Boxes.Errors[0])
        << "the game's own error text ends the line";
    // Blocks finished before the bad one stay, as with Wall0 in the third case. A bad Left inside
    // Wall0 keeps none, because that block is never finished.
    EXPECT_EQ(read.Level.Blocks.size(), c.BlocksBefore);
    EXPECT_EQ(std::size_t(s.BlockCount), c.BlocksBefore);
  }
}

// Extreme tank counts, unknown kinds such as 255 and 8, and off-grid or outside positions must all
// survive a write and a read.
TEST(LevelFileText, ReadsBackAsTheSameLevel) {
  LevelData level;
  level.Name = "Name with = and ; and [brackets] and a\ttab";
  level.Difficulty = "Hard, very";
  // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  level.Tanks = {0, -3, 2147483647, -2147483647 - 1, 12};
  level.Blocks = {{BlockBrick, 20, 40}, {BlockStone, -40, 600}, {255, 0, 0}, {8, 7, 9}, {BlockSand, 600, 440}};
  const std::string text = LevelFileText(level);
  // The written text opens with the [LevelInfo] header line, which is 12 bytes long.
  EXPECT_EQ(text.substr(0, 12), "[LevelInfo]\n");
  const LevelReadResult read = ReadLevelData(IniFile::FromText(text));
  EXPECT_EQ(read.Error, "");
  EXPECT_EQ(read.Level, level);
}

// LevelFileSafeText must give exactly what the reader will return, so an edited name shows as it
// will load. Line breaks and zero bytes are removed. An ending return is trimmed but an inner one
// stays. Text is cut to 2047 bytes, and a two-byte é that would straddle that cut is dropped
// whole, leaving 2046.
TEST(LevelFileText, TextsAreKeptAsTheReaderGivesThemBack) {
  const struct {
    std::string In, Out;
  } cases[] = {
      {"Plain", "Plain"},
      {"  spaced \t", "spaced"},
      {"two\nlines", "twolines"},
      {std::string("zero\0byte", 9), "zerobyte"},
      {"ends in a return\r", "ends in a return"},
      {"inner\rreturn", "inner\rreturn"},
      {std::string(3000, 'a'), std::string(2047, 'a')},
      {std::string(2046, 'a') + "\xC3\xA9", std::string(2046, 'a')},  // é is not cut in two
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LevelFileSafeText(c.In), c.Out) << c.In.substr(0, 40);
    LevelData level;
    level.Name = c.In;
    // The round trip through LevelFileText and the reader must give the same text that
    // LevelFileSafeText gave.
    EXPECT_EQ(ReadLevelData(IniFile::FromText(LevelFileText(level))).Level.Name, c.Out) << c.In.substr(0, 40);
  }
}

}  // namespace
}  // namespace tl
