// Steering, firing and laying mines, by the polled input states and by keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "media/machinery/input_axes.h"
#include "play/key_handlers.h"
#include "play/play_fixture.h"

namespace tl::test {
namespace {

// With left and up held together the tank turns left and moves along x only.
TEST(Steering, LeftBeatsUpAndReleasingLeftSteersUpOnTheNextTick) {
  PlayingRig rig;
  rig.Hold(IsLeft);
  rig.Hold(IsUp);
  rig.Ticks(1);
  EXPECT_EQ(rig.Own().Dir, DirLeft);
  EXPECT_LT(rig.Own().X, 200);
  EXPECT_EQ(rig.Own().Y, 440);

  // Directions are never consumed: up is still in the set without a new press.
  rig.Release(IsLeft);
  const std::int32_t x = rig.Own().X;
  rig.Ticks(1);
  EXPECT_EQ(rig.Own().Dir, DirUp);
  EXPECT_EQ(rig.Own().X, x);
  EXPECT_LT(rig.Own().Y, 440);
}

TEST(Steering, RightBeatsDown) {
  PlayingRig rig;
  rig.Own().Y = 300;
  rig.Hold(IsRight);
  rig.Hold(IsDown);
  rig.Ticks(1);
  EXPECT_EQ(rig.Own().Dir, DirRight);
  EXPECT_GT(rig.Own().X, 200);
  EXPECT_EQ(rig.Own().Y, 300);
}

// Holding button 1 fires once, and each shot takes one point off the level score.
TEST(FireButton, HoldingItGivesOneShotPerPress) {
  PlayingRig rig;
  rig.Hold(Button(1));
  rig.Ticks(5);
  EXPECT_EQ(rig.S.Local().ShotsFired, 1);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);

  // The shot has ended; the button is still held, so nothing more.
  rig.Own().ShotInFlight = false;
  rig.Ticks(3);
  EXPECT_EQ(rig.S.Local().ShotsFired, 1);

  // A release and a new press fire a second shot.
  rig.Release(Button(1));
  rig.Ticks(1);
  rig.Hold(Button(1));
  rig.Ticks(1);
  EXPECT_EQ(rig.S.Local().ShotsFired, 2);
  EXPECT_EQ(rig.S.Local().LevelScore, -2);
}

TEST(FireButton, PressWhileTheShotFliesIsLostAndCostsNothing) {
  PlayingRig rig;
  // A press seen while the shot flies is taken from the input and dropped, not kept for later.
  rig.Own().ShotInFlight = true;
  rig.Hold(Button(1));
  rig.Ticks(1);
  EXPECT_EQ(rig.S.Local().ShotsFired, 0);
  EXPECT_EQ(rig.S.Local().LevelScore, 0);
  EXPECT_FALSE(rig.DXInput.Has(Button(1)));

  // The shot ends while the button is still held: that press is gone.
  rig.Own().ShotInFlight = false;
  rig.Ticks(3);
  EXPECT_EQ(rig.S.Local().ShotsFired, 0);
}

// Space fires on its key event. Button 1, held just after it, is the same press and must not fire
// a second shot.
TEST(FireKey, SpaceFiresOncePerPressEvenThoughItIsAlsoButtonOne) {
  PlayingRig rig;
  // Space goes down: the key event, and button 1 in the keyboard state.
  FormKeyDown(rig.G, Key::Space, false);
  rig.Hold(Button(1));
  EXPECT_EQ(rig.S.Local().ShotsFired, 1);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);
  EXPECT_TRUE(rig.Own().ShotInFlight);
  rig.Ticks(3);
  EXPECT_EQ(rig.S.Local().ShotsFired, 1);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);
}

TEST(FireKey, RefusedWhileTheShotFliesPausedOrOut) {
  struct Case {
    const char* Name;
    bool ShotInFlight, Paused, Out;
  };
  const Case cases[] = {
      {"shot in flight", true, false, false},
      {"paused", false, true, false},
      {"out of the game", false, false, true},
  };
  for (const Case& c : cases) {
    PlayingRig rig;
    rig.Own().ShotInFlight = c.ShotInFlight;
    // Pause is a key that toggles, so it is pressed rather than set.
    if (c.Paused) FormKeyDown(rig.G, Key::Pause, false);
    rig.S.Local().Out = c.Out;
    FormKeyDown(rig.G, Key::Space, false);
    EXPECT_EQ(rig.S.Local().ShotsFired, 0) << c.Name;
    EXPECT_EQ(rig.S.Local().LevelScore, 0) << c.Name;
  }
}

// Three mines laid is the limit. After that, neither M nor button 3 lays a mine or charges a
// point, and the press is not kept.
TEST(Mines, ThreeDownMakesMAndTheMineButtonDoNothing) {
  PlayingRig rig;
  rig.Own().MinesLaid = 2;
  FormKeyDown(rig.G, Key::M, false);
  EXPECT_EQ(rig.Own().MinesLaid, 3);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);

  FormKeyDown(rig.G, Key::M, false);
  rig.Hold(Button(3));
  rig.Ticks(1);
  EXPECT_EQ(rig.Own().MinesLaid, 3);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);
  EXPECT_FALSE(rig.DXInput.Has(Button(3)));
}

// Four ticks with the button held lay one mine. Laying costs a point but counts as no shot.
TEST(Mines, TheMineButtonLaysOnePerPress) {
  PlayingRig rig;
  rig.Hold(Button(3));
  rig.Ticks(4);
  EXPECT_EQ(rig.Own().MinesLaid, 1);
  EXPECT_EQ(rig.S.Local().LevelScore, -1);
  EXPECT_EQ(rig.S.Local().ShotsFired, 0);
}

TEST(Mines, MDoesNothingWhilePausedOrOut) {
  for (bool out : {false, true}) {
    PlayingRig rig;
    if (out)
      rig.S.Local().Out = true;
    else
      FormKeyDown(rig.G, Key::Pause, false);
    FormKeyDown(rig.G, Key::M, false);
    EXPECT_EQ(rig.Own().MinesLaid, 0) << (out ? "out" : "paused");
    EXPECT_EQ(rig.S.Local().LevelScore, 0) << (out ? "out" : "paused");
  }
}

// Fire and mine, each by its key and by its button.
struct Control {
  const char* What;
  std::function<void(PlayingRig&)> Press;
};
// A key control acts at once, on its key event.
Control KeyControl(const char* what, Key key) {
  return {what, [key](PlayingRig& r) { FormKeyDown(r.G, key, false); }};
}
// A button control is held and one tick is run, because buttons are read when the frame polls the
// input.
Control ButtonControl(const char* what, int button) {
  return {what, [button](PlayingRig& r) {
            r.Hold(Button(button));
            r.Ticks(1);
          }};
}
// Index 0 is M and index 1 is button 3.
const std::vector<Control> MineControls = {KeyControl("M", Key::M), ButtonControl("button 3", 3)};
const std::vector<Control> FireAndMineControls = {KeyControl("Space", Key::Space), ButtonControl("button 1", 1),
                                                  MineControls[0], MineControls[1]};

TEST(Controls, NoShotMineOrPointUnlessTheOwnTankIsInARunningLevel) {
  struct Screen {
    const char* What;
    std::function<void(PlayingRig&)> Set;
  };
  const Screen screens[] = {
      {"level intro",
       [](PlayingRig& r) {
         r.S.LevelIntro = true;
         r.S.IntroY = 400;
       }},
      {"results screen", [](PlayingRig& r) { r.S.ShowResults = true; }},
      {"title screen", [](PlayingRig& r) { r.S.Playing = false; }},
      {"game over",
       [](PlayingRig& r) {
         r.S.GameOver = true;
         r.S.Playing = false;
       }},
      {"no own tank on the field yet", [](PlayingRig& r) { r.Own().Alive = false; }},
      {"paused", [](PlayingRig& r) { FormKeyDown(r.G, Key::Pause, false); }},
      {"out of the game", [](PlayingRig& r) { r.S.Local().Out = true; }},
  };
  // Every screen is tried with each of the four controls on a fresh rig, 7 by 4 cases.
  for (const Screen& screen : screens) {
    for (const Control& control : FireAndMineControls) {
      PlayingRig rig;
      screen.Set(rig);
      control.Press(rig);
      const std::string what = std::string(control.What) + " on the " + screen.What;
      for (const TShot& shot : rig.S.Shots) EXPECT_FALSE(shot.Active) << what;
      for (const TMine& mine : rig.S.Mines) EXPECT_FALSE(mine.Active) << what;
      EXPECT_EQ(rig.S.Local().LevelScore, 0) << what;
      EXPECT_EQ(rig.S.Local().ShotsFired, 0) << what;
      EXPECT_EQ(rig.Own().MinesLaid, 0) << what;
    }
  }
}

TEST(Mines, WithEveryMineSlotTakenNeitherControlLaysChargesOrCounts) {
  for (const Control& control : FireAndMineControls) {
    // Only the two mine controls are run.
    if (control.What != std::string("M") && control.What != std::string("button 3")) continue;
    // A tank that came back finds its three earlier mines still lying: its count starts again at 0.
    PlayingRig rig;
    // Slots 1 to MineSlots are filled, each with its own position, so any moved mine would show.
    for (int m = 1; m <= MineSlots; ++m) {
      TMine& mine = rig.S.Mines[std::size_t(m)];
      mine.Active = true;
      mine.X = 10 * m;
      mine.Y = 20 * m;
      mine.Width = mine.Height = 10;
    }
    control.Press(rig);
    EXPECT_EQ(rig.Own().MinesLaid, 0) << control.What;
    EXPECT_EQ(rig.S.Local().LevelScore, 0) << control.What;
    for (int m = 1; m <= MineSlots; ++m) {
      EXPECT_EQ(rig.S.Mines[std::size_t(m)].X, 10 * m) << control.What << ": no mine is moved";
      EXPECT_EQ(rig.S.Mines[std::size_t(m)].Y, 20 * m) << control.What;
    }
  }
}

TEST(Controls, NothingWhileTheGameWindowIsNotInFront) {
  // Another window of the game (the chat) has the focus: the program is
  // active and ticks, but the keyboard and the joystick report nothing.
  PlayingRig rig;
  // HeldInput gives the joystick's states. MergedInput joins them with the keyboard and asks the
  // function whether the game window is in front.
  HeldInput joystick;
  bool foreground = false;
  MergedInput merged(rig.Keys, joystick, [&] { return foreground; });
  rig.DXInput.SetSource(merged);
  rig.Hold(IsLeft);
  rig.Hold(Button(1));
  joystick.Held.set(std::size_t(Button(3)));
  // For three ticks the window is behind, so the held left, button 1 and joystick button 3 reach
  // nothing.
  rig.Ticks(3);
  EXPECT_EQ(rig.Own().X, 200);
  EXPECT_EQ(rig.Own().Y, 440);
  EXPECT_EQ(rig.S.Local().ShotsFired, 0);
  EXPECT_EQ(rig.Own().MinesLaid, 0);

  // Back in front, the held keys count as new presses.
  foreground = true;
  // The held keys and button were never taken while hidden. So one tick in front fires, lays a
  // mine and moves the tank.
  rig.Ticks(1);
  EXPECT_EQ(rig.S.Local().ShotsFired, 1);
  EXPECT_EQ(rig.Own().MinesLaid, 1);
  EXPECT_LT(rig.Own().X, 200);
}

}  // namespace
}  // namespace tl::test
