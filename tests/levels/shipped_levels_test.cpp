// Every level of the pack beside the program: it loads and the level checker
// finds nothing wrong with it; from level 11 stone walls the home base too;
// together the levels use every block and every enemy.
#include <gtest/gtest.h>

#include <set>

#include "levels/ini_file.h"
#include "levels/level_checker.h"
#include "levels/level_files.h"
#include "levels/level_loader.h"
#include "support/level_rig.h"

namespace tl {
namespace {

TEST(ShippedLevels, EveryLevelIsPlayable) {
  test::LevelRig rig("./");  // the tests run where the build put the program and its levels
  GameState& s = rig.S;
  const std::int32_t count = CountLevelFiles(s);
  ASSERT_GE(count, 30);

  std::set<int> blockKinds;
  std::array<int, 5> enemies{};  // small, large, Bauta, fast, smart over the pack
  int lastTotal = 0;
  for (std::int32_t n = 1; n <= count; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string path = LevelFileName(s, n);
    s.LevelNumber = n;
    StartLevel(rig.G, path, false);
    ASSERT_TRUE(rig.Boxes.Errors.empty()) << rig.Boxes.Errors.front();
    ASSERT_TRUE(s.LevelIntro);

    const LevelReadResult read = ReadLevelData(IniFile::Read(path));
    EXPECT_EQ(read.Error, "");
    for (const LevelProblem& problem : CheckLevel(read.Level)) ADD_FAILURE() << ProblemLine(problem);

    bool stoneInWall = false;
    for (const PlaceBox& cell : HomeWallCells())
      for (int i = 0; i < s.BlockCount; ++i) {
        const TBlock& b = s.Blocks[std::size_t(i)];
        stoneInWall |= b.Kind == BlockStone && BoxesOverlap(b, cell);
      }
    EXPECT_TRUE(stoneInWall || n < 11) << "no stone in the home wall";
    for (int i = 0; i < s.BlockCount; ++i) blockKinds.insert(s.Blocks[std::size_t(i)].Kind);

    const std::array<std::int32_t, 5> quota{s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart};
    int total = 0;
    for (std::size_t k = 0; k < quota.size(); ++k) {
      enemies[k] += quota[k];
      total += quota[k];
    }
    EXPECT_GE(total, lastTotal) << "fewer enemies than the level before";
    lastTotal = total;
    if (n == 1) {
      EXPECT_LE(total, 8);
      EXPECT_EQ(s.LevelBauta + s.LevelFast + s.LevelSmart, 0) << "the first level sends only small and large tanks";
    }
  }
  EXPECT_EQ(blockKinds, (std::set<int>{BlockStone, BlockForest, BlockWater, BlockBrick, BlockBridge, BlockSand}));
  for (std::size_t k = 0; k < enemies.size(); ++k) EXPECT_GT(enemies[k], 0) << "enemy kind " << k << " never comes";
}

}  // namespace
}  // namespace tl
