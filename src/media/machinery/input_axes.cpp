/*
 * Turns raw joystick and pad readings into the game's input bits. Axes are scaled to -1000..1000
 * around a central dead zone, any non-zero reading steers that way, and buttons map to fixed
 * button bits. MergedInput ORs the keyboard and joystick bits together, and only while the
 * foreground check answers true.
 */
#include "media/machinery/input_axes.h"

namespace tl {

std::int32_t AxisReading(std::int64_t raw, std::int64_t rawMax) {
  if (rawMax <= 0) return 0;
  if (raw < 0) raw = 0;
  if (raw > rawMax) raw = rawMax;
  // Everything in two-hundredths, so that the half-range and the dead zone
  // stay whole numbers even for an odd extent.
  const std::int64_t centred = 200 * raw - 100 * rawMax;  // 200 * (p - M/2)
  const std::int64_t half = 100 * rawMax;                 // 200 * M/2
  const std::int64_t dead = 50 * rawMax;                  // 200 * D, D = 50 % of M/2
  // Full deflection, with raw and rawMax both 65535: centred is 6553500, equal to half, and dead
  // is 3276750, so (6553500 - 3276750) * 1000 / 3276750 gives 1000.
  if (centred > dead) return static_cast<std::int32_t>((centred - dead) * 1000 / (half - dead));
  if (centred < -dead) return static_cast<std::int32_t>((centred + dead) * 1000 / (half - dead));
  return 0;
}

std::int32_t AxisReadingSdl(std::int32_t raw) { return AxisReading(std::int64_t(raw) + 32768, 65535); }

namespace {

void SetSteering(InputBits& bits, std::int32_t x, std::int32_t y) {
  if (x < 0) bits.set(IsLeft);
  if (x > 0) bits.set(IsRight);
  if (y < 0) bits.set(IsUp);
  if (y > 0) bits.set(IsDown);
}

}  // namespace

InputBits JoystickStates(const JoystickReading& j) {
  InputBits bits;
  SetSteering(bits, AxisReadingSdl(j.X), AxisReadingSdl(j.Y));
  for (int k = 1; k <= 32; ++k)
    if (j.Buttons[std::size_t(k - 1)]) bits.set(std::size_t(Button(k)));
  return bits;
}

InputBits PadStates(const PadReading& p) {
  InputBits bits;
  SetSteering(bits, AxisReadingSdl(p.LeftX), AxisReadingSdl(p.LeftY));
  if (p.DpadUp) bits.set(IsUp);
  if (p.DpadDown) bits.set(IsDown);
  if (p.DpadLeft) bits.set(IsLeft);
  if (p.DpadRight) bits.set(IsRight);
  if (p.South) bits.set(std::size_t(Button(1)));
  if (p.West) bits.set(std::size_t(Button(3)));
  if (p.Start) bits.set(std::size_t(Button(4)));
  return bits;
}

InputBits MergedInput::Poll() {
  // Without a foreground callback nothing is read, the same as with the window in the background.
  if (!foreground_ || !foreground_()) return {};
  return keyboard_.Poll() | joystick_.Poll();
}

}  // namespace tl
