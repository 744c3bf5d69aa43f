// What painting costs: a play frame at its heaviest, painting alone and as a
// whole frame with the world update, and a title frame, into the real back
// surface with the real sprites and font.
#include <benchmark/benchmark.h>

#include "demo_state.h"
#include "frontend/main_form.h"
#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "media/sdl/ttf_canvas.h"
#include "media/machinery/sprite_surface.h"
#include "moving_parts.h"
#include "support/battlefield.h"
#include "support/doubles.h"

namespace {

struct RealPainter {
  tl::SpriteList sprites;
  tl::TtfCanvas canvas;
  tl::SpriteSurface surface{sprites, canvas};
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
  RealPainter p;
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
  RealPainter p;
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

void BM_TitleFrame(benchmark::State& state) {
  RealPainter p;
  for (auto _ : state) {
    tl::DXTimerTimer(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
