/*
 * Tests the frame loop and the game timers on a GameRig, whose S, Display, Sound and timers are
 * read directly after Ticks or a direct Timer2Timer call. A tick does nothing while the display is
 * not ready, and the level intro rises until play starts and the game timers run. Timer2 ages
 * power-ups, the home shield and level time, and it tunes the frame timer by the last frame rate.
 * Font settings last from one screen to the next unless a screen sets them.
 */
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "media/content/sprite_list.h"
#include "support/game_rig.h"

namespace tl {
namespace {

using test::GameRig;

TEST(DXTimerTimer, DoesNothingAtAllWhileTheDisplayCannotBeDrawn) {
  GameRig rig;
  rig.S.LevelIntro = true;
  rig.S.IntroY = 300;
  rig.Display.Ready = false;
  rig.Ticks(3);
  EXPECT_TRUE(rig.Display.Fills.empty());
  EXPECT_EQ(rig.Display.Flips, 0);
  // Not even state moves: the intro stays at 300.
  EXPECT_EQ(rig.S.IntroY, 300);
}

TEST(LevelIntro, RisesThreePixelsAFrameFor117FramesThenPlayBegins) {
  GameRig rig;
  GameState& s = rig.S;
  s.LevelIntro = true;
  s.IntroY = IntroStartY;
  s.DifficultyText = "Easy";
  int painted = 0;
  // The cap of 200 ends the loop if the intro never finishes, so a fault shows as a wrong count
  // instead of a hang.
  while (s.LevelIntro && painted < 200) {
    rig.Display.Clear();
    rig.Ticks(1);
    if (rig.Display.Canvas.Find("Difficulty: Easy")) ++painted;
  }
  EXPECT_EQ(painted, 117);
  // 117 frames of 3 pixels each, ending at y = 149.
  EXPECT_EQ(s.IntroY, 149);
  EXPECT_TRUE(s.Playing);
  EXPECT_EQ(s.LevelTime, 0);
  // Play starts with the level time at zero and Timer2 running.
  EXPECT_TRUE(rig.Timer2.Enabled());
  EXPECT_TRUE(rig.Timer1.Enabled()) << "more than two enemies at once: the entry timer runs";
}

TEST(Timer2Timer, AgesShieldPowerUpsAndLevelTime) {
  GameRig rig;
  GameState& s = rig.S;
  s.HomeShield = 2;
  // A present, visible armour power-up with 30 ticks left.
  s.PowerUps[1] = TPowerUp{PuArmour, 0, 0, true, 30, true};
  std::vector<bool> shown;
  for (int second = 1; second <= 30; ++second) {
    Timer2Timer(rig.G);
    shown.push_back(s.PowerUps[1].Present && s.PowerUps[1].Visible);
  }
  // Shown for 19 ticks, hidden at the 20th, 22nd ... 28th, gone at the 30th.
  for (int tick = 1; tick <= 30; ++tick) {
    // For example, ticks 19 and 21 are shown, 20 and 22 hidden, 29 shown and 30 gone.
    const bool expected = tick < 20 || (tick < 30 && tick % 2 == 1);
    EXPECT_EQ(shown[std::size_t(tick - 1)], expected) << "tick " << tick;
  }
  EXPECT_FALSE(s.PowerUps[1].Present);
  EXPECT_EQ(s.LevelTime, 30);
  // A shield of 2 runs out after two ticks, and its sweep sounds only then.
  EXPECT_EQ(s.HomeShield, 0);
  int sweeps = 0;
  for (const auto& c : rig.Sound.Calls) sweeps += c == test::SoundCall{"play", WaveSweepDown, 0};
  EXPECT_EQ(sweeps, 1) << "the sweep sounds once, when the shield runs out";
}

TEST(Timer2Timer, RepairsTheLocalShotSlotAndSlowsTheTimerAtExactly25Frames) {
  GameRig rig;
  GameState& s = rig.S;
  s.Tanks[0].ShotInFlight = true;
  s.LastFrameRate = 26;
  Timer2Timer(rig.G);
  // At 26 frames the flag is cleared because no shot is active, and the interval stays at 31 ms.
  EXPECT_FALSE(s.Tanks[0].ShotInFlight);
  EXPECT_EQ(rig.DXTimer.Interval(), 31);
  s.Tanks[0].ShotInFlight = true;
  s.Shots[0].Active = true;
  s.LastFrameRate = 25;
  Timer2Timer(rig.G);
  EXPECT_TRUE(s.Tanks[0].ShotInFlight) << "its shot still flies";
  // At exactly 25 the interval drops to 30 ms.
  EXPECT_EQ(rig.DXTimer.Interval(), 30);
}

TEST(TextCanvas, FontSettingsLastFromScreenToScreen) {
  // The results screen sets no size for its heading: on its first frame it
  // has the size the previous screen left, from the second frame on 20.
  GameRig rig;
  rig.S.LevelIntro = true;
  rig.S.IntroY = 400;
  rig.Ticks(1);
  rig.S.LevelIntro = false;
  rig.S.ShowResults = true;
  // Stands for the size the previous screen left on the canvas.
  rig.Display.Canvas.SetSize(16);
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Canvas.Find("Results of:")->Font.Size, 16);
  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Canvas.Find("Results of:")->Font.Size, 20);
  // The HUD sets only colour and size: face and style stay as the intro left them.
  GameRig play;
  play.S.LevelIntro = true;
  play.S.IntroY = 400;
  play.Ticks(1);
  play.S.LevelIntro = false;
  play.S.Playing = true;
  play.Display.Clear();
  play.Ticks(1);
  // The HUD's time line shows the face, style and size the intro left on the canvas.
  const auto* time = play.Display.Canvas.Find("TIME: 0");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->Font.Name, "Comic Sans MS");
  EXPECT_EQ(time->Font.Style, 0);
  EXPECT_EQ(time->Font.Size, 12);
}

}  // namespace
}  // namespace tl
