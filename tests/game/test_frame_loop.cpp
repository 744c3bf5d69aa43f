#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "play/protocol.h"
#include "media/sprite_list.h"
#include "support/doubles.h"

namespace tl {
namespace {

using test::Rig;

// Which screen a tick showed, told by what it painted.
std::string Screen(const test::RecordingSurface& d) {
  if (d.Canvas.Find("Results of:")) return "results";
  if (d.Canvas.Find("Press F1 or Button4 to start new game, ESC to Quit")) return "title";
  for (const auto& t : d.Canvas.Texts)
    if (t.Text.rfind("Your score: ", 0) == 0) return d.Canvas.Find("FPS: 0") ? "play+bones" : "gameover";
  if (d.Canvas.Find("Difficulty: Easy")) return "intro";
  if (d.Canvas.Find("FPS: 0")) return "play";
  return "nothing";
}

TEST(DXTimerTimer, ShowsTheFirstScreenWhoseFlagIsSet) {
  struct Case {
    bool results, gameOver, intro, playing, out;
    const char* screen;
  };
  const Case cases[] = {
      {false, false, false, false, false, "title"},   {true, true, true, true, false, "results"},
      {false, true, true, true, false, "gameover"},   {false, false, true, true, false, "intro"},
      {false, false, false, true, false, "play"},     {false, false, false, true, true, "play+bones"},
  };
  for (const Case& c : cases) {
    Rig rig;
    GameState& s = rig.S;
    s.ShowResults = c.results;
    s.GameOver = c.gameOver;
    s.LevelIntro = c.intro;
    s.Playing = c.playing;
    s.LocalPlayerOut = c.out;
    s.DifficultyText = "Easy";
    s.IntroY = 400;
    s.BonesY = 100;
    s.BonesDX = s.BonesDY = 1;
    rig.Ticks(1);
    EXPECT_EQ(Screen(rig.Display), c.screen);
    EXPECT_EQ(rig.Display.Fills, std::vector<Colour>{Black});
    EXPECT_EQ(rig.Display.Flips, 1);
  }
}

TEST(DXTimerTimer, DoesNothingAtAllWhileTheDisplayCannotBeDrawn) {
  Rig rig;
  rig.S.LevelIntro = true;
  rig.S.IntroY = 300;
  rig.Display.Ready = false;
  rig.Ticks(3);
  EXPECT_TRUE(rig.Display.Fills.empty());
  EXPECT_EQ(rig.Display.Flips, 0);
  EXPECT_EQ(rig.S.IntroY, 300);
}

TEST(DXTimerTimer, PaintsTheBackgroundOnlyWhenChosen) {
  Rig rig;
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Draws.size(), 0u) << "the title paints its banner by the wave painter";
  rig.S.ShowBackground = true;
  rig.Ticks(1);
  ASSERT_FALSE(rig.Display.Draws.empty());
  EXPECT_EQ(rig.Display.Draws.front(), (test::DrawCall{SprBakgrund, 0, 0}));
}

TEST(LevelIntro, RisesThreePixelsAFrameFor117FramesThenPlayBegins) {
  Rig rig;
  GameState& s = rig.S;
  s.LevelIntro = true;
  s.IntroY = IntroStartY;
  s.DifficultyText = "Easy";
  int painted = 0;
  while (s.LevelIntro && painted < 200) {
    rig.Display.Clear();
    rig.Ticks(1);
    if (rig.Display.Canvas.Find("Difficulty: Easy")) ++painted;
  }
  EXPECT_EQ(painted, 117);
  EXPECT_EQ(s.IntroY, 149);
  EXPECT_TRUE(s.Playing);
  EXPECT_EQ(s.LevelTime, 0);
  EXPECT_TRUE(rig.Form.Timer2.Enabled());
  EXPECT_TRUE(rig.Form.Timer1.Enabled()) << "more than two enemies at once: the entry timer runs";
}

TEST(LevelIntro, TheStartButtonEndsItAtOnce) {
  Rig rig;
  GameState& s = rig.S;
  s.LevelIntro = true;
  s.IntroY = IntroStartY;
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  EXPECT_TRUE(s.Playing);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_EQ(s.IntroY, IntroStartY);
  EXPECT_TRUE(rig.Net.Sent.empty()) << "a one-player game tells nobody";
}

TEST(LevelIntro, TheHostOfATwoPlayerGameTellsTheOtherSideToGoOn) {
  Rig rig;
  rig.S.SinglePlayer = false;
  rig.S.IsHost = true;
  rig.S.LevelIntro = true;
  rig.S.IntroY = IntroStartY;
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  // The continue goes out first; the level start then tells both placements.
  EXPECT_EQ(rig.Net.Sent, (std::vector<test::SentMessage>{{MsgContinue, "0;"},
                                                          {MsgTankSpawn, "0;200;440;1;1;2;0;0;0;5;"},
                                                          {MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

TEST(TitleScreen, AButtonHeldFromBeforeDoesNotStartAGame) {
  Rig rig;
  rig.Keys.Held.set(Button(4));
  rig.Form.DXInput.Update();  // pressed while another screen was up
  rig.Ticks(1);
  EXPECT_FALSE(rig.S.LevelIntro) << "consumed before reading";
  rig.Keys.Held.reset();
  rig.Ticks(1);
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  EXPECT_TRUE(rig.S.LevelIntro) << "a fresh press starts a new game";
}

TEST(TitleScreen, BannerWavesOneStepOfFourAFrame) {
  Rig rig;
  rig.Ticks(3);
  ASSERT_EQ(rig.Display.Waves.size(), 3u);
  for (int frame = 0; frame < 3; ++frame) {
    const std::vector<std::int32_t> expected = {SprHighscore, 168, 30, 305, 64, 4, 64, 4 * frame};
    EXPECT_EQ(rig.Display.Waves[std::size_t(frame)], expected);
  }
  EXPECT_EQ(rig.S.TitleFrame, 3);
}

TEST(Timer2Timer, AgesShieldPowerUpsAndLevelTime) {
  Rig rig;
  GameState& s = rig.S;
  s.HomeShield = 2;
  s.PowerUps[1] = TPowerUp{PuArmour, 0, 0, true, 30, true};
  std::vector<bool> shown;
  for (int second = 1; second <= 30; ++second) {
    Timer2Timer(rig.G);
    shown.push_back(s.PowerUps[1].Present && s.PowerUps[1].Visible);
  }
  // Shown for 19 ticks, hidden at the 20th, 22nd ... 28th, gone at the 30th.
  for (int tick = 1; tick <= 30; ++tick) {
    const bool expected = tick < 20 || (tick < 30 && tick % 2 == 1);
    EXPECT_EQ(shown[std::size_t(tick - 1)], expected) << "tick " << tick;
  }
  EXPECT_FALSE(s.PowerUps[1].Present);
  EXPECT_EQ(s.LevelTime, 30);
  EXPECT_EQ(s.HomeShield, 0);
  int sweeps = 0;
  for (const auto& c : rig.Sound.Calls) sweeps += c == test::SoundCall{"play", WaveSweepDown, 0};
  EXPECT_EQ(sweeps, 1) << "the sweep sounds once, when the shield runs out";
}

TEST(Timer2Timer, RepairsTheLocalShotSlotAndSlowsTheTimerAtExactly25Frames) {
  Rig rig;
  GameState& s = rig.S;
  s.Tanks[0].ShotInFlight = true;
  s.LastFrameRate = 26;
  Timer2Timer(rig.G);
  EXPECT_FALSE(s.Tanks[0].ShotInFlight);
  EXPECT_EQ(rig.Form.DXTimer.Interval(), 31);
  s.Tanks[0].ShotInFlight = true;
  s.Shots[0].Active = true;
  s.LastFrameRate = 25;
  Timer2Timer(rig.G);
  EXPECT_TRUE(s.Tanks[0].ShotInFlight) << "its shot still flies";
  EXPECT_EQ(rig.Form.DXTimer.Interval(), 30);
}

TEST(TextCanvas, FontSettingsLastFromScreenToScreen) {
  // The results screen sets no size for its heading: on its first frame it
  // has the size the previous screen left, from the second frame on 20.
  Rig rig;
  rig.S.LevelIntro = true;
  rig.S.IntroY = 400;
  rig.Ticks(1);
  rig.S.LevelIntro = false;
  rig.S.ShowResults = true;
  rig.Display.Canvas.SetSize(16);
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Canvas.Find("Results of:")->Font.Size, 16);
  rig.Display.Clear();
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Canvas.Find("Results of:")->Font.Size, 20);
  // The HUD sets only colour and size: face and style stay as the intro left them.
  Rig play;
  play.S.LevelIntro = true;
  play.S.IntroY = 400;
  play.Ticks(1);
  play.S.LevelIntro = false;
  play.S.Playing = true;
  play.Display.Clear();
  play.Ticks(1);
  const auto* time = play.Display.Canvas.Find("TIME: 0");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->Font.Name, "Comic Sans MS");
  EXPECT_EQ(time->Font.Style, 0);
  EXPECT_EQ(time->Font.Size, 12);
}

}  // namespace
}  // namespace tl
