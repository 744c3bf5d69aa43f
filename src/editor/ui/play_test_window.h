#pragma once
// The play-test: the level being edited played in the game's own window, with
// the game's loop, until Escape or the window's close box ends it. F3 plays
// the level again from its start.
#include <string>

#include "levels/level_data.h"
#include "media/content/sprite_list.h"

namespace tl::ui {

// Runs the game on the level, from its intro or straight in play; false,
// with the reason, when it could not start.
bool RunPlayTest(const LevelData& level, const std::string& programDir, SpriteList& sprites, bool startInPlay,
                 std::string& error);

}  // namespace tl::ui
