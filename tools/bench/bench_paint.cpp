// What painting costs: a full play frame at its heaviest, and a title frame,
// into the real back surface with the real sprites and font.
#include <benchmark/benchmark.h>

#include "demo_state.h"
#include "frontend/main_form.h"
#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "media/sdl/ttf_canvas.h"
#include "media/sprite_surface.h"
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

void BM_TitleFrame(benchmark::State& state) {
  RealPainter p;
  for (auto _ : state) {
    tl::DXTimerTimer(p.form.G);
    benchmark::DoNotOptimize(p.surface.Back().Pixels.data());
  }
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
