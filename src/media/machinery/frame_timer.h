#pragma once
#include <cstdint>
#include <optional>

namespace tl {

// The frame timer: the game's heartbeat. It is polled by the main loop; a poll
// that finds the interval elapsed yields one tick with its lag count. Only
// ticks while the game window is active; switching back never bursts.
class FrameTimer {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled, std::uint32_t now);
  std::int32_t Interval() const { return interval_; }
  void SetInterval(std::int32_t ms) { interval_ = ms < 0 ? 0 : ms; }
  std::int32_t FrameRate() const { return frameRate_; }
  bool Running() const { return running_; }  // wanted (enabled and started)
  bool Hooked() const { return hooked_; }    // actually ticking now
  bool AppActive() const { return active_; }
  // The clock at the last tick, or when ticking last began.
  std::uint32_t LastTick() const { return lastTick_; }

  // The window gained or lost the focus.
  void Activate(std::uint32_t now);
  void Deactivate();

  // One poll of the idle loop: the lag count when a tick is due.
  std::optional<std::int32_t> Poll(std::uint32_t now);

  // Milliseconds until the next tick is due (0 when due now), or nothing while not ticking.
  std::optional<std::uint32_t> MillisecondsToNextTick(std::uint32_t now) const;

 private:
  void Start(std::uint32_t now);
  void Stop();
  void Hook(std::uint32_t now);

  bool enabled_ = false;
  bool running_ = false;
  bool hooked_ = false;
  bool active_ = true;
  std::int32_t interval_ = 31;
  std::uint32_t lastTick_ = 0;
  std::uint32_t rateStart_ = 0;
  std::int32_t frameCount_ = 0;
  std::int32_t frameRate_ = 0;
};

// An ordinary window timer (the one-second and five-second game timers).
class GameTimer {
 public:
  explicit GameTimer(std::uint32_t intervalMs) : interval_(intervalMs) {}
  bool Enabled() const { return enabled_; }
  void Start(std::uint32_t now) {
    enabled_ = true;
    due_ = now + interval_;
  }
  void Stop() { enabled_ = false; }
  std::uint32_t Interval() const { return interval_; }
  // True (and rescheduled) when the timer fires at this time.
  bool Fire(std::uint32_t now) {
    if (!enabled_ || static_cast<std::int32_t>(now - due_) < 0) return false;
    due_ = now + interval_;
    return true;
  }
  std::optional<std::uint32_t> MillisecondsToFire(std::uint32_t now) const {
    if (!enabled_) return std::nullopt;
    std::int32_t left = static_cast<std::int32_t>(due_ - now);
    return left < 0 ? 0u : static_cast<std::uint32_t>(left);
  }

 private:
  std::uint32_t interval_;
  bool enabled_ = false;
  std::uint32_t due_ = 0;
};

}  // namespace tl
