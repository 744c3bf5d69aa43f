// The 13 recordings held in the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "media/machinery/wav.h"
#include "media/content/wave_list.h"

namespace tl {
namespace {

// One row per recording: the item, its stored name, whether it loops, its sample rate and its
// length in seconds.
struct Expected {
  int Item;
  std::string Name;
  bool Looped;
  std::int32_t Rate;
  double Seconds;
};
const Expected Recordings[] = {
    {WaveLiten, "Liten", true, 22050, 8.78},
    {WaveStor, "Stor", true, 22050, 3.00},
    {WaveSkott, "Skott", false, 22050, 0.43},
    {WaveExplosion, "Explosion", false, 44100, 1.33},
    {WaveRicochet, "Ricochet", false, 44100, 0.32},
    {WaveHard, "H\xC3\xA5rd", false, 44100, 0.30},
    {WaveLitensprangs, "Litenspr\xC3\xA4ngs", false, 44100, 1.33},
    {WaveFanfar, "Fanfar", false, 44100, 0.64},
    {WaveSweepDown, "SweepDown", false, 6741, 0.61},
    {WaveIamdead, "Iamdead", false, 11025, 1.65},
    {WaveDenvilljagha, "denvilljagha", false, 11025, 1.15},
    {WaveThankyou, "thankyou", false, 11025, 2.00},
    {WaveWatchhouse, "watchhouse", false, 11025, 2.15},
};

TEST(WaveList, HoldsThirteenMono8BitRecordingsOfTheirRatesAndLengths) {
  ASSERT_EQ(std::size(Recordings), std::size_t(WaveCount));
  for (const Expected& e : Recordings) {
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(WaveListEntries[std::size_t(e.Item)].Name, e.Name);
    EXPECT_EQ(WaveListEntries[std::size_t(e.Item)].Looped, e.Looped);
    const auto bytes = EmbeddedWave(e.Item);
    const auto r = ParseWav(bytes.data(), bytes.size());  // only mono 8-bit PCM is read
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Rate, e.Rate);
    // Length is samples divided by rate: 8.78 s at 22050 Hz is about 193,600 samples. The 0.002 s
    // slack allows for rounding.
    EXPECT_NEAR(double(r->Samples.size()) / r->Rate, e.Seconds, 0.002);
  }
  // The index one past the last item yields no bytes.
  EXPECT_TRUE(EmbeddedWave(WaveCount).empty());
}

// Unsigned 8-bit samples sit at 128 for silence, so this is 0 at 128 and 128 at sample 0.
int Level(std::uint8_t s) { return std::abs(int(s) - 128); }

TEST(WaveList, EnginesLoopSeamlesslyAndEffectsStartAndEndInSilence) {
  for (const Expected& e : Recordings) {
    SCOPED_TRACE(e.Name);
    const auto bytes = EmbeddedWave(e.Item);
    const auto r = ParseWav(bytes.data(), bytes.size());
    ASSERT_TRUE(r);
    const auto& s = r->Samples;
    int steepest = 0;
    // steepest is the largest jump between neighbouring samples. A looped sound's end-to-start
    // jump may be at most half of it.
    for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(int(s[i]) - int(s[i - 1])));
    if (e.Looped) {
      EXPECT_LE(std::abs(int(s.front()) - int(s.back())), steepest / 2) << "the wrap is no bigger than a normal step";
    } else {
      // Sounds that do not loop must start and end within 2 of silence.
      EXPECT_LE(Level(s.front()), 2);
      EXPECT_LE(Level(s.back()), 2);
    }
    // The loudest sample must lie between 41 and 127 from silence. A sample at 0 would reach 128.
    const int loudest = Level(*std::max_element(s.begin(), s.end(), [](auto a, auto b) { return Level(a) < Level(b); }));
    EXPECT_GT(loudest, 40) << "audible";
    EXPECT_LT(loudest, 128) << "not clipped";
  }
}

TEST(WaveList, LoadsEveryItemForTheMixer) {
  const auto items = LoadWaveList();
  ASSERT_EQ(items.size(), std::size_t(WaveCount));
  for (int i = 0; i < WaveCount; ++i) {
    EXPECT_FALSE(items[std::size_t(i)].Samples.empty()) << i;
    // Only the two engine sounds loop once loaded, and SweepDown keeps its rate of 6741.
    EXPECT_EQ(items[std::size_t(i)].Looped, i == WaveLiten || i == WaveStor) << i;
  }
  EXPECT_EQ(items[WaveSweepDown].Rate, 6741);
}

}  // namespace
}  // namespace tl
