#pragma once
#include <bitset>

namespace tl {

// The 36 input states: four directions, then buttons 1 to 32 (state 4 + k is button k + 1).
enum InputState : int { IsUp = 0, IsDown = 1, IsLeft = 2, IsRight = 3 };
constexpr int InputStateCount = 36;
constexpr int Button(int n) { return 3 + n; }  // button n, 1..32
using InputBits = std::bitset<InputStateCount>;

// What the keyboard and the joystick report at this moment (nothing while the
// game window is not in the foreground).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual InputBits Poll() = 0;
};

// The input component: an edge-triggered set of states. A state enters the set
// when its key or button goes down and leaves it on release; the game consumes
// a button after acting on it, so a held button acts once per press.
//
// A key's press is told as it happens (Press) and latches: it stays in the
// set through the next reading even when the key is let go before it, so a
// tap shorter than a frame still acts once.
class InputDevice {
 public:
  explicit InputDevice(InputSource& source) : source_(&source) {}
  void Update() { Apply(source_->Poll()); }
  void Apply(const InputBits& now) {
    fresh_ = latched_;
    for (int s = 0; s < InputStateCount; ++s) {
      if (now[s] && !last_[s]) states_.set(s), fresh_.set(s);
      if (!now[s] && !latched_[s]) states_.reset(s);
    }
    last_ = now;
    latched_.reset();
  }
  // The key is known to be down from now on: the next reading sees no new
  // edge. A state another key or button already holds gets no new press.
  void Press(int state) {
    if (last_[state]) return;
    states_.set(state);
    latched_.set(state);
    last_.set(state);
  }
  bool Has(int state) const { return states_[state]; }
  // The state went down since the reading before the last one: not held over.
  bool Fresh(int state) const { return fresh_[state]; }
  void Consume(int state) { states_.reset(state); }
  const InputBits& States() const { return states_; }
  void SetSource(InputSource& source) { source_ = &source; }

 private:
  InputSource* source_;
  InputBits states_, last_, latched_, fresh_;
};

// A source that reports nothing (no keyboard or joystick attached).
class NoInput : public InputSource {
 public:
  InputBits Poll() override { return {}; }
};

}  // namespace tl
