#pragma once
// The field as the game shows it when play begins, painted by the game's own
// layers: water, bridges and sand, the home base, the tanks at their places
// (enemies at the entry points, the players at their starts), then forest,
// brick and stone.
#include "game/game_state.h"
#include "levels/level_data.h"
#include "media/surface.h"

namespace tl {

class FieldPainter {
 public:
  void Paint(const LevelData& level, Surface& surface);

 private:
  GameState map_;  // the blocks as the game builds them
};

}  // namespace tl
