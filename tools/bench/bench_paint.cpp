// What painting costs: a play frame at its heaviest, painting alone and as a
// whole frame with the world update, and the title and the results screen,
// into the real back surface with the real sprites and font; the title and
// the results also on the window's surface, which paints only what changed.
#include <benchmark/benchmark.h>

#include "demo_state.h"
#include "frontend/main_form.h"
#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "game/results_screen.h"
#include "media/sdl/ttf_canvas.h"
#include "media/machinery/retained_surface.h"
#include "media/machinery/sprite_surface.h"
#include "moving_parts.h"
#include "support/battlefield.h"
#include "support/known_tally.h"
#include "support/doubles.h"

namespace {

template <class Back = tl::SpriteSurface>
struct RealPainter {
  tl::SpriteList sprites;
  tl::TtfCanvas canvas;
  Back surface{sprites, canvas};
  tl::test::RecordingSound sound;
  tl::test::HeldInput keys;
  tl::test::RecordingSession net;
  tl::ManualClock clock;
  tl::test::RecordingBoxes boxes;
  tl::MainForm form{{surface, sound, keys, net, clock, boxes}};

  RealPainter() {
    tl::MakeSprites(sprites);
    canvas.SetTarget(&surface.Back());
    form.FormCreate("./", 1);
    form.DXDrawInitialize();
  }
};

void BM_PaintWorstCasePlayFrame(benchmark::State& state) {
  RealPainter<> p;
  tl::demo::WorstCaseState(p.form.S);
  for (auto _ : state) {
    p.surface.Fill(tl::Black);
    tl::PaintPlayFrame(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_PaintWorstCasePlayFrame)->Unit(benchmark::kMicrosecond);

// A whole frame tick as the frame timer runs it: clearing, painting the 401
// blocks and everything else, the player steering, and the world update with
// ten enemies and twelve shots on the move.
void BM_FullPlayFrameWorstCase(benchmark::State& state) {
  RealPainter<> p;
  tl::test::BuildBattlefield(p.form.S, false);
  p.keys.Held.set(std::size_t(tl::IsLeft));
  const tl::bench::MovingParts start(p.form.S);
  for (auto _ : state) {
    start.PutBack(p.form.S);
    tl::DXTimerTimer(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_FullPlayFrameWorstCase)->Unit(benchmark::kMicrosecond);

template <class Back>
void BM_TitleFrame(benchmark::State& state) {
  RealPainter<Back> p;
  for (auto _ : state) {
    tl::DXTimerTimer(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_TitleFrame<tl::SpriteSurface>)->Unit(benchmark::kMicrosecond);
// Only the waving banner is painted again.
BENCHMARK(BM_TitleFrame<tl::RetainedSurface>)->Unit(benchmark::kMicrosecond);

// A screen that stands still: the tally of a won level.
template <class Back>
void BM_ResultsFrame(benchmark::State& state) {
  RealPainter<Back> p;
  tl::test::KnownTally(p.form.S);
  p.form.S.ShowResults = true;
  for (auto _ : state) {
    tl::DXTimerTimer(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_ResultsFrame<tl::SpriteSurface>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultsFrame<tl::RetainedSurface>)->Unit(benchmark::kMicrosecond);

}  // namespace
