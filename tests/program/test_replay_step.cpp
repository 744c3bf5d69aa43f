// The player of recorded games (--playdemo) for a few frames on SDL's dummy
// video and audio drivers, as the sanitizer build runs it.
#include "program/replay_step.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/front_end_doubles.h"

namespace tl {
namespace {

TEST(DemoPlayer, PlaysAShortRecordingOnScreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  test::ScratchDir dir;
  // A new game and a few frames of its first level's intro.
  std::string script = "seed 1\nmode single\nsetting SimultanTanks 6\nsetting RandomLevels 0\n"
                       "setting ShowBackground 0\nclock 1\ntick 3\nkeydown F1\ntick\nkeyup F1\n";
  for (int i = 0; i < 12; ++i) script += "clock 31\ntick\n";
  dir.Write("short.sim", script);
  CommandLine options;
  options.Demo = DemoPace::OnScreen;
  options.DemoFile = dir.Str() + "/short.sim";
  EXPECT_EQ(PlayRecordedGame(options, "./"), 0);
  SDL_Quit();
}

}  // namespace
}  // namespace tl
