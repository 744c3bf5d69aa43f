#pragma once
#include <cstdint>

namespace tl {

// The 13 recordings of the wave list, addressed by index.
enum WaveIndex : int {
  WaveLiten = 0, WaveStor = 1, WaveSkott = 2, WaveExplosion = 3, WaveRicochet = 4, WaveHard = 5,
  WaveLitensprangs = 6, WaveFanfar = 7, WaveSweepDown = 8, WaveIamdead = 9, WaveDenvilljagha = 10,
  WaveThankyou = 11, WaveWatchhouse = 12,
};
constexpr int WaveCount = 13;

// What the game does with its sounds: play, stop, and frequency (0 = the
// recording's own rate), pan (-10000..10000) and volume (hundredths of a
// decibel of attenuation, 0 = full) of an item.
class SoundList {
 public:
  virtual ~SoundList() = default;
  virtual void Play(int item) = 0;
  virtual void Stop(int item) = 0;
  virtual void SetFrequency(int item, std::int32_t hz) = 0;
  virtual void SetPan(int item, std::int32_t pan) = 0;
  virtual void SetVolume(int item, std::int32_t volume) = 0;
  virtual void SetLooped(int item, bool looped) = 0;
};

// No sound device: every operation does nothing.
class SilentSoundList : public SoundList {
 public:
  void Play(int) override {}
  void Stop(int) override {}
  void SetFrequency(int, std::int32_t) override {}
  void SetPan(int, std::int32_t) override {}
  void SetVolume(int, std::int32_t) override {}
  void SetLooped(int, bool) override {}
};

}  // namespace tl
