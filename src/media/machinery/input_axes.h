#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "media/input.h"

namespace tl {

// A joystick axis as the game reads it: -1000..1000, with a dead zone of half
// the half-range around the centre, so a stick pushed less than half-way reads
// 0. rawMax is the raw extent 0..rawMax of the axis.
std::int32_t AxisReading(std::int64_t raw, std::int64_t rawMax);

// The same for an axis as SDL reports it (-32768..32767).
std::int32_t AxisReadingSdl(std::int32_t raw);

// What a plain joystick reports: X and Y (SDL's raw values) steer, joystick
// button k (1..32) is button k.
struct JoystickReading {
  std::int32_t X = 0, Y = 0;
  std::array<bool, 32> Buttons{};
};
InputBits JoystickStates(const JoystickReading& j);

// What a pad SDL knows as a game controller reports: the d-pad and the left
// stick steer, the south button fires, the west button lays a mine and Start
// goes on.
struct PadReading {
  std::int32_t LeftX = 0, LeftY = 0;
  bool DpadUp = false, DpadDown = false, DpadLeft = false, DpadRight = false;
  bool South = false, West = false, Start = false;
};
InputBits PadStates(const PadReading& p);

// The keyboard and the joystick merged into one reading; nothing at all while
// the game window is not the active, foreground window.
class MergedInput : public InputSource {
 public:
  // foreground answers whether the game window is in the foreground now.
  MergedInput(InputSource& keyboard, InputSource& joystick, std::function<bool()> foreground)
      : keyboard_(keyboard), joystick_(joystick), foreground_(std::move(foreground)) {}
  InputBits Poll() override;

 private:
  InputSource& keyboard_;
  InputSource& joystick_;
  std::function<bool()> foreground_;
};

}  // namespace tl
