#pragma once
// How a recorded game is shown: --playdemo at the recording's own pace, with
// time in which nothing happened (a pause, the game in the background)
// shortened to a moment, and keys to pause, step a frame and fast-forward;
// --timedemo as fast as it goes. Escape or the window's close button stop
// either within a frame.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "play/recording/game_script.h"

namespace tl {

// When each recorded tick is shown, in the real milliseconds of SDL_GetTicks.
class ReplayTiming {
 public:
  // A stretch between two ticks longer than this was one without frames:
  // it passes in this long.
  static constexpr std::uint32_t LongestWait = 250;
  static constexpr int FastForward = 8;

  // The moment the tick the recording made at `recorded` is due, asked at `now`.
  std::uint32_t Due(std::uint32_t recorded, std::uint32_t now);
  // Shown from `now` on as if no time had passed (after a pause or a step).
  void RestartAt(std::uint32_t now);
  void ToggleFast() { fast_ = !fast_; }
  bool Fast() const { return fast_; }

 private:
  bool started_ = false;
  bool fast_ = false;
  std::uint32_t lastRecorded_ = 0;
  double due_ = 0;
};

// The watcher's wishes, from the keys pressed.
struct WatchKeys {
  bool Stop = false;
  bool Pause = false;  // pressed: pause or resume
  bool Step = false;   // one frame while paused
  bool Fast = false;   // fast-forward or back to the pace
};
WatchKeys ReadWatchKey(const SDL_Event& e);

// The pace of --playdemo (onScreen) or --timedemo. `show` repaints the
// window (uncovered while paused) and tells it what the watcher chose.
class ScreenPace : public ScriptPace {
 public:
  ScreenPace(bool onScreen, std::function<void(const std::string& state)> show)
      : onScreen_(onScreen), show_(std::move(show)) {}

  bool BeforeTick(std::uint32_t now) override;
  void AfterTick(bool) override {}
  bool KeepGoing() override;

 private:
  void Take(const SDL_Event& e);
  void WaitWhilePaused();
  void Show();

  bool onScreen_;
  std::function<void(const std::string&)> show_;
  ReplayTiming timing_;
  bool stop_ = false, paused_ = false, step_ = false;
  std::uint32_t lookedAt_ = 0;
};

}  // namespace tl
