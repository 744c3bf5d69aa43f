// The level intro from the title screen to the first frame of play, through the
// real main window.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "support/level_rig.h"

namespace tl {
namespace {

class LevelIntro : public test::LevelTest {
 protected:
  // Button 4 on the title screen starts a new game.
  void StartFromTitle() {
    rig.Keys.Held.set(Button(4));
    rig.Ticks(1);
    rig.Keys.Held.reset(Button(4));
    rig.DXInput.Update();  // released before the next frame
  }
  bool IntroPainted() const { return rig.Display.Canvas.Find("Level 1") != nullptr; }
};

TEST_F(LevelIntro, RisesThreePixelsAFrameAndPlayBeginsOnTheHundredAndEighteenthTick) {
  dir.WriteLevel(1, "[LevelInfo]\nName=First Steps\nDifficulty=Easy\n");
  StartFromTitle();
  ASSERT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.IntroY, 500);
  EXPECT_TRUE(rig.DXTimer.Enabled());

  std::vector<std::int32_t> rows;
  for (int tick = 1; tick <= 117; ++tick) {
    rig.Display.Clear();
    rig.Ticks(1);
    ASSERT_TRUE(s.LevelIntro) << "tick " << tick;
    ASSERT_TRUE(IntroPainted()) << "tick " << tick;
    rows.push_back(rig.Display.Canvas.Find("Level 1")->Y);
  }
  EXPECT_EQ(rows.front(), 497);
  EXPECT_EQ(rows.back(), 149);
  EXPECT_NE(rig.Display.Canvas.Find("First Steps"), nullptr);
  EXPECT_NE(rig.Display.Canvas.Find("Difficulty: Easy"), nullptr);
  EXPECT_FALSE(s.Playing);

  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_TRUE(s.Playing);
  EXPECT_FALSE(IntroPainted());
  EXPECT_EQ(s.LevelTime, 0);
  EXPECT_TRUE(rig.Timer2.Enabled());
}

TEST_F(LevelIntro, AStartRequestEndsItAtOnce) {
  StartFromTitle();
  ASSERT_TRUE(s.LevelIntro);
  rig.Display.Clear();
  rig.Keys.Held.set(Button(4));  // pressed again on the first intro frame
  rig.Ticks(1);
  EXPECT_TRUE(s.Playing);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_FALSE(IntroPainted());

  // The other side's go-on does the same.
  rig.Keys.Held.reset(Button(4));
  rig.Flow.NewGame();
  s.StartRequested = true;
  rig.Ticks(1);
  EXPECT_TRUE(s.Playing);
  EXPECT_FALSE(s.LevelIntro);
}

TEST_F(LevelIntro, AMalformedFirstLevelLeavesTheGameOnTheTitleScreen) {
  dir.WriteLevel(1, "[LevelInfo]\nName=Broken\nSmallTanks=many\n");
  StartFromTitle();
  EXPECT_EQ(rig.Boxes.Errors, std::vector<std::string>{"'many' is not a valid integer value"});
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_FALSE(s.Playing);
  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_FALSE(IntroPainted());
  EXPECT_FALSE(s.LevelIntro || s.Playing);
}

}  // namespace
}  // namespace tl
