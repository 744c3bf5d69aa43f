/*
 * Tests IniFile, which is built from text by FromText or from a file by Read and is queried only
 * through ReadString with a default. Section and key names match in any letter case, and blanks
 * around names and values are dropped. The first of a repeated section or key wins, and lines
 * outside a section or without a key are ignored. Values are cut at a zero byte or at
 * MaxValueLength. A missing path or a directory reads as empty, and only MaxFileBytes of a file
 * are read.
 */
#include "levels/ini_file.h"

#include <gtest/gtest.h>

#include "level_fixture.h"

namespace tl {
namespace {

TEST(IniFile, FindsNamesInAnyLetterCaseAndDropsBlanks) {
  const IniFile ini = IniFile::FromText(
      "[LevelInfo]\n"
      "Name =  Two Rivers \t\n"
      "  difficulty=Hard\n"
      "[ wall0 ]\n"
      "WALLTYPE=4\n"
      "Empty=\n");
  EXPECT_EQ(ini.ReadString("LEVELINFO", "name", "?"), "Two Rivers");
  EXPECT_EQ(ini.ReadString("LevelInfo", "Difficulty", "?"), "Hard");
  EXPECT_EQ(ini.ReadString("Wall0", "WallType", "?"), "4");
  // An empty value is still a value: the default is returned only for a key that is not there.
  EXPECT_EQ(ini.ReadString("Wall0", "Empty", "?"), "");  // present but empty: not the default
  EXPECT_EQ(ini.ReadString("Wall0", "Top", "0"), "0");
  EXPECT_EQ(ini.ReadString("Wall1", "WallType", "ERROR"), "ERROR");
}

TEST(IniFile, ReadsCrLfLinesAndSkipsAByteOrderMark) {
  // The three bytes before the bracket are a byte order mark; the section header after it must
  // still be found.
  const IniFile ini = IniFile::FromText("\xEF\xBB\xBF[LevelInfo]\r\nName=Crlf\r\nSmallTanks=4\r\n");
  EXPECT_EQ(ini.ReadString("LevelInfo", "Name", "?"), "Crlf");
  EXPECT_EQ(ini.ReadString("LevelInfo", "SmallTanks", "?"), "4");
}

TEST(IniFile, IgnoresWhatNobodyAsksFor) {
  const IniFile ini = IniFile::FromText(
      "Name=before any section\n"
      "; a comment\n"
      "just some words\n"
      "[Other]\nName=other\n"
      "[LevelInfo]\n"
      "=no key\n"
      "Name=a=b\n");
  // Only the first '=' splits key from value. The Name lines before any section and in [Other] do
  // not leak into [LevelInfo].
  EXPECT_EQ(ini.ReadString("LevelInfo", "Name", "?"), "a=b");
  // The "=no key" line leaves no entry, so an empty key falls back to the default.
  EXPECT_EQ(ini.ReadString("LevelInfo", "", "?"), "?");
  EXPECT_EQ(ini.ReadString("", "Name", "?"), "?");
}

TEST(IniFile, TheFirstOfARepeatedSectionOrKeyCounts) {
  const IniFile ini = IniFile::FromText(
      "[Wall0]\nWallType=1\nWallType=2\n"
      "[WALL0]\nWallType=3\nTop=40\n");
  EXPECT_EQ(ini.ReadString("Wall0", "WallType", "?"), "1");
  // The second section is not looked at, not even for keys the first lacks.
  EXPECT_EQ(ini.ReadString("Wall0", "Top", "0"), "0");
}

TEST(IniFile, CutsValuesAsTheProfileReaderDoes) {
  using namespace std::string_literals;
  // The s suffix makes a std::string that keeps the embedded zero byte, so the value really is
  // "12", a zero byte, then "34".
  const IniFile ini = IniFile::FromText("[A]\nName=" + std::string(5000, 'x') + "\nZero=12\0" "34\n"s);
  EXPECT_EQ(ini.ReadString("A", "Name", "?"), std::string(IniFile::MaxValueLength, 'x'));
  EXPECT_EQ(ini.ReadString("A", "Zero", "?"), "12");
}

TEST(IniFile, AMissingFileOrADirectoryReadsAsEmpty) {
  test::LevelDir dir;
  EXPECT_EQ(IniFile::Read(dir.Path("none.tlv")).ReadString("LevelInfo", "Name", "Default"), "Default");
  // An empty name gives the levels directory itself, so Read is handed a directory.
  EXPECT_EQ(IniFile::Read(dir.Path("")).ReadString("LevelInfo", "Name", "Default"), "Default");
  const std::string path = dir.Write("level1.tlv", "[LevelInfo]\nName=On disk\n");
  EXPECT_EQ(IniFile::Read(path).ReadString("LevelInfo", "Name", "Default"), "On disk");
}

TEST(IniFile, ReadsOnlyTheFirstMegabyteOfAFile) {
  test::LevelDir dir;
  std::string text = "[A]\nFirst=1\n";
  // The run of MaxFileBytes comment bytes pushes [B] past the limit.
  text += std::string(IniFile::MaxFileBytes, ';') + "\n[B]\nLast=1\n";
  const IniFile ini = IniFile::Read(dir.Write("big.tlv", text));
  EXPECT_EQ(ini.ReadString("A", "First", "?"), "1");
  EXPECT_EQ(ini.ReadString("B", "Last", "?"), "?");
}

}  // namespace
}  // namespace tl
