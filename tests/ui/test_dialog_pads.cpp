// Every dialog driven to its end by a game pad alone: SDL's virtual joystick,
// known as a game controller, and not one key or click.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/connection_wizard.h"
#include "frontend/storage/high_scores.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/session_windows.h"
#include "game/game_state.h"
#include "media/content/sprite_list.h"
#include "support/doubles.h"
#include "support/front_end_doubles.h"
#include "support/session_doubles.h"
#include "dialog_video.h"
#include "virtual_pad.h"

namespace tl::ui {
namespace {

using test::Lean;
using test::VirtualPad;
constexpr auto A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B, X = SDL_CONTROLLER_BUTTON_X,
               Y = SDL_CONTROLLER_BUTTON_Y, Start = SDL_CONTROLLER_BUTTON_START, Up = SDL_CONTROLLER_BUTTON_DPAD_UP,
               Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN, Right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
constexpr Lean StickDown{SDL_CONTROLLER_AXIS_LEFTY, 30000}, StickLeft{SDL_CONTROLLER_AXIS_LEFTX, -30000};

using PadDialogs = test::DialogVideo;

TEST_F(PadDialogs, TheSettingsDialog) {
  VirtualPad pad;
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  tl::test::MemoryStore registry;
  tl::test::ScratchDir programDir;  // with no background picture
  GameState s;
  s.ProgramDir = programDir.Str() + "/";
  SpriteList sprites;
  DisplaySettings display;
  // Multiplayer, then down past the background box to "Choose levels
  // randomly" and check it, down to "Fixed Ratio" by the stick and check it,
  // down to the number of tanks and one less, and Start.
  pad.Press({Right, Down, A, StickDown, StickDown, A, Down, Down, Down, StickLeft, Start});
  pad.ShotBefore(10, PlayType::Caption, "settings_by_pad.png");
  const PlayChoice chosen = ShowSettingsDialog(registry, {s, sprites, display, {}}, false);
  EXPECT_TRUE(pad.Finished());
  EXPECT_EQ(chosen, PlayChoice::Network);
  EXPECT_EQ(registry.At("PlayMode"), "1");
  EXPECT_EQ(registry.At("RandomLevels"), "1");
  EXPECT_EQ(registry.At("FixedRatio"), "1");
  EXPECT_EQ(registry.At("FixedBitCount"), "0");
  EXPECT_EQ(registry.At("SimultanTanks"), "3") << "one less than six tanks";
}

// Up round to OK and on to the Controls button, in, to player 2's fire, a
// wait given up, down to Default, and OK.
TEST_F(PadDialogs, TheControlsPage) {
  constexpr auto Left = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  VirtualPad pad;
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  tl::test::MemoryStore registry;
  registry.Set("Player1Keys", "12,14,13,15,44,16,0");  // I J K L
  registry.Set("Player2Keys", "82,81,80,79,228,225,43");  // the arrows
  tl::test::ScratchDir programDir;
  GameState s;
  s.ProgramDir = programDir.Str() + "/";
  SpriteList sprites;
  DisplaySettings display;
  KeyBindings keys;
  pad.Press({Up, Up, A, Down, Down, Down, Down, Right, A, B, Down, Down, Down, Left, Right, A, Start});
  pad.ShotBefore(9, PlayType::Caption, "controls_by_pad.png");
  const PlayChoice chosen = ShowSettingsDialog(registry, {s, sprites, display, {}, &keys}, false);
  EXPECT_TRUE(pad.Finished());
  EXPECT_EQ(chosen, PlayChoice::OnePlayer);
  EXPECT_EQ(keys, DefaultKeyBindings()) << "Default put player 2's keys back";
  EXPECT_EQ(registry.At("Player2Keys"), "26,22,4,7,224,225,43");
}

TEST_F(PadDialogs, TheNameEntryWithTheLetterPicker) {
  struct Case {
    std::vector<test::PadStep> presses;
    InputBox::Button pressed;
    std::string name;
  };
  const Case cases[] = {
      {{A, Right, A, Right, A, Start}, InputBox::Button::Ok, "Abc"},
      {{A, A, X, Y, A, Start}, InputBox::Button::Ok, "AA"},  // X takes back, Y switches to capitals
      {{Down, A, Up, Up, Right, Right, Right, A}, InputBox::Button::Ok, "N"},  // the picker's own OK
      {{A, B}, InputBox::Button::Cancel, "A"},
  };
  for (const Case& c : cases) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    for (const test::PadStep& step : c.presses) pad.Press({step});
    if (c.name == "Abc") pad.ShotBefore(5, HighScoreCaption, "name_entry_by_pad.png");
    ImGuiInputBox box(Owner{});
    const InputBox::Answer answer = box.Ask(HighScoreCaption, HighScorePrompt, "", 31);
    EXPECT_TRUE(pad.Finished()) << c.name;
    EXPECT_EQ(answer.Pressed, c.pressed) << c.name;
    EXPECT_EQ(answer.Text, c.name);
  }
}

TEST_F(PadDialogs, AMessageBoxClosesWithAnyOfItsButtons) {
  for (const auto button : {A, B, Start}) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    pad.Press({button});
    if (button == A) pad.ShotBefore(0, "CHEATER - CHEATER", "message_box_by_pad.png");
    ShowMessageBox("CHEATER - CHEATER", "You cheated.\nCheaters get no place in the list.", BoxIcon::Error, Owner{});
    EXPECT_TRUE(pad.Finished()) << button;
  }
}

TEST_F(PadDialogs, TheConnectionWizardWithNamesFromTheLetterPicker) {
  VirtualPad pad;
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  tl::test::FakeNetwork net;
  tl::test::FakeProvider tcpIp{"TCP/IP", net}, loopback{"Loopback", net};
  tl::test::RecordingBoxes boxes;
  ManualClock time;
  ConnectionWizard wizard{{&tcpIp, &loopback}, boxes, time};
  pad.Press({Down, Down, A,  // the second provider, Next
             Start,          // a new game
             A, A, Start,    // the session's name, "A", with the picker
             Start,          // on to the player's name
             A, A, Right, A, Start,  // "Ab"
             Start});             // Complete
  WizardWindow window;
  window.Run(wizard);
  EXPECT_TRUE(pad.Finished());
  ASSERT_TRUE(wizard.Completed());
  const OpenedSession opened = wizard.TakeSession();
  EXPECT_EQ(opened.ProviderName, "Loopback");
  EXPECT_EQ(opened.SessionName, "A");
  EXPECT_EQ(opened.PlayerName, "Ab");
}

}  // namespace
}  // namespace tl::ui
