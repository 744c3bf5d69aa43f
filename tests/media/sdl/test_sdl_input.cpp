#include <gtest/gtest.h>

#include "media/sdl/sdl_input.h"

namespace tl {
namespace {

// A key event as SDL makes it: the key's place and what the layout prints on it.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode place, SDL_Keycode sym, Uint32 window, Uint16 mod = KMOD_NONE,
                   Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = window;
  e.key.keysym.scancode = place;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event TextEvent(const char* text, Uint32 window) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = window;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

constexpr Uint32 Game = 7, Chat = 8;

TEST(GameWindowKeys, OnlyTheGameWindowsKeysAndOneKeyDownPerPress) {
  struct Case {
    const char* Name;
    SDL_Event Event;
    WindowKeyEvent::Kind Type;
    Key Code;
    bool Alt;
  };
  const Case cases[] = {
      {"space down", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, Game), WindowKeyEvent::Down, Key::Space, false},
      {"held space repeats", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, Game, KMOD_NONE, 1),
       WindowKeyEvent::None, Key::Other, false},
      {"alt+enter", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, Game, KMOD_LALT), WindowKeyEvent::Down,
       Key::Enter, true},
      {"keypad enter", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Game), WindowKeyEvent::Down,
       Key::Enter, false},
      {"pause", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_PAUSE, SDLK_PAUSE, Game), WindowKeyEvent::Down, Key::Pause, false},
      {"F1 released", KeyEvent(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1, Game), WindowKeyEvent::Up, Key::F1, false},
      {"space in the chat window", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, Chat), WindowKeyEvent::None,
       Key::Other, false},
      {"F1 in the chat window", KeyEvent(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1, Chat), WindowKeyEvent::None, Key::Other,
       false},
  };
  GameWindowKeys keys(Game);
  for (const Case& c : cases) {
    const WindowKeyEvent k = keys.Take(c.Event, false);
    EXPECT_EQ(k.Type, c.Type) << c.Name;
    EXPECT_EQ(k.Code, c.Code) << c.Name;
    EXPECT_EQ(k.Alt, c.Alt) << c.Name;
  }
}

TEST(GameWindowKeys, TypingReachesTheGameOnlyFromItsOwnWindow) {
  GameWindowKeys keys(Game);
  const WindowKeyEvent own = keys.Take(TextEvent("kvrt", Game), false);
  EXPECT_EQ(own.Type, WindowKeyEvent::Text);
  EXPECT_EQ(own.Typed, "kvrt");
  EXPECT_EQ(keys.Take(TextEvent("kvrt", Chat), false).Type, WindowKeyEvent::None);
}

// SDL cannot be given a keyboard layout in a test, so the events come as a
// French (AZERTY) keyboard makes them: the key at W's place prints Z, the key
// at Q's place prints A, the key at Z's place prints W.
TEST(GameWindowKeys, KeysGoByTheirPlaceOnAFrenchKeyboard) {
  struct Case {
    const char* Name;
    SDL_Scancode Place;
    SDL_Keycode Printed;
    Key Code;
  };
  const Case cases[] = {
      {"Z at W's place steers player 2 up", SDL_SCANCODE_W, SDLK_z, Key::W},
      {"Q at A's place steers player 2 left", SDL_SCANCODE_A, SDLK_q, Key::A},
      {"A at Q's place is nobody's", SDL_SCANCODE_Q, SDLK_a, Key::Other},
      {"W at Z's place fires for player 1", SDL_SCANCODE_Z, SDLK_w, Key::Z},
      {"comma at M's place lays player 1's mine", SDL_SCANCODE_M, SDLK_COMMA, Key::M},
      {"M at the semicolon's place is nobody's", SDL_SCANCODE_SEMICOLON, SDLK_m, Key::Other},
  };
  GameWindowKeys keys(Game);
  for (const Case& c : cases) EXPECT_EQ(keys.Take(KeyEvent(SDL_KEYDOWN, c.Place, c.Printed, Game), true).Code, c.Code) << c.Name;
}

// With two players here, the letter a key of player 2's types never reaches
// the game: not at its press, not while it is held down; every other key's
// letter does, and alone nobody's keys are kept from typing.
TEST(GameWindowKeys, PlayerTwosKeysTypeNothingWhereTwoPlayHere) {
  struct Case {
    const char* Name;
    SDL_Scancode Place;
    SDL_Keycode Printed;
    Uint8 Repeat;
    const char* Typed;
    bool TwoHere;
    bool Reaches;
  };
  const Case cases[] = {
      {"Z at W's place, two here", SDL_SCANCODE_W, SDLK_z, 0, "z", true, false},
      {"Z at W's place held down", SDL_SCANCODE_W, SDLK_z, 1, "z", true, false},
      {"A at Q's place, two here", SDL_SCANCODE_Q, SDLK_a, 0, "a", true, true},
      {"K, player 1's, two here", SDL_SCANCODE_K, SDLK_k, 0, "k", true, true},
      {"Z at W's place alone", SDL_SCANCODE_W, SDLK_z, 0, "z", false, true},
  };
  for (const Case& c : cases) {
    GameWindowKeys keys(Game);
    keys.Take(KeyEvent(SDL_KEYDOWN, c.Place, c.Printed, Game, KMOD_NONE, c.Repeat), c.TwoHere);
    const WindowKeyEvent typed = keys.Take(TextEvent(c.Typed, Game), c.TwoHere);
    EXPECT_EQ(typed.Type == WindowKeyEvent::Text, c.Reaches) << c.Name;
    // Only the text that came of the key is dropped: what is typed next arrives.
    EXPECT_EQ(keys.Take(TextEvent("x", Game), c.TwoHere).Type, WindowKeyEvent::Text) << c.Name;
  }
}

// Player 1 chose I J K L to steer and player 2 the arrows: the keys follow,
// and the places they left are free.
TEST(GameWindowKeys, ChosenKeysAreThePlayersKeys) {
  KeyBindings chosen = DefaultKeyBindings();
  chosen.Keys[0] = {SDL_SCANCODE_I, SDL_SCANCODE_K, SDL_SCANCODE_J, SDL_SCANCODE_L, SDL_SCANCODE_SPACE,
                    SDL_SCANCODE_M, SDL_SCANCODE_RSHIFT};
  chosen.Keys[1] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RCTRL,
                    SDL_SCANCODE_END, SDL_SCANCODE_TAB};
  GameWindowKeys keys(Game);
  keys.UsePlaces(KeyPlaces(chosen));
  const auto down = [&](SDL_Scancode place) { return keys.Take(KeyEvent(SDL_KEYDOWN, place, 0, Game), true).Code; };
  EXPECT_EQ(down(SDL_SCANCODE_I), Key::Up);
  EXPECT_EQ(down(SDL_SCANCODE_K), Key::Down) << "a key chosen takes the place of a spare one";
  EXPECT_EQ(down(SDL_SCANCODE_RSHIFT), Key::Start);
  EXPECT_EQ(down(SDL_SCANCODE_UP), Key::W);
  EXPECT_EQ(down(SDL_SCANCODE_RCTRL), Key::LCtrl);
  EXPECT_EQ(down(SDL_SCANCODE_W), Key::Other) << "a place nobody has any more";
  EXPECT_EQ(down(SDL_SCANCODE_H), Key::H) << "a spare key nobody took";
}

// Joysticks through SDL's virtual devices: plugged in, read and pulled out
// while the game runs.
class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL drops joystick input of a program without a focused window by
    // itself; let it through so the game's own check is what is seen.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER); }

  // Lets the joystick take every device event waiting.
  static void Deliver(SdlJoystickInput& joystick) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) joystick.HandleDeviceEvent(e);
  }
};

TEST_F(SdlJoystickTest, PlainJoystickHotPlugged) {
  SdlJoystickInput joystick;
  joystick.OpenFirst();
  EXPECT_TRUE(joystick.Poll().none());

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Deliver(joystick);
  ASSERT_TRUE(joystick.Connected());
  EXPECT_FALSE(joystick.IsGameController());

  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualAxis(stick, 0, -30000);  // left, beyond half-way
  SDL_JoystickSetVirtualAxis(stick, 1, 10000);   // down, less than half-way
  SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, 31, SDL_PRESSED);
  SDL_JoystickUpdate();
  InputBits expected;
  expected.set(IsLeft).set(std::size_t(Button(3))).set(std::size_t(Button(32)));
  EXPECT_EQ(joystick.Poll(), expected);

  SDL_JoystickDetachVirtual(device);
  Deliver(joystick);
  EXPECT_FALSE(joystick.Connected());
  EXPECT_TRUE(joystick.Poll().none());
}

// A button pressed and let go between two readings is seen by the next
// reading, once: a tap shorter than a frame still acts.
TEST_F(SdlJoystickTest, ATapBetweenTwoReadingsIsSeenOnce) {
  SdlJoystickInput joystick;
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Deliver(joystick);
  ASSERT_TRUE(joystick.Connected());
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  EXPECT_TRUE(joystick.Poll().none());
  SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
  SDL_JoystickUpdate();
  SDL_JoystickSetVirtualButton(stick, 0, SDL_RELEASED);
  SDL_JoystickUpdate();
  Deliver(joystick);
  InputBits fire;
  fire.set(std::size_t(Button(1)));
  EXPECT_EQ(joystick.Poll(), fire);
  EXPECT_TRUE(joystick.Poll().none()) << "once only";
  SDL_JoystickDetachVirtual(device);
  Deliver(joystick);
}

TEST_F(SdlJoystickTest, GameControllerUsesItsStandardLayout) {
  SdlJoystickInput joystick;
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Deliver(joystick);
  ASSERT_TRUE(joystick.Connected());
  if (!joystick.IsGameController()) GTEST_SKIP() << "SDL gives virtual pads no controller mapping here";

  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
  SDL_JoystickUpdate();
  InputBits expected;
  expected.set(IsUp).set(std::size_t(Button(1))).set(std::size_t(Button(4)));
  EXPECT_EQ(joystick.Poll(), expected);

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickUpdate();
  InputBits mine;
  mine.set(IsRight).set(std::size_t(Button(3)));
  EXPECT_EQ(joystick.Poll(), mine);

  SDL_JoystickDetachVirtual(device);
  Deliver(joystick);
  EXPECT_FALSE(joystick.Connected());
}

TEST_F(SdlJoystickTest, NothingWhileTheGameWindowIsNotInFront) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("game", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr);
  {
    SdlInput input(window);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.HandleDeviceEvent(e);
    ASSERT_TRUE(input.Joystick().Connected());
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    SDL_JoystickUpdate();
    EXPECT_TRUE(input.Joystick().Poll().test(std::size_t(Button(1))));
    // A hidden window never has the keyboard focus.
    EXPECT_TRUE(input.Poll().none());
    SDL_JoystickDetachVirtual(device);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace tl
