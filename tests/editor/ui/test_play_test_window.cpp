// The play-test's window on SDL's dummy drivers: the game plays the level in
// hand for a few frames, and the end of the program reaches the editor too.
#include "editor/ui/play_test_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/drawing/grid_edits.h"
#include "support/front_end_doubles.h"

namespace tl::ui {
namespace {

Uint32 AskToEnd(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

TEST(PlayTestWindow, PlaysAFewFramesUntilTheProgramIsAskedToEnd) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  test::ScratchDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);  // the player's settings are only read
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SpriteList sprites;
  MakeSprites(sprites);
  const SDL_TimerID timer = SDL_AddTimer(400, AskToEnd, nullptr);
  std::string error;
  EXPECT_TRUE(RunPlayTest(NewLevel(), "./", sprites, true, error)) << error;
  SDL_Event e;
  EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1)
      << "the editor's loop sees that the program is to end";
  SDL_RemoveTimer(timer);
  SDL_Quit();
}

}  // namespace
}  // namespace tl::ui
