#pragma once
#include "game/game.h"

namespace tl {

// Plays a wave that belongs to a thing on the field: pan and volume first.
inline void PlayAt(Game& g, int wave, std::int32_t pan, std::int32_t volume) {
  g.Sound.SetPan(wave, pan);
  g.Sound.SetVolume(wave, volume);
  g.Sound.Play(wave);
}

// A player tank that enters starts its engine: idling, at full volume.
inline void StartEngine(Game& g) {
  g.Sound.SetFrequency(WaveLiten, 4900);
  g.Sound.Play(WaveLiten);
  g.Sound.SetVolume(WaveLiten, 0);
}

// The enemies' engine hum: looped, quieter than the rest.
inline void PlayEnemyHum(Game& g) {
  g.Sound.SetLooped(WaveStor, true);
  g.Sound.SetVolume(WaveStor, -1000);
  g.Sound.Play(WaveStor);
}

}  // namespace tl
