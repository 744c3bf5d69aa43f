/*
 * Pausing stops the one-second timer, the frame timer and the WaveStor and WaveLiten sounds;
 * resuming restarts both timers and WaveLiten.
 */
#include "play/pause.h"

#include "game/game.h"
#include "game/sounds.h"

namespace tl {

void PauseGame(Game& g) {
  g.Timer2.Stop();
  g.EnableFrameTimer(false);
  g.Sound.Stop(WaveStor);
  g.Sound.Stop(WaveLiten);
}

void ResumeGame(Game& g) {
  g.StartTimer2();
  g.EnableFrameTimer(true);
  g.Sound.Play(WaveLiten);
  if (g.S.EnemiesEntered) PlayEnemyHum(g);
}

}  // namespace tl
