// What the computer partner costs a tick: its reading of the field, the ways
// it finds, its goals, its aim and its look-out for shots, on the benchmark's
// worst-case world with the partner's tank on it beside the first player's.
// The partner only reads the state, so every reading measured is the same.
#include <benchmark/benchmark.h>

#include "game/tank_kinds.h"
#include "play/partner/partner.h"
#include "play/two_player.h"
#include "support/battlefield.h"
#include "support/quiet_doubles.h"

namespace {

using tl::test::BuildBattlefield;
using tl::test::QuietRig;

void PartnerOnTheField(tl::GameState& s) {
  tl::TTank& t = s.Tanks[1];
  t.Kind = tl::KindSmall;
  t.X = 100;
  t.Y = 420;
  t.Width = t.Height = 40;
  tl::PutStartingValues(t, tl::KindSmall);
  t.Dir = tl::DirUp;
  t.Alive = true;
  s.Other().Lives = 3;
}

void BM_PartnerWorstCase(benchmark::State& state) {
  QuietRig r;
  tl::StartPartnerHere(r.Form.G);
  BuildBattlefield(r.Form.S, state.range(0) != 0);
  PartnerOnTheField(r.Form.S);
  tl::Partner partner(r.Form.S, 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(partner.Poll());
}
// 0: every block forest, as the world update's worst case; 1: walls among the trees.
BENCHMARK(BM_PartnerWorstCase)->Arg(0)->Arg(1);

}  // namespace
