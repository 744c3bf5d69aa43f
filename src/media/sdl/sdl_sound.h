#pragma once
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/machinery/mixer.h"
#include "media/sound_list.h"

namespace tl {

// The sound device and the wave list on SDL's audio device: the game's 13
// recordings played by our own mixer in the device's callback. Without a
// device that opens, every operation does nothing and nothing is shown.
//
// For testing by ear or with sox, TAMBERLOCK_WAV_OUT=path keeps the mixer's
// output (its first two minutes) and writes it to that WAV file on close.
class SdlSoundList : public SoundList {
 public:
  static constexpr std::int32_t OutputRate = 44100;
  static constexpr int CaptureSeconds = 120;

  explicit SdlSoundList(std::string wavOut = WavOutFromEnvironment());
  ~SdlSoundList() override;
  SdlSoundList(const SdlSoundList&) = delete;
  SdlSoundList& operator=(const SdlSoundList&) = delete;

  static std::string WavOutFromEnvironment();

  bool Initialized() const { return mixer_ != nullptr; }
  // Stereo frames kept for the WAV file so far.
  std::size_t CapturedFrames() const { return captured_.load(std::memory_order_acquire); }

  void Play(int item) override;
  void Stop(int item) override;
  void SetFrequency(int item, std::int32_t hz) override;
  void SetPan(int item, std::int32_t pan) override;
  void SetVolume(int item, std::int32_t volume) override;
  void SetLooped(int item, bool looped) override;

 private:
  static void Callback(void* self, Uint8* stream, int length);
  void Close();

  std::unique_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::string wavOut_;
  std::vector<std::int16_t> capture_;  // sized up front: the callback never allocates
  std::atomic<std::size_t> captured_{0};
};

}  // namespace tl
