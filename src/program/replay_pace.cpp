#include "program/replay_pace.h"

#include <algorithm>

namespace tl {

std::uint32_t ReplayTiming::Due(std::uint32_t recorded, std::uint32_t now) {
  if (!started_) {
    started_ = true;
    lastRecorded_ = recorded;
    due_ = now;
    return now;
  }
  const std::uint32_t gap = std::min(recorded - lastRecorded_, LongestWait);
  lastRecorded_ = recorded;
  due_ += double(gap) / (fast_ ? FastForward : 1);
  // Far behind (a slow machine, a box the watcher took long to close): the
  // pace starts again from here rather than racing to catch up.
  if (double(now) > due_ + LongestWait) due_ = now;
  return std::uint32_t(due_);
}

void ReplayTiming::RestartAt(std::uint32_t now) {
  if (started_) due_ = now;
}

WatchKeys ReadWatchKey(const SDL_Event& e) {
  WatchKeys keys;
  if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) keys.Stop = true;
  if (e.type != SDL_KEYDOWN) return keys;
  switch (e.key.keysym.sym) {
    case SDLK_ESCAPE: keys.Stop = true; break;
    case SDLK_SPACE: keys.Pause = !e.key.repeat; break;
    case SDLK_RIGHT:
    case SDLK_PERIOD: keys.Step = true; break;
    case SDLK_f: keys.Fast = !e.key.repeat; break;
    default: break;
  }
  return keys;
}

void ScreenPace::Take(const SDL_Event& e) {
  const WatchKeys keys = ReadWatchKey(e);
  stop_ = stop_ || keys.Stop;
  if (e.type == SDL_WINDOWEVENT &&
      (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    Show();
  if (!onScreen_) return;
  if (keys.Pause) {
    paused_ = !paused_;
    Show();
  }
  if (keys.Step && paused_) step_ = true;
  if (keys.Fast) {
    timing_.ToggleFast();
    Show();
  }
}

void ScreenPace::Show() { show_(paused_ ? "paused" : timing_.Fast() ? "fast" : ""); }

// Holds the next frame until the watcher resumes or steps.
void ScreenPace::WaitWhilePaused() {
  SDL_Event e;
  while (paused_ && !step_ && !stop_)
    if (SDL_WaitEventTimeout(&e, 250)) Take(e);
  if (step_) step_ = false;
  timing_.RestartAt(SDL_GetTicks());
}

bool ScreenPace::BeforeTick(std::uint32_t now) {
  SDL_Event e;
  while (!stop_ && SDL_PollEvent(&e)) Take(e);
  if (!onScreen_ || stop_) return !stop_;
  if (paused_) WaitWhilePaused();
  const std::uint32_t due = timing_.Due(now, SDL_GetTicks());
  while (!stop_ && !paused_) {
    const auto wait = static_cast<std::int32_t>(due - SDL_GetTicks());
    if (wait <= 0) break;
    if (SDL_WaitEventTimeout(&e, wait)) Take(e);
  }
  // Paused while waiting: this frame waits too.
  if (paused_) WaitWhilePaused();
  lookedAt_ = SDL_GetTicks();
  return !stop_;
}

// Between the lines of a long stretch without frames the keys are read as
// often as frames would read them.
bool ScreenPace::KeepGoing() {
  const std::uint32_t now = SDL_GetTicks();
  if (now - lookedAt_ >= 10) {
    lookedAt_ = now;
    SDL_Event e;
    while (!stop_ && SDL_PollEvent(&e)) Take(e);
  }
  return !stop_;
}

}  // namespace tl
