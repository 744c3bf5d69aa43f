#include <gtest/gtest.h>

#include "media/sdl/sdl_input.h"

namespace tl {
namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint32 window, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = window;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

TEST(GameWindowKeyEvent, OnlyTheGameWindowsKeysAndOneKeyDownPerPress) {
  constexpr Uint32 game = 7, chat = 8;
  struct Case {
    const char* Name;
    SDL_Event Event;
    WindowKeyEvent::Kind Type;
    Key Code;
    bool Alt;
  };
  const Case cases[] = {
      {"space down", KeyEvent(SDL_KEYDOWN, SDLK_SPACE, game), WindowKeyEvent::Down, Key::Space, false},
      {"held space repeats", KeyEvent(SDL_KEYDOWN, SDLK_SPACE, game, KMOD_NONE, 1), WindowKeyEvent::None, Key::Other, false},
      {"alt+enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, game, KMOD_LALT), WindowKeyEvent::Down, Key::Enter, true},
      {"keypad enter", KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, game), WindowKeyEvent::Down, Key::Enter, false},
      {"pause", KeyEvent(SDL_KEYDOWN, SDLK_PAUSE, game), WindowKeyEvent::Down, Key::Pause, false},
      {"F1 released", KeyEvent(SDL_KEYUP, SDLK_F1, game), WindowKeyEvent::Up, Key::F1, false},
      {"space in the chat window", KeyEvent(SDL_KEYDOWN, SDLK_SPACE, chat), WindowKeyEvent::None, Key::Other, false},
      {"F1 in the chat window", KeyEvent(SDL_KEYUP, SDLK_F1, chat), WindowKeyEvent::None, Key::Other, false},
  };
  for (const Case& c : cases) {
    const WindowKeyEvent k = GameWindowKeyEvent(c.Event, game);
    EXPECT_EQ(k.Type, c.Type) << c.Name;
    EXPECT_EQ(k.Code, c.Code) << c.Name;
    EXPECT_EQ(k.Alt, c.Alt) << c.Name;
  }
}

TEST(GameWindowKeyEvent, TypingReachesTheGameOnlyFromItsOwnWindow) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = 7;
  SDL_strlcpy(e.text.text, "kvrt", sizeof e.text.text);
  const WindowKeyEvent own = GameWindowKeyEvent(e, 7);
  EXPECT_EQ(own.Type, WindowKeyEvent::Text);
  EXPECT_EQ(own.Typed, "kvrt");
  e.text.windowID = 8;
  EXPECT_EQ(GameWindowKeyEvent(e, 7).Type, WindowKeyEvent::None);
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
