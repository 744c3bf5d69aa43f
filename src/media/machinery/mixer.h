#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/machinery/spsc_ring.h"
#include "media/machinery/wav.h"

namespace tl {

// One item of the wave list as the mixer holds it.
struct MixerItem {
  std::vector<float> Samples;  // -1 .. 1
  std::int32_t Rate = 22050;
  bool Looped = false;
};
MixerItem MixerItemFrom(const Recording& recording, bool looped);

// Stereo gains of the decibel law: volume in hundredths of a decibel (0 full,
// -10000 silent); a negative pan attenuates the right channel by as much, a
// positive one the left.
struct StereoGain {
  float Left = 1, Right = 1;
};
StereoGain GainFor(std::int32_t volume, std::int32_t pan);

// Plays the wave list. The main thread calls the item operations, the audio
// thread calls Render. They share only atomics and a ring of one-shot plays,
// so neither side ever waits for the other and Render never allocates.
//
// A looping item sounds on its main voice: Play restarts it, it is never
// doubled, and frequency, pan and volume reach it at once. A one-shot Play
// takes the first idle copy of the item (or makes one, up to MaxCopies; past
// that the oldest copy starts over), with the item's values at that moment.
class Mixer {
 public:
  static constexpr int MaxCopies = 16;
  // Headroom for engines, shots and explosions sounding together.
  static constexpr float MasterGain = 0.5f;
  // A stopped voice fades out over 5 ms instead of being cut (no click).
  static constexpr double FadeSeconds = 0.005;

  Mixer(std::int32_t outputRate, std::vector<MixerItem> items);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Main thread. Unknown items are ignored; values are held to the ranges the
  // sound device knows (frequency 100..100000 or 0, pan -10000..10000, volume
  // -10000..0).
  void Play(int item);
  void Stop(int item);
  void SetFrequency(int item, std::int32_t hz);
  void SetPan(int item, std::int32_t pan);
  void SetVolume(int item, std::int32_t volume);
  void SetLooped(int item, bool looped);

  // Audio thread: fills `frames` interleaved stereo frames.
  void Render(float* out, int frames);
  void Render(std::int16_t* out, int frames);

  // Audio thread (or a test between renders): what is sounding.
  std::int32_t OutputRate() const { return outputRate_; }
  bool MainPlaying(int item) const;
  int CopiesPlaying(int item) const;
  int CopiesMade(int item) const;

 private:
  struct Voice {
    const float* Data = nullptr;
    std::size_t Length = 0;
    bool Playing = false;
    bool Looped = false;
    double Position = 0;
    double Step = 1;
    StereoGain Gain, Target;
    std::uint32_t Started = 0;
    int FadeLeft = 0;
  };
  // Written by the main thread, read by the audio thread.
  struct Shared {
    std::atomic<std::int32_t> Frequency{0}, Pan{0}, Volume{0};
    std::atomic<std::uint32_t> Stops{0};
    std::atomic<std::uint32_t> Loop{0};  // serial << 1 | (main voice playing)
  };
  // The main thread's own copy of what it has asked for.
  struct Requested {
    bool Looped = false;
    std::int32_t Frequency = 0, Pan = 0, Volume = 0;
    std::uint32_t Stops = 0, Loop = 0;
  };
  // The audio thread's voices of one item.
  struct Voices {
    Voice Main;
    std::array<Voice, MaxCopies> Copies;
    int Made = 0;
    std::uint32_t Stops = 0, Loop = 0;
  };
  struct PlayEvent {
    int Item = 0;
    std::uint32_t Stops = 0;
    std::int32_t Frequency = 0, Pan = 0, Volume = 0;
  };
  static constexpr std::size_t QueueSize = 256;
  static constexpr int Tails = 32;

  bool Known(int item) const { return item >= 0 && item < count_; }
  void ApplyRequests();
  void Start(Voice& v, int item, bool looped, std::int32_t hz, std::int32_t pan, std::int32_t volume);
  void Fade(Voice& v);
  double StepFor(int item, std::int32_t hz) const;
  void MixVoice(Voice& v, float* out, int frames);
  void MixSteady(Voice& v, float* out, int frames);
  // Steps on to the next sample; false when a one-shot voice has ended.
  static bool Advance(Voice& v);

  const std::int32_t outputRate_;
  const int count_;
  const int fadeFrames_;
  const float smoothing_;
  std::vector<MixerItem> items_;
  std::unique_ptr<Shared[]> shared_;
  std::vector<Requested> requested_;
  std::vector<Voices> voices_;
  std::array<Voice, Tails> tails_;
  SpscRing<PlayEvent, QueueSize> plays_;
  std::array<PlayEvent, QueueSize> pending_;
  std::array<float, 1024> scratch_{};
  std::uint32_t started_ = 0;
};

}  // namespace tl
