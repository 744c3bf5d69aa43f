#include "program/replay_step.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "frontend/main_form.h"
#include "play/recording/demo_playback.h"
#include "play/recording/json_text.h"
#include "frontend/ui/dialogs.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"
#include "media/sdl/window_icon.h"

namespace tl {

namespace {

// Shows each tick at its moment in the recording, or as soon as it can. The
// player's keys do nothing; Escape or closing the window stops.
class Pace : public ScriptPace {
 public:
  explicit Pace(bool onScreen) : onScreen_(onScreen) {}

  bool BeforeTick(std::uint32_t now) override {
    if (!started_) {
      started_ = true;
      realStart_ = SDL_GetTicks();
      recordedStart_ = now;
    }
    const std::uint32_t due = realStart_ + (now - recordedStart_);
    SDL_Event e;
    while (!stop_) {
      const auto wait = static_cast<std::int32_t>(due - SDL_GetTicks());
      if (!onScreen_ || wait <= 0) break;
      if (SDL_WaitEventTimeout(&e, wait)) Take(e);
    }
    while (!stop_ && SDL_PollEvent(&e)) Take(e);
    return !stop_;
  }
  void AfterTick(bool) override {}

 private:
  void Take(const SDL_Event& e) {
    if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) stop_ = true;
  }

  bool onScreen_;
  bool started_ = false, stop_ = false;
  std::uint32_t realStart_ = 0, recordedStart_ = 0;
};

}  // namespace

int PlayRecordedGame(const CommandLine& options, const std::string& programDirectory) {
  const bool onScreen = options.Demo == DemoPace::OnScreen;
  SdlDisplay display;
  if (!display.Create("Tamberlock 1.6c - recorded game")) {
    std::fprintf(stderr, "tamberlock: %s\n", SDL_GetError());
    return 1;
  }
  SetWindowIcon(display.Window());
  ui::ClassicBoxes boxes(ui::Owner{display.Window(), [&display] { display.Repaint(); }});
  const auto fail = [&](const std::string& text, int status) {
    std::fprintf(stderr, "tamberlock: %s\n", text.c_str());
    if (onScreen) boxes.ShowError(text);
    return status;
  };
  std::ifstream file(options.DemoFile, std::ios::binary);
  if (!file) return fail("cannot read the recorded game " + options.DemoFile, 1);

  SpriteList sprites;
  MakeSprites(sprites);
  sprites.BuildColourTable();
  TtfCanvas canvas;
  SpriteSurface surface(sprites, canvas, [&](const Picture& p, const TileMask& changed) { display.Present(p, changed); });
  canvas.SetTarget(&surface.Back());
  // Played as fast as it goes, the game is not heard.
  SilentSoundList silence;
  std::optional<SdlSoundList> sound;
  if (onScreen) sound.emplace();
  display.SetPalette(sprites.ColourTable);
  display.Show();
  if (!display.Initialize()) return fail(std::string("the display cannot be used: ") + SDL_GetError(), 1);

  const std::string programDir = WithTrailingSeparator(programDirectory);
  // The program's own main window, so the title looks as the program's does.
  const auto mainWindow = [](const Platform& platform) {
    auto form = std::make_unique<MainForm>(platform);
    NoStore none;
    form->HighScores.Read(none);
    return form;
  };
  DemoPlayback demo(surface, sound ? static_cast<SoundList&>(*sound) : silence, onScreen ? &boxes : nullptr, programDir,
                    options.LevelsDir.value_or(programDir + "levels/"), mainWindow);
  Pace pace(onScreen);
  const Uint64 start = SDL_GetPerformanceCounter();
  DemoResult result;
  try {
    result = demo.Play(file, &pace);
  } catch (const std::exception& e) {
    result.Error = e.what();
  }
  const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
  if (result.ErrorBox) {
    // Nobody was there to answer it: the box's text is what stopped the replay.
    std::fprintf(stderr, "tamberlock: the replay stopped at line %d on an error box: %s\n", result.ErrorLine,
                 result.Error.c_str());
    return 1;
  }
  if (!result.Error.empty()) {
    // As the simulator tells a script error, and in words in the box.
    std::fprintf(stderr, "{\"event\":\"script-error\",\"line\":%d,\"text\":%s}\n", result.ErrorLine,
                 JsonString(result.Error).c_str());
    const std::string text = "The recorded game " + options.DemoFile + " cannot be played: line " +
                             std::to_string(result.ErrorLine) + ": " + result.Error + ".";
    if (onScreen) boxes.ShowError(text);
    return 2;
  }
  if (!onScreen)
    std::printf("%llu frames, %.3f seconds, %.1f frames per second\n",
                static_cast<unsigned long long>(result.Frames), seconds,
                seconds > 0 ? double(result.Frames) / seconds : 0.0);
  if (result.FinalState == DemoResult::End::Same) std::printf("the final state is the one recorded\n");
  if (result.FinalState == DemoResult::End::Different) {
    std::fprintf(stderr, "tamberlock: the game ended in another state than the one recorded\n");
    return 1;
  }
  return 0;
}

}  // namespace tl
