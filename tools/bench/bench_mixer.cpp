// What mixing costs: one audio callback's worth of frames for a busy moment
// of play, with the real recordings.
#include <benchmark/benchmark.h>

#include <vector>

#include "media/machinery/mixer.h"
#include "media/content/wave_list.h"

namespace {

void BM_MixBusyCallback(benchmark::State& state) {
  tl::Mixer mixer(44100, tl::LoadWaveList());
  std::vector<std::int16_t> out(2 * 512);
  const auto busy = [&] {
    mixer.SetFrequency(tl::WaveLiten, 22000);
    mixer.Play(tl::WaveLiten);
    mixer.Play(tl::WaveStor);
    for (int shot = 0; shot < 12; ++shot) {
      mixer.SetPan(tl::WaveSkott, shot * 1500 - 9000);
      mixer.Play(tl::WaveSkott);
    }
    for (int blast = 0; blast < 4; ++blast) mixer.Play(tl::WaveExplosion);
    mixer.Play(tl::WaveIamdead);
    mixer.Play(tl::WaveFanfar);
  };
  busy();
  int callbacks = 0;
  for (auto _ : state) {
    if (++callbacks % 16 == 0) busy();  // effects keep starting, as they do in play
    mixer.SetFrequency(tl::WaveLiten, callbacks % 2 ? 22000 : 19000);
    mixer.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixBusyCallback);

}  // namespace

