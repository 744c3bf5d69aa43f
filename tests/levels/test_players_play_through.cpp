// A whole level played headless through the real main window: from the title
// screen's new game, through the intro, a fight in which a simple player
// shoots the enemies down, to the results screen.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "support/level_rig.h"
#include "support/gunner.h"

namespace tl::test {
namespace {

TEST(PlayThrough, ANewGameIsPlayedToTheResultsScreen) {
  LevelDir dir;
  dir.WriteLevel(1,
                 "[LevelInfo]\nName=Open Field\nDifficulty=Easy\nSmallTanks=2\nLargeTanks=1\n"
                 "BautaTanks=0\nFastTanks=1\nSmartTanks=0\n"
                 // Stone around the home base, forest, a brick and sand.
                 "[Wall0]\nWallType=1\nTop=380\nLeft=240\n"
                 "[Wall1]\nWallType=1\nTop=380\nLeft=280\n"
                 "[Wall2]\nWallType=1\nTop=380\nLeft=320\n"
                 "[Wall3]\nWallType=1\nTop=380\nLeft=360\n"
                 "[Wall4]\nWallType=1\nTop=420\nLeft=240\n"
                 "[Wall5]\nWallType=1\nTop=440\nLeft=240\n"
                 "[Wall6]\nWallType=1\nTop=420\nLeft=360\n"
                 "[Wall7]\nWallType=1\nTop=440\nLeft=360\n"
                 "[Wall8]\nWallType=2\nTop=120\nLeft=40\n"
                 "[Wall9]\nWallType=4\nTop=200\nLeft=500\n"
                 "[Wall10]\nWallType=6\nTop=240\nLeft=120\n");
  // The enemies' turns and shots are random, so whether the gunner wins depends
  // on the seed; it wins about four games in five. A change of the rules that
  // shifts the draws may call for another seed.
  LevelRig rig(dir.ProgramDir(), 1);
  GameState& s = rig.S;
  s.SimultanTanks = 2;

  // The title screen's button 4: a new game and the intro of level 1.
  rig.Keys.Held.set(std::size_t(Button(4)));
  rig.Ticks(1);
  ASSERT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.LevelName, "Open Field");
  EXPECT_EQ(s.BlockCount, 11);
  rig.Keys.Held.reset();
  rig.Ticks(1);
  rig.Keys.Held.set(std::size_t(Button(4)));  // a new press skips the intro
  rig.Ticks(1);
  ASSERT_TRUE(s.Playing);
  ASSERT_FALSE(s.LevelIntro);
  EXPECT_EQ(s.Local().Lives, 3);

  Gunner gunner(rig.S, rig.Keys.Held);
  int ticks = 0;
  while (!s.ShowResults && !s.Local().Out && ticks < 20000) {
    gunner.Tick();
    rig.Ticks(1);
    ++ticks;
  }
  ASSERT_TRUE(s.ShowResults) << "after " << ticks << " ticks, lives " << s.Local().Lives << ", out " << s.Local().Out;
  EXPECT_FALSE(s.Local().Out);
  // Every enemy of the quota entered and was shot: points for two small,
  // one large and one fast tank, less a point for every shot fired.
  EXPECT_EQ(s.QuotaSmall + s.QuotaLarge + s.QuotaFast, 0);
  EXPECT_EQ(s.Local().LevelsWon, 1);
  EXPECT_GT(s.Local().ShotsFired, 5);
  EXPECT_EQ(s.Local().TotalScore, 2 * 200 + 350 + 200 - s.Local().ShotsFired + s.Local().StonesDestroyed * 27 + s.Local().BricksDestroyed * 7 +
                              s.Local().BridgesDestroyed * 100);

  // The next tick paints the results screen.
  rig.Keys.Held.reset();
  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_NE(rig.Display.Canvas.Find("Open Field"), nullptr);
}

}  // namespace
}  // namespace tl::test
