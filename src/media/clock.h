#pragma once
#include <cstdint>

namespace tl {

// The system millisecond clock; it wraps like any 32-bit millisecond counter.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t Milliseconds() = 0;
};

// A clock that moves only when told to (tests, the headless simulator).
class ManualClock : public Clock {
 public:
  std::uint32_t Milliseconds() override { return now_; }
  void Set(std::uint32_t ms) { now_ = ms; }
  void Advance(std::uint32_t ms) { now_ += ms; }

 private:
  std::uint32_t now_ = 0;
};

}  // namespace tl
