// A whole level played headless through the real main window: from the title
// screen's new game, through the intro, a fight in which a simple player
// shoots the enemies down, to the results screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "level_fixture.h"
#include "support/doubles.h"

namespace tl::test {
namespace {

// Holds the keys a plain player would: climb clear of the home base, line up
// under (or over) the nearest enemy, turn towards it and fire.
class Gunner {
 public:
  explicit Gunner(Rig& rig) : rig_(rig) {}

  void Tick() {
    InputBits& keys = rig_.Keys.Held;
    keys.reset();
    ++tick_;
    const GameState& s = rig_.S;
    const TTank& own = s.Tanks[0];
    if (!own.Alive) return;
    if (own.Y > ClimbTo) {
      keys.set(IsUp);
      return;
    }
    const TTank* target = Nearest(s, own);
    if (!target) return;
    if (std::abs(target->X - own.X) > 10) {
      keys.set(target->X < own.X ? IsLeft : IsRight);
      return;
    }
    const bool above = target->Y < own.Y;
    const int facing = above ? DirUp : DirDown;
    if (own.Dir != facing) {
      keys.set(above ? IsUp : IsDown);
      return;
    }
    // A shot fired down over the home base would destroy it.
    const bool overHome = own.X + 25 > HomeX && own.X + 15 < HomeX + HomeWidth;
    if (above || !overHome)
      if (tick_ % 2 == 0) keys.set(std::size_t(Button(1)));
  }

 private:
  static constexpr std::int32_t ClimbTo = 340;  // clear of the home base and the stone around it

  // An enemy in line with the home base first, then the nearest.
  static const TTank* Nearest(const GameState& s, const TTank& own) {
    const auto cost = [&](const TTank& e) {
      const bool threat = e.X + e.Width > HomeX - 40 && e.X < HomeX + HomeWidth + 40;
      return std::abs(e.X - own.X) + (threat ? 0 : 1000);
    };
    const TTank* best = nullptr;
    for (int k = FirstEnemySlot; k < TankSlots; ++k) {
      const TTank& e = s.Tanks[std::size_t(k)];
      if (e.Alive && (!best || cost(e) < cost(*best))) best = &e;
    }
    return best;
  }

  Rig& rig_;
  int tick_ = 0;
};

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
  Rig rig(dir.ProgramDir(), 1);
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
  EXPECT_EQ(s.Lives, 3);

  Gunner gunner(rig);
  int ticks = 0;
  while (!s.ShowResults && !s.LocalPlayerOut && ticks < 20000) {
    gunner.Tick();
    rig.Ticks(1);
    ++ticks;
  }
  ASSERT_TRUE(s.ShowResults) << "after " << ticks << " ticks, lives " << s.Lives << ", out " << s.LocalPlayerOut;
  EXPECT_FALSE(s.LocalPlayerOut);
  // Every enemy of the quota entered and was shot: points for two small,
  // one large and one fast tank, less a point for every shot fired.
  EXPECT_EQ(s.QuotaSmall + s.QuotaLarge + s.QuotaFast, 0);
  EXPECT_EQ(s.LevelsWon, 1);
  EXPECT_GT(s.ShotsFired, 5);
  EXPECT_EQ(s.TotalScore, 2 * 200 + 350 + 200 - s.ShotsFired + s.StonesDestroyed * 27 + s.BricksDestroyed * 7 +
                              s.BridgesDestroyed * 100);

  // The next tick paints the results screen.
  rig.Keys.Held.reset();
  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_NE(rig.Display.Canvas.Find("Open Field"), nullptr);
}

}  // namespace
}  // namespace tl::test
