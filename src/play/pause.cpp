#include "play/pause.h"

#include "game/game.h"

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
  if (g.S.EnemiesEntered) {
    g.Sound.SetLooped(WaveStor, true);
    g.Sound.SetVolume(WaveStor, -1000);
    g.Sound.Play(WaveStor);
  }
}

}  // namespace tl
