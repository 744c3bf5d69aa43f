#pragma once

namespace tl {
struct Game;

// Paused is the frame timer switched off: the one-second timer and the
// engines stop with it.
void PauseGame(Game& g);
// The frame timer and the one-second timer run again; the engines start up,
// the enemies' hum only once they have entered.
void ResumeGame(Game& g);

}  // namespace tl
