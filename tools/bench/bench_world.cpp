// The world's share of a play tick at its worst: 401 blocks, ten enemies on
// the move, twelve shots in flight and six power-ups. Every block is forest,
// so no scan of the map stops early. Each iteration puts the moving parts
// back where they started, so every tick measured is the same worst tick.
#include <benchmark/benchmark.h>

#include "game/frame_loop.h"
#include "moving_parts.h"
#include "support/battlefield.h"
#include "support/quiet_doubles.h"

namespace {

using tl::bench::MovingParts;
using tl::test::BuildBattlefield;
using tl::test::QuietRig;

void BM_RestoreOnly(benchmark::State& state) {
  QuietRig r;
  BuildBattlefield(r.Form.S, false);
  const MovingParts start(r.Form.S);
  for (auto _ : state) {
    start.PutBack(r.Form.S);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreOnly);

void BM_WorldUpdateWorstCase(benchmark::State& state) {
  QuietRig r;
  BuildBattlefield(r.Form.S, false);
  const MovingParts start(r.Form.S);
  for (auto _ : state) {
    start.PutBack(r.Form.S);
    tl::WorldUpdate(r.Form.G);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WorldUpdateWorstCase);

// The whole play tick: painting the 401 blocks and everything else, local
// control and the world update.
void BM_PlayTickWorstCase(benchmark::State& state) {
  QuietRig r;
  BuildBattlefield(r.Form.S, false);
  r.Keys.Held.set(std::size_t(tl::IsLeft));
  const MovingParts start(r.Form.S);
  for (auto _ : state) {
    start.PutBack(r.Form.S);
    tl::ReadCommands(r.Form.G);
    tl::PlayTick(r.Form.G);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(r.Display.Draws);
}
BENCHMARK(BM_PlayTickWorstCase);

}  // namespace
