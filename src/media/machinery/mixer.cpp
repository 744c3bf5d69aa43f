/*
 * Mixes a fixed list of 8-bit recordings into interleaved stereo for an audio thread while a main
 * thread steers it. The main thread's Play, Stop and Set calls write per-item atomics in Shared,
 * keep their own copy in Requested, and push one-shot plays onto a ring. Render first runs
 * ApplyRequests, which turns those into voice changes, and then sums every playing voice. Each
 * item has one looping main voice and up to MaxCopies one-shot copies. A stopped or displaced
 * voice moves into a shared pool of tails that fades it out over fadeFrames_ frames.
 */
#include "media/machinery/mixer.h"

#include <algorithm>
#include <cmath>

namespace tl {
namespace {

// Bounds for a nonzero frequency; 0 passes through and means the item's own rate (see StepFor).
constexpr std::int32_t MinFrequency = 100, MaxFrequency = 100000;

// Amplitude factor 10^(h/2000): 0 gives 1, -600 gives about 0.501, -2000 gives 0.1.
float DecibelGain(std::int32_t hundredths) {
  if (hundredths <= -10000) return 0;  // the bottom of the scale is silence, not -100 dB
  return float(std::pow(10.0, hundredths / 2000.0));
}

// Snapping within 1e-6 lets the gain reach its target exactly, which is the equality MixVoice
// needs before it can switch to MixSteady.
void Approach(float& value, float target, float rate) {
  value += (target - value) * rate;
  if (std::fabs(target - value) < 1e-6f) value = target;
}

}  // namespace

// Unsigned samples centred on 128: 0 becomes -1, 128 becomes 0, 255 becomes about 0.992.
MixerItem MixerItemFrom(const Recording& recording, bool looped) {
  MixerItem item;
  item.Rate = recording.Rate;
  item.Looped = looped;
  item.Samples.reserve(recording.Samples.size());
  for (std::uint8_t s : recording.Samples) item.Samples.push_back((float(s) - 128.0f) / 128.0f);
  return item;
}

// Only the far side is attenuated: pan 600 keeps the right at g and scales the left by about
// 0.501.
StereoGain GainFor(std::int32_t volume, std::int32_t pan) {
  const float g = DecibelGain(volume);
  return {g * (pan > 0 ? DecibelGain(-pan) : 1.0f), g * (pan < 0 ? DecibelGain(pan) : 1.0f)};
}

// At 44100 Hz fadeFrames_ is lround(220.5) = 221 and smoothing_ is about 0.0075 per frame; an
// output rate below 1 is raised to 1.
Mixer::Mixer(std::int32_t outputRate, std::vector<MixerItem> items)
    : outputRate_(std::max(outputRate, 1)),
      count_(int(items.size())),
      fadeFrames_(std::max(1, int(std::lround(outputRate_ * FadeSeconds)))),
      // Gain changes glide with a 3 ms time constant, so a moving engine does not crackle.
      smoothing_(float(1.0 - std::exp(-1.0 / (outputRate_ * 0.003)))),
      items_(std::move(items)),
      shared_(std::make_unique<Shared[]>(items_.size())),
      requested_(items_.size()),
      voices_(items_.size()) {
  for (int i = 0; i < count_; ++i) requested_[std::size_t(i)].Looped = items_[std::size_t(i)].Looped;
}

Mixer::~Mixer() = default;

// A looped item only bumps its Loop serial with the low bit set (0 becomes 3), and the audio
// thread restarts the main voice when it sees the change. A one-shot play is queued with the
// current Stops count and the current values.
void Mixer::Play(int item) {
  if (!Known(item)) return;
  Requested& r = requested_[std::size_t(item)];
  if (r.Looped) {
    r.Loop = (((r.Loop >> 1) + 1) << 1) | 1;
    shared_[std::size_t(item)].Loop.store(r.Loop, std::memory_order_release);
  } else {
    // A full ring (the audio thread has stalled for hundreds of plays) drops the play.
    plays_.Push({item, r.Stops, r.Frequency, r.Pan, r.Volume});
  }
}

// Stops is bumped before Loop, and the new Loop has the low bit clear (3 becomes 4), so the copies
// and the main voice both fade. Queued plays stamped with the old count are dropped.
void Mixer::Stop(int item) {
  if (!Known(item)) return;
  Requested& r = requested_[std::size_t(item)];
  Shared& s = shared_[std::size_t(item)];
  s.Stops.store(++r.Stops, std::memory_order_release);
  r.Loop = ((r.Loop >> 1) + 1) << 1;
  s.Loop.store(r.Loop, std::memory_order_release);
}

void Mixer::SetFrequency(int item, std::int32_t hz) {
  if (!Known(item)) return;
  if (hz != 0) hz = std::clamp(hz, MinFrequency, MaxFrequency);
  requested_[std::size_t(item)].Frequency = hz;
  shared_[std::size_t(item)].Frequency.store(hz, std::memory_order_release);
}

void Mixer::SetPan(int item, std::int32_t pan) {
  if (!Known(item)) return;
  pan = std::clamp(pan, -10000, 10000);
  requested_[std::size_t(item)].Pan = pan;
  shared_[std::size_t(item)].Pan.store(pan, std::memory_order_release);
}

void Mixer::SetVolume(int item, std::int32_t volume) {
  if (!Known(item)) return;
  volume = std::clamp(volume, -10000, 0);
  requested_[std::size_t(item)].Volume = volume;
  shared_[std::size_t(item)].Volume.store(volume, std::memory_order_release);
}

// Stopping first means no voice started under the old mode keeps sounding.
void Mixer::SetLooped(int item, bool looped) {
  if (!Known(item) || requested_[std::size_t(item)].Looped == looped) return;
  Stop(item);
  requested_[std::size_t(item)].Looped = looped;
}

// For example, with hz 0, an item recorded at 22050 Hz steps 0.5 per frame at 44100 Hz output.
double Mixer::StepFor(int item, std::int32_t hz) const {
  return double(hz == 0 ? items_[std::size_t(item)].Rate : hz) / double(outputRate_);
}

// An empty recording leaves the voice idle, so Data is never read. Gain starts at its target, so a
// new voice does not glide in. Started records the voice's age for picking the oldest copy.
void Mixer::Start(Voice& v, int item, bool looped, std::int32_t hz, std::int32_t pan, std::int32_t volume) {
  const MixerItem& it = items_[std::size_t(item)];
  v.Playing = !it.Samples.empty();
  v.Data = it.Samples.data();
  v.Length = it.Samples.size();
  v.Looped = looped;
  v.Position = 0;
  v.Step = StepFor(item, hz);
  v.Gain = v.Target = GainFor(volume, pan);
  v.Started = ++started_;
  v.FadeLeft = 0;
}

// Goes to the first idle tail, or, with every tail busy, to the one with the fewest fade frames
// left, which is cut short.
void Mixer::Fade(Voice& v) {
  if (!v.Playing) return;
  Voice* tail = &tails_[0];
  for (Voice& t : tails_) {
    if (!t.Playing) {
      tail = &t;
      break;
    }
    if (t.FadeLeft < tail->FadeLeft) tail = &t;
  }
  *tail = v;
  tail->FadeLeft = fadeFrames_;
  v.Playing = false;
}

void Mixer::ApplyRequests() {
  // The plays are taken before the stop counters are read: a play then always
  // carries a count no newer than the one read, so a stop that came after it wins.
  std::size_t pending = 0;
  while (pending < pending_.size() && plays_.Pop(pending_[pending])) ++pending;

  for (int item = 0; item < count_; ++item) {
    Shared& s = shared_[std::size_t(item)];
    Voices& vs = voices_[std::size_t(item)];
    const std::uint32_t stops = s.Stops.load(std::memory_order_acquire);
    if (stops != vs.Stops) {
      for (Voice& c : vs.Copies) Fade(c);
      vs.Stops = stops;
    }
    const std::uint32_t loop = s.Loop.load(std::memory_order_acquire);
    const std::int32_t hz = s.Frequency.load(std::memory_order_acquire);
    const std::int32_t pan = s.Pan.load(std::memory_order_acquire);
    const std::int32_t volume = s.Volume.load(std::memory_order_acquire);
    // A new serial always fades the main voice and restarts it only if the low bit is set.
    // Otherwise a sounding main voice takes the current frequency, pan and volume.
    if (loop != vs.Loop) {
      Fade(vs.Main);
      if (loop & 1) Start(vs.Main, item, true, hz, pan, volume);
      vs.Loop = loop;
    } else if (vs.Main.Playing) {
      vs.Main.Step = StepFor(item, hz);
      vs.Main.Target = GainFor(volume, pan);
    }
  }

  for (std::size_t i = 0; i < pending; ++i) {
    const PlayEvent& e = pending_[i];
    Voices& vs = voices_[std::size_t(e.Item)];
    if (e.Stops != vs.Stops) continue;  // stopped again after this play
    Voice* copy = nullptr;
    // Slot order: the first idle made copy, then a new copy while fewer than MaxCopies exist, then
    // the oldest.
    for (int c = 0; c < vs.Made && !copy; ++c) {
      if (!vs.Copies[std::size_t(c)].Playing) copy = &vs.Copies[std::size_t(c)];
    }
    if (!copy && vs.Made < MaxCopies) copy = &vs.Copies[std::size_t(vs.Made++)];
    if (!copy) {
      copy = &vs.Copies[0];
      for (Voice& c : vs.Copies) {
        // Age is an unsigned difference from started_, which stays right when the counter wraps.
        if (started_ - c.Started > started_ - copy->Started) copy = &c;
      }
      Fade(*copy);
    }
    Start(*copy, e.Item, false, e.Frequency, e.Pan, e.Volume);
  }
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
  for (int f = 0; f < frames; ++f) {
    // Most of the time a voice neither fades nor glides: the rest of the
    // buffer then goes through the plain loop.
    if (v.FadeLeft == 0 && v.Gain.Left == v.Target.Left && v.Gain.Right == v.Target.Right) {
      MixSteady(v, out + 2 * f, frames - f);
      return;
    }
    const std::size_t i = std::size_t(v.Position);
    const float frac = float(v.Position - double(i));
    const float a = v.Data[i];
    // Position 3.25 mixes three quarters of sample 3 with a quarter of sample 4. Past the end, a
    // looped voice reads sample 0 and a one-shot voice reads silence.
    const float b = i + 1 < v.Length ? v.Data[i + 1] : (v.Looped ? v.Data[0] : 0.0f);
    float s = a + (b - a) * frac;
    // The fade ramps linearly down to 1/fadeFrames_ of the level, and the voice stops when the
    // count reaches zero.
    if (v.FadeLeft > 0) s *= float(v.FadeLeft) / float(fadeFrames_);
    out[2 * f] += s * v.Gain.Left;
    out[2 * f + 1] += s * v.Gain.Right;
    Approach(v.Gain.Left, v.Target.Left, smoothing_);
    Approach(v.Gain.Right, v.Target.Right, smoothing_);
    if (v.FadeLeft > 0 && --v.FadeLeft == 0) {
      v.Playing = false;
      return;
    }
    if (!Advance(v)) return;
  }
}

void Mixer::MixSteady(Voice& v, float* out, int frames) {
  const float left = v.Gain.Left, right = v.Gain.Right;
  for (int f = 0; f < frames; ++f) {
    const std::size_t i = std::size_t(v.Position);
    const float frac = float(v.Position - double(i));
    const float a = v.Data[i];
    const float b = i + 1 < v.Length ? v.Data[i + 1] : (v.Looped ? v.Data[0] : 0.0f);
    const float s = a + (b - a) * frac;
    out[2 * f] += s * left;
    out[2 * f + 1] += s * right;
    if (!Advance(v)) return;
  }
}

bool Mixer::Advance(Voice& v) {
  v.Position += v.Step;
  if (v.Position < double(v.Length)) return true;
  if (!v.Looped) {
    v.Playing = false;
    return false;
  }
  // fmod keeps a looped voice in range even when Step exceeds the whole recording.
  v.Position = std::fmod(v.Position, double(v.Length));
  return true;
}

// Requests take effect only at buffer boundaries. The float sum is scaled by MasterGain but not
// clipped.
void Mixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  ApplyRequests();
  std::fill(out, out + 2 * std::size_t(frames), 0.0f);
  for (Voices& vs : voices_) {
    if (vs.Main.Playing) MixVoice(vs.Main, out, frames);
    for (int c = 0; c < vs.Made; ++c) {
      if (vs.Copies[std::size_t(c)].Playing) MixVoice(vs.Copies[std::size_t(c)], out, frames);
    }
  }
  for (Voice& t : tails_) {
    if (t.Playing) MixVoice(t, out, frames);
  }
  for (std::size_t i = 0; i < 2 * std::size_t(frames); ++i) out[i] *= MasterGain;
}

void Mixer::Render(std::int16_t* out, int frames) {
  // scratch_ holds 512 stereo frames, so longer requests are rendered in chunks of that size.
  const int chunk = int(scratch_.size() / 2);
  while (frames > 0) {
    const int n = std::min(frames, chunk);
    Render(scratch_.data(), n);
    // Each sample is clipped to ±1 and scaled by 32767, so 0.5 gives 16383.5, which is stored as
    // 16384.
    for (std::size_t i = 0; i < 2 * std::size_t(n); ++i) {
      // Rounded half away from zero, without a call per sample.
      const float x = std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f;
      *out++ = std::int16_t(x + (x < 0 ? -0.5f : 0.5f));
    }
    frames -= n;
  }
}

bool Mixer::MainPlaying(int item) const { return Known(item) && voices_[std::size_t(item)].Main.Playing; }

int Mixer::CopiesPlaying(int item) const {
  if (!Known(item)) return 0;
  const Voices& vs = voices_[std::size_t(item)];
  return int(std::count_if(vs.Copies.begin(), vs.Copies.end(), [](const Voice& v) { return v.Playing; }));
}

int Mixer::CopiesMade(int item) const { return Known(item) ? voices_[std::size_t(item)].Made : 0; }

}  // namespace tl
