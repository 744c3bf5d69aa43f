// The frame loop's screens as the main window shows them, the title included.
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "media/content/sprite_list.h"
#include "support/doubles.h"

namespace tl {
namespace {

using test::Rig;

// Which screen a tick showed, told by what it painted.
std::string Screen(const test::RecordingSurface& d) {
  // Checks run in a fixed order, so a frame carrying several of these texts is named by the first
  // that matches; a "Your score: " line counts as play with the bones overlay when "FPS: 0" is
  // also painted, and otherwise as the game-over screen.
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
  // Each row also sets every flag below its expected one, so the rows prove the order results,
  // game over, intro, play: the second row sets all four and still shows results, and the last
  // adds Out to play to get the bones overlay.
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
    s.Local().Out = c.out;
    s.DifficultyText = "Easy";
    s.IntroY = 400;
    s.BonesY = 100;
    s.BonesDX = s.BonesDY = 1;
    rig.Ticks(1);
    EXPECT_EQ(Screen(rig.Display), c.screen);
    // Whatever the screen, a tick fills the surface black exactly once and flips once.
    EXPECT_EQ(rig.Display.Fills, std::vector<Colour>{Black});
    EXPECT_EQ(rig.Display.Flips, 1);
  }
}

TEST(DXTimerTimer, PaintsTheBackgroundOnlyWhenChosen) {
  Rig rig;
  // ShowBackground starts false on a fresh rig, so this first tick puts nothing through the sprite
  // draws.
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Draws.size(), 0u) << "the title paints its banner by the wave painter";
  rig.S.ShowBackground = true;
  rig.Ticks(1);
  ASSERT_FALSE(rig.Display.Draws.empty());
  // Once chosen, the background sprite is the first sprite drawn, at the origin.
  EXPECT_EQ(rig.Display.Draws.front(), (test::DrawCall{SprBakgrund, 0, 0}));
}

TEST(TitleScreen, BannerWavesOneStepOfFourAFrame) {
  Rig rig;
  rig.Ticks(3);
  ASSERT_EQ(rig.Display.Waves.size(), 3u);
  for (int frame = 0; frame < 3; ++frame) {
    // Only the last argument changes between frames: the phase grows by 4 a frame, giving 0, 4 and
    // 8 for the three ticks.
    const std::vector<std::int32_t> expected = {SprHighscore, 168, 30, 305, 64, 4, 64, 4 * frame};
    EXPECT_EQ(rig.Display.Waves[std::size_t(frame)], expected);
  }
  // The counter that feeds the phase counts ticks, so three ticks leave it at 3.
  EXPECT_EQ(rig.S.TitleFrame, 3);
}

}  // namespace
}  // namespace tl
