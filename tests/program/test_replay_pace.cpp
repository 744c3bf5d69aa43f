// When a recorded game's frames are shown, and what the watcher's keys ask.
#include "program/replay_pace.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(ReplayTiming, FramesComeAtTheRecordingsPaceAndEmptyTimePassesInAMoment) {
  ReplayTiming t;
  // Due takes the machine's milliseconds and a recorded time, and each expected value follows the
  // wall time since the previous call: 5031 is 31 ms after 5000, so 100 becomes 131.
  EXPECT_EQ(t.Due(5000, 100), 100u) << "the first frame at once";
  EXPECT_EQ(t.Due(5031, 100), 131u);
  EXPECT_EQ(t.Due(5071, 131), 171u) << "a slow frame of the recording stays slow";
  // Sixty seconds of wall time carry the result no further than LongestWait past the recorded time
  // passed in.
  EXPECT_EQ(t.Due(65071, 171), 171u + ReplayTiming::LongestWait) << "a minute of pause";
  t.ToggleFast();
  EXPECT_EQ(t.Due(65111, 421), 426u) << "fast-forward";
  t.ToggleFast();
  EXPECT_EQ(t.Due(65142, 426), 457u);
  // A recorded time already ahead of the paced one comes back unchanged.
  EXPECT_EQ(t.Due(65173, 2000), 2000u) << "far behind: the pace starts again from here";
  t.RestartAt(9000);
  // RestartAt ties 9000 to the last wall time seen, 65173, so 65204, 31 ms later, gives 9031.
  EXPECT_EQ(t.Due(65204, 9000), 9031u) << "after a pause";
}

// A key-down event carrying only its key and repeat flag; the empty initialiser zeroes the rest.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(ReplayTiming, TheWatchersKeys) {
  SDL_Event quit{}, close{};
  quit.type = SDL_QUIT;
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  struct Case {
    SDL_Event event;
    WatchKeys want;
  };
  // Escape, quit and window close all stop; a repeated Space does not pause again; Right and
  // period both step; a key not listed asks nothing.
  const Case cases[] = {
      {Key(SDLK_ESCAPE), {.Stop = true}},   {quit, {.Stop = true}},         {close, {.Stop = true}},
      {Key(SDLK_SPACE), {.Pause = true}},   {Key(SDLK_SPACE, true), {}},    {Key(SDLK_RIGHT), {.Step = true}},
      {Key(SDLK_PERIOD), {.Step = true}},   {Key(SDLK_f), {.Fast = true}},  {Key(SDLK_a), {}},
  };
  for (const Case& c : cases) {
    const WatchKeys k = ReadWatchKey(c.event);
    EXPECT_EQ(k.Stop, c.want.Stop);
    EXPECT_EQ(k.Pause, c.want.Pause);
    EXPECT_EQ(k.Step, c.want.Step);
    EXPECT_EQ(k.Fast, c.want.Fast);
  }
}

}  // namespace
}  // namespace tl
