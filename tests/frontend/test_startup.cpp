/*
 * Checks what the main window sets up when created, and how it ends and paces itself. Rig
 * constructs the form with a program directory and a seed, and the tests then read GameState and
 * the form's timers directly. The directory is normalised to end in one slash with the levels
 * folder under it. The state starts as a one-player game on level 1 showing the title, and the
 * seed alone decides the random draws. Escape closes from any screen by stopping DXTimer, Timer1,
 * Timer2 and six waves, and the pump ticks once per 31 ms interval, never while inactive.
 */
#include <gtest/gtest.h>

#include "support/doubles.h"

namespace tl {
namespace {

using test::Rig;

TEST(FormCreate, FixesPlacesAndStartsOnTheTitleScreen) {
  // Each form of path must come out the same way: "/opt/tamberlock" gains its slash, the one with
  // a slash keeps just one, and "/" gives "/levels/" rather than "//levels/".
  for (const std::string dir : {"/opt/tamberlock", "/opt/tamberlock/", "/"}) {
    Rig rig(dir);
    const GameState& s = rig.S;
    EXPECT_EQ(s.ProgramDir.back(), '/');
    EXPECT_EQ(s.LevelsDir, s.ProgramDir + "levels/");
    EXPECT_EQ(s.LevelsDir.find("//"), std::string::npos) << "exactly one separator before levels/: " << dir;
  }
  Rig rig;
  const GameState& s = rig.S;
  // The three spawn points sit at X = 0, 320 and 600, the last on the top row.
  EXPECT_EQ(s.SpawnPoints[0].X, 0);
  EXPECT_EQ(s.SpawnPoints[1].X, 320);
  EXPECT_EQ(s.SpawnPoints[2].X, 600);
  EXPECT_EQ(s.SpawnPoints[2].Y, 0);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_TRUE(s.SinglePlayer);
  EXPECT_EQ(s.LocalPlayer, 0);
  EXPECT_EQ(s.BlockCount, 0);
  EXPECT_TRUE(s.CheatBuffer.empty());
  EXPECT_EQ(rig.Form.HighScores.Entries.size(), 10u);
  EXPECT_EQ(rig.Form.DXTimer.Interval(), 31);
  EXPECT_TRUE(rig.Form.DXTimer.Enabled()) << "the display's initialisation starts the frame timer";
  rig.Ticks(1);
  EXPECT_NE(rig.Display.Canvas.Find("Press F1 or Button4 to start new game, ESC to Quit"), nullptr);
}

TEST(FormCreate, TheSeedDecidesTheDraws) {
  // a and b share seed 7 and must agree over twenty draws below 1000; c, with seed 8, must not.
  Rig a("./", 7), b("./", 7), c("./", 8);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 20; ++i) {
    da.push_back(a.G.Rnd(1000));
    db.push_back(b.G.Rnd(1000));
    dc.push_back(c.G.Rnd(1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
}

TEST(Escape, EndsTheProgramFromEveryScreen) {
  struct Case {
    const char* screen;
    bool intro, playing, results, gameOver;
  };
  const Case cases[] = {{"title", false, false, false, false},
                        {"intro", true, false, false, false},
                        {"play", false, true, false, false},
                        {"results", false, true, true, false},
                        {"game over", false, false, false, true}};
  for (const Case& c : cases) {
    Rig rig;
    GameState& s = rig.S;
    s.LevelIntro = c.intro;
    s.Playing = c.playing;
    s.ShowResults = c.results;
    s.GameOver = c.gameOver;
    rig.Form.Timer1.Start(0);
    rig.Form.Timer2.Start(0);
    rig.Form.KeyDown(Key::Escape, false);
    EXPECT_TRUE(rig.Form.CloseRequested()) << c.screen;
    EXPECT_FALSE(rig.Form.DXTimer.Enabled()) << c.screen;
    EXPECT_FALSE(rig.Form.Timer1.Enabled()) << c.screen;
    EXPECT_FALSE(rig.Form.Timer2.Enabled()) << c.screen;
    // Escape also clears the intro and game-over flags, whichever screen set them.
    EXPECT_FALSE(s.LevelIntro);
    EXPECT_FALSE(s.GameOver);
    std::vector<test::SoundCall> stops;
    // The only sound calls are stops of waves 1 to 6, in that order; nothing is played.
    for (int wave = 1; wave <= 6; ++wave) stops.push_back({"stop", wave, 0});
    EXPECT_EQ(rig.Sound.Calls, stops) << c.screen;
  }
}

TEST(MainLoop, SleepsUntilTheNextTickAndTicksOncePerInterval) {
  Rig rig;
  // The budget is the time left until the next tick: 31 ms at start, then 31 − 20 = 11 after 20
  // ms, so a pump at 20 ms must not tick.
  EXPECT_EQ(rig.Form.SleepBudget(), 31u);
  rig.Time.Advance(20);
  EXPECT_EQ(rig.Form.SleepBudget(), 11u);
  rig.Form.Pump();
  EXPECT_EQ(rig.Display.Flips, 0);
  rig.Time.Advance(11);
  // At 31 ms exactly one tick is due; the second pump at the same instant finds none.
  rig.Form.Pump();
  rig.Form.Pump();
  EXPECT_EQ(rig.Display.Flips, 1);
  rig.Form.Deactivate();
  EXPECT_FALSE(rig.Form.SleepBudget()) << "inactive and no game timer: wait for an event";
  rig.Time.Advance(5000);
  // While inactive, even 5000 ms pass without a tick.
  rig.Form.Pump();
  EXPECT_EQ(rig.Display.Flips, 1);
  rig.Form.Activate();
  rig.Form.Pump();
  EXPECT_EQ(rig.Display.Flips, 1) << "no catch-up tick on activation";
  // With Timer2 started, the inactive window still sleeps with a finite budget of 1000 ms instead
  // of waiting for an event.
  rig.Form.Timer2.Start(rig.Time.Milliseconds());
  rig.Form.Deactivate();
  EXPECT_EQ(rig.Form.SleepBudget(), 1000u) << "the game timers go on while inactive";
}

}  // namespace
}  // namespace tl
