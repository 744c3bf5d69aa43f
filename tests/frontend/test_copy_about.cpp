// What a copy tells another about itself, and how two copies differ, read
// from level files in scratch folders.
#include <gtest/gtest.h>

#include "frontend/copy_about.h"
#include "game/game_state.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using test::ScratchDir;

// Builds the smallest level file the tests need: a LevelInfo section whose name carries the level
// number.
std::string Level(int n) { return "[LevelInfo]\nLevelName=Level " + std::to_string(n) + "\n"; }

// A scratch folder holding level1 to levelN, with a GameState whose LevelsDir points at it.
struct Pack {
  ScratchDir Dir;
  GameState S;
  explicit Pack(int levels) {
    for (int n = 1; n <= levels; ++n) Dir.Write("level" + std::to_string(n) + ".tlv", Level(n));
    S.LevelsDir = Dir.Str() + "/";
  }
};

struct Difference {
  const char* What;
  std::string Theirs;
  std::vector<std::string> Lines;
};

TEST(CopyAbout, TwoCopiesSayHowTheyDiffer) {
  Pack ours(12), fewer(10), changed(12);
  // Levels 3 and 7 get an extra line, so the count matches ours while their contents differ.
  for (int n : {3, 7}) changed.Dir.Write("level" + std::to_string(n) + ".tlv", Level(n) + "Difficulty=Hard\n");
  const std::string mine = AboutThisCopy("Tamberlock 1.6c", ours.S);
  const Difference cases[] = {
      {"the same copy", mine, {}},
      {"another version", AboutThisCopy("Tamberlock 1.6b", ours.S), {"It is Tamberlock 1.6b; this is Tamberlock 1.6c."}},
      {"fewer levels", AboutThisCopy("Tamberlock 1.6c", fewer.S), {"It has 10 levels; this copy has 12."}},
      {"levels changed", AboutThisCopy("Tamberlock 1.6c", changed.S), {"Levels that are not the same: 3, 7."}},
      {"nothing it could say", "", {"It is ; this is Tamberlock 1.6c.", "It has 0 levels; this copy has 12."}},
  };
  for (const Difference& d : cases) EXPECT_EQ(HowCopiesDiffer(mine, d.Theirs), d.Lines) << d.What;
}

TEST(CopyAbout, AHostileCopysWordsAreShownShortAndPlain) {
  Pack ours(3);
  const std::string mine = AboutThisCopy("Tamberlock 1.6c", ours.S);
  // Control and escape bytes, a long name, a negative level count and 100000 level lines.
  std::string theirs = std::string("Evil\x01\x1b[2J") + std::string(100, 'x') + "\nlevels -7\n";
  for (int n = 0; n < 100000; ++n) theirs += std::to_string(n % 5) + " zz\n";
  const std::vector<std::string> lines = HowCopiesDiffer(mine, theirs);
  // Only three lines come back however many level lines are sent.
  ASSERT_EQ(lines.size(), 3u);
  // The escape byte does not reach the shown text.
  EXPECT_EQ(lines[0].find('\x1b'), std::string::npos);
  for (const std::string& line : lines) EXPECT_LT(line.size(), 120u) << line;
  // The negative count is shown as 0.
  EXPECT_EQ(lines[1], "It has 0 levels; this copy has 3.");
}

}  // namespace
}  // namespace tl
