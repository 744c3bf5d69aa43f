#pragma once
// The dialog windows' tests run on SDL's dummy video driver (or on the X
// display named, for pictures), with game pads known.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace tl::ui::test {

class DialogVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

}  // namespace tl::ui::test
