/*
 * Tests how raw controller readings become InputBits. AxisReading maps an axis extent to
 * -1000..1000 with a dead zone. JoystickStates and PadStates turn sticks, d-pads and buttons into
 * direction bits and Button(k) bits, and KeyboardStates does the same for a key-is-down predicate.
 * MergedInput ORs a keyboard source and a joystick source while a foreground callback says yes.
 * Each mapping is a pure function of its reading, so most tests are tables of cases.
 */
#include <gtest/gtest.h>

#include "media/machinery/input_axes.h"
#include "media/machinery/keyboard_map.h"
#include "support/media_doubles.h"

namespace tl {
namespace {

TEST(AxisReading, DeadZoneIsHalfTheHalfRangeOnEitherSide) {
  struct Case {
    std::int32_t Raw, Reading;
  };
  // SDL's axis runs -32768..32767; its centre lies between 0 and -1.
  const Case cases[] = {
      {0, 0},          {-1, 0},         {16383, 0},       {-16384, 0},  // up to half-way: nothing
      {24576, 500},    {-24577, -500},                                  // three quarters: half the range
      {32767, 1000},   {-32768, -1000},                                 // full deflection
  };
  for (const Case& c : cases) EXPECT_EQ(AxisReadingSdl(c.Raw), c.Reading) << "raw " << c.Raw;
}

TEST(AxisReading, FollowsTheFormulaOnAnyExtent) {
  // Extent 0..2000: centre 1000, dead zone 500.
  EXPECT_EQ(AxisReading(0, 2000), -1000);
  EXPECT_EQ(AxisReading(500, 2000), 0);
  // 499 is 501 from the centre, one unit past the dead zone. The 500 units from the dead-zone edge
  // to the end scale to 1000, so each unit reads 2 and this reading is -2.
  EXPECT_EQ(AxisReading(499, 2000), -2);
  EXPECT_EQ(AxisReading(1500, 2000), 0);
  // 1750 is 250 units past the dead-zone edge, so it reads 250 * 2 = 500.
  EXPECT_EQ(AxisReading(1750, 2000), 500);
  EXPECT_EQ(AxisReading(2000, 2000), 1000);
  // Out-of-range or degenerate values never read beyond the range.
  EXPECT_EQ(AxisReading(-50, 2000), -1000);
  EXPECT_EQ(AxisReading(99999, 2000), 1000);
  // A zero extent reads 0.
  EXPECT_EQ(AxisReading(5, 0), 0);
}

// Half-way (16384) is the threshold: 16000 sets nothing, while 20000 or full deflection sets the
// one direction of its axis and sign.
TEST(JoystickStates, StickSteersOnlyBeyondHalfWayOnBothAxesAndSigns) {
  struct Case {
    std::int32_t X, Y;
    int Expected;  // the one direction set, or -1 for none
  };
  const Case cases[] = {
      {-16000, 0, -1}, {16000, 0, -1}, {0, -16000, -1}, {0, 16000, -1},
      {-20000, 0, IsLeft}, {20000, 0, IsRight}, {0, -20000, IsUp}, {0, 20000, IsDown},
      {-32768, 0, IsLeft}, {32767, 0, IsRight}, {0, -32768, IsUp}, {0, 32767, IsDown},
  };
  for (const Case& c : cases) {
    JoystickReading j;
    j.X = c.X;
    j.Y = c.Y;
    InputBits expected;
    // A case marked -1 expects no bits at all.
    if (c.Expected >= 0) expected.set(std::size_t(c.Expected));
    EXPECT_EQ(JoystickStates(j), expected) << "x " << c.X << " y " << c.Y;
  }
}

// Buttons is zero-based while Button(k) is one-based, so Buttons[31] is Button(32), which is the
// last state bit.
TEST(JoystickStates, ButtonKIsButtonK) {
  JoystickReading j;
  j.Buttons[0] = j.Buttons[2] = j.Buttons[31] = true;
  InputBits expected;
  expected.set(std::size_t(Button(1))).set(std::size_t(Button(3))).set(std::size_t(Button(32)));
  EXPECT_EQ(JoystickStates(j), expected);
  EXPECT_EQ(Button(32), InputStateCount - 1);
}

// Either the d-pad or the left stick steers, and the named buttons map to fixed numbers: South is
// 1, West is 3 and Start is 4.
TEST(PadStates, StandardLayoutNeedsNoConfiguration) {
  struct Case {
    const char* Name;
    PadReading Pad;
    InputBits Expected;
  };
  const auto bits = [](std::initializer_list<int> states) {
    InputBits b;
    for (int s : states) b.set(std::size_t(s));
    return b;
  };
  PadReading up, down, left, right, stickLeft, stickDown, stickSmall, south, west, start, all;
  up.DpadUp = true;
  down.DpadDown = true;
  left.DpadLeft = true;
  right.DpadRight = true;
  stickLeft.LeftX = -30000;
  stickDown.LeftY = 30000;
  // 15000 is under half-way on both axes, so this reading steers nowhere.
  stickSmall.LeftX = 15000;
  stickSmall.LeftY = -15000;
  south.South = true;
  west.West = true;
  start.Start = true;
  // all starts from the d-pad-up reading and adds a full-right stick and three buttons: directions
  // from the d-pad and from the stick combine.
  all = up;
  all.LeftX = 32767;
  all.South = all.West = all.Start = true;
  const Case cases[] = {
      {"d-pad up", up, bits({IsUp})},
      {"d-pad down", down, bits({IsDown})},
      {"d-pad left", left, bits({IsLeft})},
      {"d-pad right", right, bits({IsRight})},
      {"stick left", stickLeft, bits({IsLeft})},
      {"stick down", stickDown, bits({IsDown})},
      {"stick less than half-way", stickSmall, bits({})},
      {"A fires", south, bits({Button(1)})},
      {"X lays a mine", west, bits({Button(3)})},
      {"Start goes on", start, bits({Button(4)})},
      {"all at once", all, bits({IsUp, IsRight, Button(1), Button(3), Button(4)})},
  };
  for (const Case& c : cases) EXPECT_EQ(PadStates(c.Pad), c.Expected) << c.Name;
}

TEST(MergedInput, KeyboardAndJoystickTogetherAndNothingOutOfTheForeground) {
  test::HeldInput keyboard, joystick;
  bool foreground = true;
  // The foreground callback is read on every Poll.
  MergedInput merged(keyboard, joystick, [&] { return foreground; });
  keyboard.Held.set(IsLeft).set(std::size_t(Button(1)));
  joystick.Held.set(IsUp).set(std::size_t(Button(4)));

  InputBits both;
  both.set(IsLeft).set(IsUp).set(std::size_t(Button(1))).set(std::size_t(Button(4)));
  EXPECT_EQ(merged.Poll(), both);

  foreground = false;
  // Out of the foreground, Poll gives nothing, whatever either source holds.
  EXPECT_TRUE(merged.Poll().none());
}

TEST(KeyboardStates, EachKeyGivesItsOneStateAndNoOtherKeyCounts) {
  struct Case {
    Key K;
    int State;  // -1: no state at all
  };
  const Case cases[] = {
      {Key::K, IsUp},         {Key::Up, IsUp},         {Key::J, IsDown},        {Key::Down, IsDown},
      {Key::H, IsLeft},       {Key::Left, IsLeft},     {Key::L, IsRight},       {Key::Right, IsRight},
      {Key::Z, Button(1)},    {Key::Space, Button(1)}, {Key::X, Button(2)},     {Key::Enter, Button(2)},
      {Key::F2, Button(9)},   {Key::M, -1},            {Key::F1, -1},           {Key::Escape, -1},
      {Key::Pause, -1},       {Key::Other, -1},
  };
  for (const Case& c : cases) {
    InputBits expected;
    if (c.State >= 0) expected.set(std::size_t(c.State));
    // Only c.K is reported down, so the result is exactly that key's mapping: letters and arrows
    // steer, Z or Space give button 1, X or Enter give button 2 and F2 gives button 9. Every other
    // key gives nothing.
    EXPECT_EQ(KeyboardStates([&](Key k) { return k == c.K; }), expected) << int(c.K);
  }
}

}  // namespace
}  // namespace tl
