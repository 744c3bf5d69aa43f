// The window's key events: their order, their conditions and what they send.
#include <gtest/gtest.h>

#include "play/protocol.h"
#include "play/key_handlers.h"
#include "play/play_fixture.h"

namespace tl::test {
namespace {

TEST(EscapeKey, StopsEverythingAndClosesTheWindow) {
  PlayingRig rig;
  rig.S.GameOver = rig.S.LevelIntro = true;
  rig.G.StartTimer1();
  rig.G.StartTimer2();
  FormKeyDown(rig.G, Key::Escape, false);
  EXPECT_FALSE(rig.DXTimer.Enabled());
  EXPECT_FALSE(rig.Timer1.Enabled());
  EXPECT_FALSE(rig.Timer2.Enabled());
  EXPECT_FALSE(rig.S.GameOver);
  EXPECT_FALSE(rig.S.LevelIntro);
  const std::vector<SoundCall> stops = {{"stop", 1, 0}, {"stop", 2, 0}, {"stop", 3, 0},
                                        {"stop", 4, 0}, {"stop", 5, 0}, {"stop", 6, 0}};
  EXPECT_EQ(rig.Sound.Calls, stops);
  EXPECT_EQ(rig.Flow.Count("CloseMainWindow"), 1);
}

TEST(F9Key, ShowsTheChat) {
  RulesRig rig;
  SpiedGame spied(rig);
  FormKeyDown(spied.G, Key::F9, false);
  EXPECT_EQ(spied.Spy.Calls, std::vector<std::string>{"ShowChat"});
}

// Pausing stops channel 1 and then channel 0, and sends "1;" with MsgPause; pressing Pause again
// sends "0;", so one key toggles both ways.
TEST(PauseKey, StopsAndResumesTimersAndEnginesAndTellsTheOtherSide) {
  PlayingRig rig;
  rig.G.StartTimer2();
  FormKeyDown(rig.G, Key::Pause, false);
  EXPECT_EQ(rig.Net.Sent, (std::vector<SentMessage>{{MsgPause, "1;"}}));
  EXPECT_FALSE(rig.Timer2.Enabled());
  EXPECT_FALSE(rig.DXTimer.Enabled());
  EXPECT_EQ(rig.Sound.Calls, (std::vector<SoundCall>{{"stop", 1, 0}, {"stop", 0, 0}}));

  // Paused: no frame is painted, the held keys are not read.
  const int flips = rig.Display.Flips;
  // Left is held for five ticks while paused, yet the flip count and the tank's X of 200 stay put,
  // showing that neither drawing nor input reading runs during a pause.
  rig.Hold(IsLeft);
  rig.Ticks(5);
  EXPECT_EQ(rig.Display.Flips, flips);
  EXPECT_EQ(rig.Own().X, 200);

  rig.Sound.Calls.clear();
  FormKeyDown(rig.G, Key::Pause, false);
  EXPECT_EQ(rig.Net.Sent.back(), (SentMessage{MsgPause, "0;"}));
  EXPECT_TRUE(rig.Timer2.Enabled());
  EXPECT_TRUE(rig.DXTimer.Enabled());
  // No enemy has entered yet: only the player's engine comes back.
  EXPECT_EQ(rig.Sound.Calls, (std::vector<SoundCall>{{"play", 0, 0}}));
  // One tick after resuming paints exactly one frame, so the frame loop is running again.
  rig.Ticks(1);
  EXPECT_EQ(rig.Display.Flips, flips + 1);
}

// With EnemiesEntered set, resuming plays channel 0, then makes channel 1 looped, sets its volume
// to -1000 and plays it, in that order.
TEST(PauseKey, ResumeBringsBackTheEnemyEngineOnceAnEnemyHasEntered) {
  PlayingRig rig;
  rig.S.EnemiesEntered = true;
  FormKeyDown(rig.G, Key::Pause, false);
  rig.Sound.Calls.clear();
  FormKeyDown(rig.G, Key::Pause, false);
  const std::vector<SoundCall> resumed = {{"play", 0, 0}, {"looped", 1, 1}, {"volume", 1, -1000}, {"play", 1, 0}};
  EXPECT_EQ(rig.Sound.Calls, resumed);
}

// All four mixes of single player and host send the same "1;" pause message, so pausing is sent
// even in a one-player game.
TEST(PauseKey, MessageGoesOutInEveryMode) {
  for (bool single : {true, false}) {
    for (bool host : {true, false}) {
      RulesRig rig;
      rig.S.SinglePlayer = single;
      rig.S.IsHost = host;
      FormKeyDown(rig.G, Key::Pause, false);
      EXPECT_EQ(rig.Net.Sent, (std::vector<SentMessage>{{MsgPause, "1;"}})) << single << host;
    }
  }
}

// Enter with no valid code sets StartRequested, drops button 4 from the input and empties the
// cheat buffer in each mode; only the host sends MsgContinue "0;".
TEST(EnterKey, WithoutACodeGoesOnAndTheHostTellsTheOtherSide) {
  struct Case {
    const char* Name;
    bool Single, Host;
    std::vector<SentMessage> Sent;
  };
  const Case cases[] = {
      {"one player", true, false, {}},
      {"host", false, true, {{MsgContinue, "0;"}}},
      {"joining side", false, false, {}},
  };
  for (const Case& c : cases) {
    RulesRig rig;
    rig.S.SinglePlayer = c.Single;
    rig.S.IsHost = c.Host;
    rig.S.LevelIntro = true;
    rig.S.IntroY = 400;
    // Button 4 is held and the input updated before Enter, so the check can show that Enter takes
    // it away.
    rig.Keys.Held.set(std::size_t(Button(4)));
    rig.DXInput.Update();
    // A single 'x' matches no code; it only puts something in the buffer for Enter to clear.
    FormKeyPress(rig.G, 'x');
    FormKeyDown(rig.G, Key::Enter, false);
    EXPECT_TRUE(rig.S.StartRequested) << c.Name;
    EXPECT_FALSE(rig.DXInput.Has(Button(4))) << c.Name;
    EXPECT_EQ(rig.Net.Sent, c.Sent) << c.Name;
    EXPECT_EQ(rig.S.CheatBuffer, "") << c.Name;
  }
}

// Enter only asks to start; the intro ends and Playing is set on the next tick.
TEST(EnterKey, SkipsTheIntroOnTheNextTick) {
  RulesRig rig;
  rig.S.LevelIntro = true;
  rig.S.IntroY = 400;
  FormKeyDown(rig.G, Key::Enter, false);
  rig.Ticks(1);
  EXPECT_FALSE(rig.S.LevelIntro);
  EXPECT_TRUE(rig.S.Playing);
}

// With the local player out, "gruf" followed by Enter leaves the ammo normal and Cheated false,
// yet still empties the buffer.
TEST(EnterKey, AfterBeingOutContinuesWithoutTestingTheLetters) {
  PlayingRig rig;
  rig.S.Local().Out = true;
  for (char ch : std::string("gruf")) FormKeyPress(rig.G, ch);
  FormKeyDown(rig.G, Key::Enter, false);
  EXPECT_EQ(rig.Own().AmmoKind, AmmoNormal);
  EXPECT_FALSE(rig.S.Cheated);
  EXPECT_EQ(rig.S.CheatBuffer, "");
}

// After "Zolty", Alt+Enter first handles the letters, so tank 0's speed is 4, and only then
// toggles the screen, when the spy already sees an empty buffer and start=0; the second press sees
// start=1.
TEST(EnterKey, AltEnterRunsTheEnterEntryFirstThenSwitchesFullScreen) {
  RulesRig rig;
  SpiedGame spied(rig);
  for (char ch : std::string("Zolty")) FormKeyPress(spied.G, ch);
  FormKeyDown(spied.G, Key::Enter, true);
  EXPECT_EQ(rig.S.Tanks[0].Speed, 4);
  EXPECT_EQ(spied.Spy.Calls, std::vector<std::string>{"ToggleFullScreen buffer='' start=0"});

  FormKeyDown(spied.G, Key::Enter, true);
  EXPECT_EQ(spied.Spy.Calls.back(), "ToggleFullScreen buffer='' start=1");
}

// Only Enter with Alt held reaches ToggleFullScreen; plain Enter leaves the count at 0.
TEST(EnterKey, PlainEnterLeavesTheScreenMode) {
  RulesRig rig;
  FormKeyDown(rig.G, Key::Enter, false);
  EXPECT_EQ(rig.Flow.Count("ToggleFullScreen"), 0);
  FormKeyDown(rig.G, Key::Enter, true);
  EXPECT_EQ(rig.Flow.Count("ToggleFullScreen"), 1);
}

// F1 (new game) and F2 (next level) belong to the side that runs the game.
TEST(GameKeys, F1AndF2ActOnlyInOnePlayerOrOnTheHost) {
  struct Case {
    const char* Name;
    bool Single, Host, Acts;
  };
  const Case cases[] = {
      {"one player", true, false, true},
      {"host", false, true, true},
      {"joining side", false, false, false},
  };
  for (const Case& c : cases) {
    // F1 acts when released and F2 when pressed; each is first given the other edge to show that
    // this edge alone does nothing.
    for (Key key : {Key::F1, Key::F2}) {
      const char* keyName = key == Key::F1 ? "F1" : "F2";
      PlayingRig rig;
      rig.S.SinglePlayer = c.Single;
      rig.S.IsHost = c.Host;
      // One life and a level score of 40 are seeded so that acting shows as 3 lives and a score of
      // 0, while not acting leaves 1 and 40.
      rig.S.Local().Lives = 1;
      rig.S.Local().LevelScore = 40;
      if (key == Key::F1) {
        FormKeyDown(rig.G, key, false);  // F1 acts when it is released
        EXPECT_FALSE(rig.S.LevelIntro) << c.Name << " " << keyName << " down";
        FormKeyUp(rig.G, key);
      } else {
        FormKeyUp(rig.G, key);  // F2 acts when it goes down
        EXPECT_FALSE(rig.S.LevelIntro) << c.Name << " " << keyName << " up";
        FormKeyDown(rig.G, key, false);
      }
      EXPECT_EQ(rig.S.LevelIntro, c.Acts) << c.Name << " " << keyName;
      EXPECT_EQ(rig.S.Local().Lives, c.Acts ? 3 : 1) << c.Name << " " << keyName;
      EXPECT_EQ(rig.S.Local().LevelScore, c.Acts ? 0 : 40) << c.Name << " " << keyName;
    }
  }
}

// Releasing F1 on the results screen leaves the results, starts a level intro and clears Cheated.
TEST(GameKeys, F1StartsANewGameFromTheResultsScreen) {
  RulesRig rig;
  rig.S.Playing = rig.S.ShowResults = true;
  rig.S.Cheated = true;
  FormKeyUp(rig.G, Key::F1);
  EXPECT_FALSE(rig.S.ShowResults);
  EXPECT_TRUE(rig.S.LevelIntro);
  EXPECT_FALSE(rig.S.Cheated);
}

// F5 to F8 play waves 9 to 12; nothing sounds on key down, but on release the volume is set to 0
// and the wave plays; a two-player game also sends MsgPlaySound as "wave;0;0;", even from the
// joining side.
TEST(TauntKeys, PlayOnReleaseAndAreSentInATwoPlayerGame) {
  struct Case {
    Key K;
    int Wave;
    const char* Text;
  };
  const Case cases[] = {{Key::F5, 9, "9;0;0;"}, {Key::F6, 10, "10;0;0;"}, {Key::F7, 11, "11;0;0;"}, {Key::F8, 12, "12;0;0;"}};
  for (const Case& c : cases) {
    for (bool single : {true, false}) {
      RulesRig rig;
      rig.S.SinglePlayer = single;
      rig.S.IsHost = false;
      FormKeyDown(rig.G, c.K, false);
      EXPECT_TRUE(rig.Sound.Calls.empty()) << c.Wave;
      FormKeyUp(rig.G, c.K);
      EXPECT_EQ(rig.Sound.Calls, (std::vector<SoundCall>{{"volume", c.Wave, 0}, {"play", c.Wave, 0}})) << c.Wave;
      const std::vector<SentMessage> sent =
          single ? std::vector<SentMessage>{} : std::vector<SentMessage>{{MsgPlaySound, c.Text}};
      EXPECT_EQ(rig.Net.Sent, sent) << c.Wave << (single ? " one player" : " two players");
    }
  }
}

// Only codes 65 to 122 are kept: '@' (64) and '{' (123) are dropped, as are space, '1', '-' and
// '\x80', while '[', '`' and '_', which sit between 'Z' and 'a', stay; so the input gives
// "Az[`_Z".
TEST(CharacterKey, CollectsOnlyTheCodes65To122) {
  RulesRig rig;
  for (char ch : std::string("@A z{1 [`_Z-\x80")) FormKeyPress(rig.G, ch);
  EXPECT_EQ(rig.S.CheatBuffer, "Az[`_Z");
}

}  // namespace
}  // namespace tl::test
