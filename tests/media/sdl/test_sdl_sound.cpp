// The wave list on SDL's audio device: silent without one, and the test
// recording of the mixer's output.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/sdl/sdl_sound.h"

namespace tl {
namespace {

// Sets SDL_AUDIODRIVER for the object's lifetime; the destructor puts back the earlier value, or
// unsets the variable when there was none.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

// Calls every setter, then Play and Stop, for each index from -1 through WaveCount inclusive, so
// both ends of that span are tried as well. Only WaveStor is looped.
void EveryOperation(SoundList& sound) {
  for (int item = -1; item <= WaveCount; ++item) {
    sound.SetFrequency(item, 22000);
    sound.SetPan(item, -10000);
    sound.SetVolume(item, -1000);
    sound.SetLooped(item, item == WaveStor);
    sound.Play(item);
    sound.Stop(item);
  }
}

TEST(SdlSound, WithoutADeviceEveryOperationDoesNothing) {
  AudioDriver none("no-such-driver");
  SdlSoundList sound("");
  EXPECT_FALSE(sound.Initialized());
  EveryOperation(sound);
}

TEST(SdlSound, WritesTheMixersOutputToAWavFileWhenAsked) {
  AudioDriver dummy("dummy");
  const std::string path = ::testing::TempDir() + "tamberlock_sound_test.wav";
  // Removes any file left by an earlier run, so the checks below read only this run's output.
  std::remove(path.c_str());
  {
    SdlSoundList sound(path);
    ASSERT_TRUE(sound.Initialized());
    sound.SetPan(WaveSkott, -10000);  // all on the left
    sound.Play(WaveSkott);
    // Polls every 10 ms, for up to 20 seconds, until 22050 frames have been captured.
    for (int waited = 0; sound.CapturedFrames() < 22050 && waited < 20000; waited += 10) SDL_Delay(10);
    ASSERT_GE(sound.CapturedFrames(), 22050u) << "the device's callback runs";
    EveryOperation(sound);
  }
  // The file is read only after the sound list's block has ended.
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 44 header bytes, plus 22050 frames of 4 bytes each (two 16-bit channels).
  ASSERT_GT(b.size(), 44u + 22050u * 4);
  // Reads a little-endian 16-bit value at a byte offset.
  const auto u16 = [&](std::size_t at) { return unsigned(b[at] | b[at + 1] << 8); };
  // In the standard 44-byte WAV header, offset 22 holds the channel count and offset 34 the bits
  // per sample.
  EXPECT_EQ(u16(22), 2u) << "stereo";
  EXPECT_EQ(u16(34), 16u) << "16-bit";
  long left = 0, right = 0;
  for (std::size_t at = 44; at + 4 <= b.size(); at += 4) {
    // short() turns the unsigned value back into a signed sample before taking its magnitude.
    left += std::labs(short(u16(at)));
    right += std::labs(short(u16(at + 2)));
  }
  EXPECT_GT(left, 0) << "the shot is heard";
  EXPECT_EQ(right, 0) << "and only on the left";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace tl
