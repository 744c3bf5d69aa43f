// The mixer on rendered sample buffers, without a sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "media/machinery/mixer.h"

namespace tl {
namespace {

constexpr std::int32_t Rate = 44100;
// Every expected level below is scaled by the mixer's master gain.
constexpr float Master = Mixer::MasterGain;

// A flat recording; it is one-shot unless looped is set.
MixerItem Constant(float value, int length, std::int32_t rate = Rate, bool looped = false) {
  return {std::vector<float>(std::size_t(length), value), rate, looped};
}

// Sample i holds i / length, so the output tells where a voice is in its recording.
MixerItem Ramp(int length, bool looped) {
  MixerItem item{{}, Rate, looped};
  for (int i = 0; i < length; ++i) item.Samples.push_back(float(i) / float(length));
  return item;
}

// Starts at its peak, so a wrap that loses the first sample would show.
MixerItem Wave(double cycles, int length, std::int32_t rate, bool looped) {
  MixerItem item{{}, rate, looped};
  for (int i = 0; i < length; ++i) item.Samples.push_back(float(std::cos(2 * std::numbers::pi * cycles * i / length)));
  return item;
}

// Interleaved stereo: frame f is sample 2f on the left and sample 2f + 1 on the right.
struct Frames {
  std::vector<float> Samples;
  float Left(int f) const { return Samples[std::size_t(2 * f)]; }
  float Right(int f) const { return Samples[std::size_t(2 * f + 1)]; }
  int Count() const { return int(Samples.size() / 2); }
  // The largest jump between neighbouring frames of one channel: a click.
  float LargestStep() const {
    float step = 0;
    for (int f = 1; f < Count(); ++f) step = std::max(step, std::fabs(Left(f) - Left(f - 1)));
    return step;
  }
};

// Renders the given number of frames into a zeroed buffer.
Frames Render(Mixer& m, int frames) {
  Frames out{std::vector<float>(std::size_t(2 * frames))};
  m.Render(out.Samples.data(), frames);
  return out;
}

TEST(Mixer, PanAndVolumeFollowTheDecibelLaw) {
  struct Case {
    std::int32_t Volume, Pan;
    float Left, Right;
  };
  const Case cases[] = {
      {0, 0, 1.0f, 1.0f},
      {-1000, 0, 0.31623f, 0.31623f},  // 10 dB down
      {-2000, 0, 0.1f, 0.1f},
      {0, -10000, 1.0f, 0.0f},  // full left silences the right
      {0, 10000, 0.0f, 1.0f},
      {0, -2000, 1.0f, 0.1f},
      {0, 600, 0.50119f, 1.0f},
      {-600, -600, 0.50119f, 0.25119f},
      {0, -9375, 1.0f, 0.0000205f},  // a thing at the left edge of the field
      {-10000, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    Mixer m(Rate, {Constant(0.5f, 4000)});
    m.SetVolume(0, c.Volume);
    m.SetPan(0, c.Pan);
    m.Play(0);
    const Frames out = Render(m, 100);
    // The expected level is the 0.5 sample times the master gain times the case's gain. The
    // tolerance is relative, with a tiny absolute floor for silent sides.
    const float left = 0.5f * Master * c.Left, right = 0.5f * Master * c.Right;
    EXPECT_NEAR(out.Left(50), left, 1e-8 + left * 1e-4) << "volume " << c.Volume << " pan " << c.Pan;
    EXPECT_NEAR(out.Right(50), right, 1e-8 + right * 1e-4) << "volume " << c.Volume << " pan " << c.Pan;
  }
}

// Zero crossings per second of the rendered frames up to the last sounding one.
struct Heard {
  double Seconds, Pitch;
};
// last is the last nonzero frame, so Seconds is the sounding length. Each cycle crosses zero
// twice, which is why the count is halved.
Heard Listen(const Frames& out) {
  int last = 0, crossings = 0;
  for (int f = 1; f < out.Count(); ++f) {
    if (out.Left(f) != 0) last = f;
    if ((out.Left(f - 1) < 0) != (out.Left(f) < 0)) ++crossings;
  }
  const double seconds = double(last + 1) / Rate;
  return {seconds, crossings / 2.0 / seconds};
}

TEST(Mixer, AFrequencyResamplesTheRecording) {
  // One second of 441 Hz recorded at 22050 Hz.
  struct Case {
    std::int32_t Frequency;
    double Seconds, Pitch;
  };
  // Frequency 0 keeps the recording's own rate; any other value plays the recording as if it were
  // sampled at that rate. At 4900 this gives 22050 / 4900 = 4.5 s at 441 * 4900 / 22050 = 98 Hz.
  const Case cases[] = {{0, 1.0, 441}, {22050, 1.0, 441}, {11025, 2.0, 220.5}, {44100, 0.5, 882}, {4900, 4.5, 98}};
  for (const Case& c : cases) {
    Mixer m(Rate, {Wave(441, 22050, 22050, false)});
    m.SetFrequency(0, c.Frequency);
    m.Play(0);
    const Heard h = Listen(Render(m, 5 * Rate));
    EXPECT_NEAR(h.Seconds, c.Seconds, 0.001) << "at " << c.Frequency << " Hz";
    EXPECT_NEAR(h.Pitch, c.Pitch, c.Pitch * 0.01) << "at " << c.Frequency << " Hz";
  }
}

TEST(Mixer, TwoPlaysOfAnEffectOverlap) {
  Mixer m(Rate, {Constant(0.4f, 1000)});
  m.Play(0);
  m.Play(0);  // two shots in the same frame
  // Two copies sound together and their samples add.
  EXPECT_NEAR(Render(m, 10).Left(5), 2 * 0.4f * Master, 1e-6);
  EXPECT_EQ(m.CopiesPlaying(0), 2);
  // The 1000 samples at the output rate run out within the 1010 frames rendered so far.
  Render(m, 1000);
  EXPECT_EQ(m.CopiesPlaying(0), 0) << "an effect ends by itself";

  m.Play(0);
  Render(m, 600);
  m.Play(0);  // the first is still sounding
  const Frames out = Render(m, 500);
  // The first copy had 400 frames left, so frame 100 still holds both copies and frame 450 holds
  // only the second.
  EXPECT_NEAR(out.Left(100), 2 * 0.4f * Master, 1e-6);
  EXPECT_NEAR(out.Left(450), 0.4f * Master, 1e-6) << "the first has ended";
  // The two copies left idle by the first round serve both of these plays, so no third copy is
  // made.
  EXPECT_EQ(m.CopiesMade(0), 2) << "idle copies are used again";
}

TEST(Mixer, AnEffectSoundsAtMostSixteenTimesAtOnce) {
  Mixer m(Rate, {Constant(0.01f, 5000)});
  for (int i = 0; i < 20; ++i) m.Play(0);
  const Frames out = Render(m, 300);
  EXPECT_EQ(m.CopiesMade(0), Mixer::MaxCopies);
  EXPECT_EQ(m.CopiesPlaying(0), Mixer::MaxCopies);
  // Past MaxCopies, further plays add no voice: the level is MaxCopies times one copy.
  EXPECT_NEAR(out.Left(299), Mixer::MaxCopies * 0.01f * Master, 1e-5);
}

TEST(Mixer, ALoopIsNeverDoubledAndAFrequencyChangeDoesNotRestartIt) {
  Mixer m(Rate, {Ramp(1000, true)});
  m.Play(0);
  m.Play(0);
  Frames out = Render(m, 300);
  // A looped item plays on its main voice, so a second Play in the same frame neither doubles it
  // nor uses a copy.
  EXPECT_NEAR(out.Left(200), 0.2f * Master, 1e-5) << "one voice, from the start";
  EXPECT_TRUE(m.MainPlaying(0));
  EXPECT_EQ(m.CopiesPlaying(0), 0);

  for (int frame = 0; frame < 10; ++frame) {  // the engine as the game drives it, every frame
    m.SetFrequency(0, 22050);
    out = Render(m, 20);
  }
  // After 300 frames at full speed and 9 blocks of 20 at half speed, frame 19 of the last block
  // sits at 300 + 90 + 9.5 = 399.5 samples into the ramp. So calling SetFrequency every frame
  // keeps the position instead of restarting.
  EXPECT_NEAR(out.Left(19), (300 + 180 * 0.5f + 19 * 0.5f) / 1000 * Master, 1e-5) << "it goes on at half speed";

  // 2000 more frames at half speed go past the ramp's end, so the loop must wrap rather than stop.
  const float before = Render(m, 2000).Left(1999);  // past the end: it wraps
  EXPECT_TRUE(m.MainPlaying(0));
  m.Play(0);
  m.SetFrequency(0, 0);
  out = Render(m, 400);
  // Play starts over at the recording's own rate, and frame 399 reads 399 / 1000.
  EXPECT_NEAR(out.Left(399), 0.399f * Master, 1e-5) << "Play starts it over";
  EXPECT_NEAR(out.Left(0), before, 0.01f) << "the old run fades out under the new one";
  EXPECT_LT(out.LargestStep(), 0.01f);
}

// A loop takes new volume and pan while it plays, but a running effect copy keeps the values it
// started with. Only the next copy picks up the stored ones.
TEST(Mixer, ALoopTakesNewValuesAtOnceAndEffectsAtTheirNextPlay) {
  Mixer m(Rate, {Constant(0.5f, 1000, Rate, true), Constant(0.5f, 20000)});
  m.Play(0);
  m.Play(1);
  Render(m, 100);
  m.SetVolume(0, -2000);
  m.SetVolume(1, -2000);
  m.SetPan(0, 10000);
  Frames out = Render(m, 2000);
  // The loop is panned fully right, so the left side holds only the untouched effect.
  EXPECT_NEAR(out.Left(1999), 0.5f * Master, 1e-5) << "the loop is silenced on the left, the effect is not";
  EXPECT_NEAR(out.Right(1999), (0.05f + 0.5f) * Master, 1e-5) << "the loop is 20 dB down at once";
  EXPECT_LT(out.LargestStep(), 0.02f) << "the loop glides to its new level";

  m.Play(1);
  out = Render(m, 10);
  EXPECT_NEAR(out.Right(5), (0.05f + 0.5f + 0.05f) * Master, 1e-5) << "the new copy takes the stored volume";
}

// Stop fades the copies and the loop instead of cutting them off: the step bounds require each
// fade to spread over more than 100 frames.
TEST(Mixer, StopSilencesTheLoopAndEveryCopyWithoutAClick) {
  Mixer m(Rate, {Constant(0.3f, 40000), Constant(0.2f, 1000, Rate, true)});
  m.Play(0);
  m.Play(0);
  m.Play(0);
  m.Play(1);
  Frames out = Render(m, 100);
  EXPECT_NEAR(out.Left(99), (0.9f + 0.2f) * Master, 1e-5);

  m.Stop(0);
  out = Render(m, 1000);
  EXPECT_EQ(m.CopiesPlaying(0), 0);
  EXPECT_NEAR(out.Left(999), 0.2f * Master, 1e-6) << "only the loop is left";
  EXPECT_LT(out.LargestStep(), 0.9f * Master / 100) << "the copies fade out";
  EXPECT_GT(out.Left(0), 1.0f * Master) << "no silence at the very start of the fade";

  m.Stop(1);
  out = Render(m, 1000);
  EXPECT_FALSE(m.MainPlaying(1));
  EXPECT_EQ(out.Left(999), 0.0f);
  EXPECT_LT(out.LargestStep(), 0.2f * Master / 100);

  m.Play(1);
  m.Play(0);
  // Within one frame the last call decides: Play then Stop leaves the copies silent, and Stop then
  // Play leaves the loop running.
  m.Stop(0);  // in the same frame: the stop comes last
  out = Render(m, 10);
  EXPECT_EQ(m.CopiesPlaying(0), 0);
  EXPECT_NEAR(out.Left(5), 0.2f * Master, 1e-6);
  m.Stop(1);
  m.Play(1);  // stop, then play: the loop runs
  Render(m, 10);
  EXPECT_TRUE(m.MainPlaying(1));
}

TEST(Mixer, ChangingLoopedStopsTheItem) {
  Mixer m(Rate, {Constant(0.3f, 1000, Rate, true)});
  m.Play(0);
  Render(m, 10);
  // Setting the value it already has changes nothing, so the loop keeps playing.
  m.SetLooped(0, true);  // no change
  Render(m, 10);
  EXPECT_TRUE(m.MainPlaying(0));

  // A real change of mode stops the item; after that, Play follows the new mode, with copies for
  // effects and the main voice for loops.
  m.SetLooped(0, false);
  Render(m, 10);
  EXPECT_FALSE(m.MainPlaying(0));
  m.Play(0);
  m.Play(0);
  Render(m, 10);
  EXPECT_EQ(m.CopiesPlaying(0), 2) << "now an effect that overlaps itself";
  EXPECT_FALSE(m.MainPlaying(0));

  // Switching back to looped also stops the copies that are still running.
  m.SetLooped(0, true);
  Render(m, 10);
  EXPECT_EQ(m.CopiesPlaying(0), 0);
  m.Play(0);
  Render(m, 3000);
  EXPECT_TRUE(m.MainPlaying(0)) << "looping again";
}

TEST(Mixer, ALoopWrapsWithoutAClick) {
  // Ten whole cycles in the recording: the wrap is as smooth as the rest.
  Mixer m(Rate, {Wave(10, 1000, Rate, true)});
  m.SetFrequency(0, 37000);  // positions between samples, and across the wrap
  m.Play(0);
  const Frames out = Render(m, 5000);
  // steepest is the largest per-frame change of a cosine with 10 cycles per 1000 samples, stepped
  // 37000 / 44100 samples a frame: 2π · 10 / 1000 · 37000 / 44100, times the master gain. The wrap
  // may exceed it by at most 1 %, and the lower bound shows that the wave really plays.
  const float steepest = float(2 * std::numbers::pi * 10 / 1000 * 37000.0 / Rate) * Master;
  EXPECT_LT(out.LargestStep(), steepest * 1.01f);
  EXPECT_GT(out.LargestStep(), steepest * 0.9f);
}

TEST(Mixer, UnknownItemsAndValuesOutOfRangeAreHarmless) {
  Mixer m(Rate, {Constant(0.5f, 4000), MixerItem{}});
  // Ids outside the list are ignored by every call, so none of them sounds.
  for (int item : {-1, 2, 1000}) {
    m.Play(item);
    m.Stop(item);
    m.SetFrequency(item, 22050);
    m.SetPan(item, 0);
    m.SetVolume(item, 0);
    m.SetLooped(item, true);
    EXPECT_FALSE(m.MainPlaying(item));
  }
  // Item 1 has no samples, so Play makes no copy of it.
  m.Play(1);  // an item without a recording stays silent
  // Volume above 0 is held at 0 dB, and pan beyond -10000 is held at full left.
  m.SetVolume(0, 3000);
  m.SetPan(0, -30000);
  m.SetFrequency(0, -44100);
  m.Play(0);
  const Frames out = Render(m, 100);
  EXPECT_EQ(m.CopiesPlaying(1), 0);
  EXPECT_NEAR(out.Left(50), 0.5f * Master, 1e-6) << "volume held at full";
  EXPECT_EQ(out.Right(50), 0.0f) << "pan held at full left";
  m.SetFrequency(0, 2000000000);
  m.Play(0);
  Render(m, 100);
  // Even after the huge frequency, Play still works: after 100 frames both copies count as
  // playing.
  EXPECT_EQ(m.CopiesPlaying(0), 2);
}

TEST(Mixer, SixteenBitOutputIsClippedNotWrapped) {
  Mixer m(Rate, {Constant(1.0f, 4000)});
  // Four full-scale copies exceed the 16-bit range, so the int16 output saturates at 32767.
  for (int i = 0; i < 4; ++i) m.Play(0);
  std::vector<std::int16_t> out(2 * 3000);
  m.Render(out.data(), 3000);  // more than one pass of the mixer's own buffer
  EXPECT_EQ(out[2000], 32767);
  EXPECT_EQ(out[5999], 32767);
}

}  // namespace
}  // namespace tl
