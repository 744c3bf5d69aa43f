#pragma once

namespace tl {
struct Game;
struct HighScoreTable;

// The title and high-score screen, with the waving banner.
void PaintTitleScreen(Game& g, const HighScoreTable& table);

}  // namespace tl
