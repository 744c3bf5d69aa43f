// Every level of the pack beside the program: it loads, fits the map, keeps the
// fixed places free and the home base walled in; together the levels use every
// block and every enemy.
#include <gtest/gtest.h>

#include <set>

#include "levels/ini_file.h"
#include "levels/level_files.h"
#include "levels/level_loader.h"
#include "support/level_rig.h"

namespace tl {
namespace {

struct Box {
  std::int32_t X, Y, Width, Height;
};

// Entry points, player starts and the home base.
constexpr Box FixedPlaces[] = {
    {0, 0, 40, 40}, {320, 0, 40, 40}, {600, 0, 40, 40}, {200, 440, 40, 40}, {400, 440, 40, 40}, {HomeX, HomeY, HomeWidth, HomeHeight},
};

// The bricks around the home base: its top row and both sides.
std::vector<Box> HomeWall() {
  std::vector<Box> cells;
  for (std::int32_t x = 260; x <= 360; x += 20) cells.push_back({x, 400, 20, 20});
  for (std::int32_t y = 420; y <= 460; y += 20) {
    cells.push_back({260, y, 20, 20});
    cells.push_back({360, y, 20, 20});
  }
  return cells;
}

// Block sections in the file up to the first gap, however many there are.
int BlockSections(const std::string& path) {
  const IniFile ini = IniFile::Read(path);
  int n = 0;
  while (n < 100'000 && ini.ReadString("Wall" + std::to_string(n), "WallType", "ERROR") != "ERROR") ++n;
  return n;
}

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
    const IniFile ini = IniFile::Read(path);
    EXPECT_NE(ini.ReadString("LevelInfo", "Name", ""), "");
    EXPECT_NE(ini.ReadString("LevelInfo", "Difficulty", ""), "");
    EXPECT_LE(BlockSections(path), MaxBlocks);

    s.LevelNumber = n;
    StartLevel(rig.G, path, false);
    ASSERT_TRUE(rig.Boxes.Errors.empty()) << rig.Boxes.Errors.front();
    ASSERT_TRUE(s.LevelIntro);

    bool stoneInWall = false;
    for (const Box& cell : HomeWall()) {
      bool walled = false;
      for (int i = 0; i < s.BlockCount; ++i) {
        const TBlock& b = s.Blocks[std::size_t(i)];
        if ((b.Kind == BlockBrick || b.Kind == BlockStone) && BoxesOverlap(b, cell)) {
          walled = true;
          stoneInWall |= b.Kind == BlockStone;
        }
      }
      EXPECT_TRUE(walled) << "open home wall at " << cell.X << "," << cell.Y;
    }
    EXPECT_TRUE(stoneInWall || n < 11) << "no stone in the home wall";

    for (int i = 0; i < s.BlockCount; ++i) {
      const TBlock& b = s.Blocks[std::size_t(i)];
      SCOPED_TRACE("block " + std::to_string(i));
      ASSERT_LE(b.Kind, BlockSand);
      blockKinds.insert(b.Kind);
      const std::int32_t grid = b.Kind == BlockBrick ? 20 : 40;
      EXPECT_TRUE(b.X % grid == 0 && b.Y % grid == 0) << "off the grid";
      EXPECT_TRUE(b.X >= 0 && b.Y >= 0 && b.X + b.Width <= FieldWidth && b.Y + b.Height <= FieldHeight) << "off the field";
      for (const Box& place : FixedPlaces) EXPECT_FALSE(BoxesOverlap(b, place)) << "on " << place.X << "," << place.Y;
    }

    const std::array<std::int32_t, 5> quota{s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart};
    int total = 0;
    for (std::size_t k = 0; k < quota.size(); ++k) {
      EXPECT_GE(quota[k], 0);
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
