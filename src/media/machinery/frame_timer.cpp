/*
 * Drives FrameTimer's flags: enabled_ is what the game asked for, running_ means ticking was
 * started, active_ means the window has focus, and hooked_ means ticks are actually produced,
 * which needs both running and active. Poll yields a tick each time the interval has passed and
 * works out the frame rate about once a second.
 */
#include "media/machinery/frame_timer.h"

#include <algorithm>

namespace tl {

void FrameTimer::SetEnabled(bool enabled, std::uint32_t now) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled)
    Start(now);
  else
    Stop();
}

void FrameTimer::Start(std::uint32_t now) {
  Stop();
  // Hook resets lastTick_ to now, so a restart or a regained focus begins a fresh interval instead
  // of catching up on missed ticks.
  if (active_) Hook(now);
  running_ = true;
}

void FrameTimer::Stop() {
  hooked_ = false;
  running_ = false;
}

void FrameTimer::Hook(std::uint32_t now) {
  hooked_ = true;
  lastTick_ = now;
  rateStart_ = now;
}

void FrameTimer::Activate(std::uint32_t now) {
  active_ = true;
  if (running_) Hook(now);
}

void FrameTimer::Deactivate() {
  active_ = false;
  hooked_ = false;
}

std::optional<std::int32_t> FrameTimer::Poll(std::uint32_t now) {
  if (!hooked_) return std::nullopt;
  // Unsigned subtraction stays correct when the 32-bit clock wraps around.
  std::uint32_t elapsed = now - lastTick_;
  if (elapsed < static_cast<std::uint32_t>(interval_)) return std::nullopt;
  lastTick_ = now;
  std::int32_t divisor = std::max<std::int32_t>(interval_, 1);
  // Lag counts the whole intervals elapsed: at 31 ms, 95 ms elapsed gives 3; a zero interval gives
  // the elapsed milliseconds, and never less than 1.
  std::int32_t lag = static_cast<std::int32_t>(elapsed / static_cast<std::uint32_t>(divisor));
  if (lag < 1) lag = 1;
  ++frameCount_;
  std::uint32_t window = std::max<std::uint32_t>(now - rateStart_, 1);
  if (window >= 1000) {
    // Round half to even of frames * 1000 / window.
    std::uint64_t num = static_cast<std::uint64_t>(frameCount_) * 1000;
    std::uint64_t q = num / window, r = num % window;
    // Example: 5 frames over 2000 ms give 5000 / 2000, so q is 2 and r is 1000; the remainder is
    // exactly half and q is even, so the rate stays 2.
    if (2 * r > window || (2 * r == window && (q & 1))) ++q;
    frameRate_ = static_cast<std::int32_t>(q);
    frameCount_ = 0;
    rateStart_ = now;
  }
  return lag;
}

std::optional<std::uint32_t> FrameTimer::MillisecondsToNextTick(std::uint32_t now) const {
  if (!hooked_) return std::nullopt;
  std::uint32_t elapsed = now - lastTick_;
  std::uint32_t interval = static_cast<std::uint32_t>(interval_);
  return elapsed >= interval ? 0u : interval - elapsed;
}

}  // namespace tl
