#pragma once

namespace tl {
struct Game;

// The tally of the level just won.
void PaintResults(Game& g);

}  // namespace tl
