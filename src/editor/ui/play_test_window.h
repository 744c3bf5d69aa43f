#pragma once
// The play-test: the level being edited played in the game's own window, with
// the game's loop, until Escape or the window's close box ends it.
#include <string>

#include "levels/level_data.h"
#include "media/content/sprite_list.h"

namespace tl::ui {

// Runs the game on the level; false, with the reason, when it could not start.
bool RunPlayTest(const LevelData& level, const std::string& programDir, SpriteList& sprites, std::string& error);

}  // namespace tl::ui
