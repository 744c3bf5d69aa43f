#include "program/replay_step.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "frontend/main_form.h"
#include "play/recording/demo_playback.h"
#include "play/recording/json_text.h"
#include "program/replay_pace.h"
#include "frontend/ui/dialogs.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"
#include "media/machinery/window_fit.h"
#include "media/sdl/window_icon.h"

namespace tl {

namespace {

constexpr const char* RecordedGameCaption = "Tamberlock 1.6c - recorded game";

// A text of the game or the file on one line of standard error.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text;
}

// Tells how the replay ended, on standard output and error and, where
// someone watches, in a box; the program's exit status.
int Report(const DemoResult& r, const std::string& file, double seconds, bool onScreen, MessageBoxes& boxes) {
  const auto complain = [&](const std::string& text, int status) {
    std::fprintf(stderr, "tamberlock: the recorded game %s %s\n", file.c_str(), OneLine(text).c_str());
    if (onScreen) boxes.ShowError("The recorded game " + file + " " + text + ".");
    return status;
  };
  if (r.ErrorBox)  // nobody was there to answer it: the box's text is what stopped the replay
    return complain("stopped at line " + std::to_string(r.ErrorLine) + " on an error box: " + r.Error, 1);
  if (r.Differs) return complain("went another way when played again: it " + r.Error, 1);
  if (!r.Error.empty()) {
    // As the simulator tells a script error, and in words in the box.
    std::fprintf(stderr, "{\"event\":\"script-error\",\"line\":%d,\"text\":%s}\n", r.ErrorLine,
                 JsonString(r.Error).c_str());
    if (onScreen)
      boxes.ShowError("The recorded game " + file + " cannot be played: line " + std::to_string(r.ErrorLine) + ": " +
                      r.Error + ".");
    return 2;
  }
  if (!onScreen)
    std::printf("%llu frames, %.3f seconds, %.1f frames per second\n", static_cast<unsigned long long>(r.Frames),
                seconds, seconds > 0 ? double(r.Frames) / seconds : 0.0);
  if (r.Stopped) return 0;
  if (r.FinalState == DemoResult::End::Different)
    return complain("ended in another state than the one recorded", 1);
  if (r.FinalState == DemoResult::End::Same) std::printf("the final state is the one recorded\n");
  if (r.Checkpoints > 0) std::printf("%llu checkpoints on the way matched\n", static_cast<unsigned long long>(r.Checkpoints));
  // A game cut short (a crash, a kill) ends without its state. Watched, the
  // game was seen; timed, nothing at all may have been checked.
  if (r.FinalState == DemoResult::End::Unknown && !onScreen) {
    if (r.Checkpoints == 0) {
      std::fprintf(stderr, "tamberlock: the recording holds no end state and no checkpoint: nothing was checked\n");
      return 1;
    }
    std::printf("the recording holds no end state: the game is checked as far as its checkpoints go\n");
  }
  return 0;
}

}  // namespace

int PlayRecordedGame(const CommandLine& options, const std::string& programDirectory) {
  const bool onScreen = options.Demo == DemoPace::OnScreen;
  SdlDisplay display;
  // Timed, the game is drawn at its own size, so the figure tells of the game
  // and not of the screen it happens to run on; watched, the window opens as
  // the game's does.
  const std::optional<PixelSize> size = onScreen ? std::nullopt : std::optional<PixelSize>(PictureSize);
  if (!display.Create(RecordedGameCaption, size)) {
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
  // The window's caption tells what the watcher chose.
  ScreenPace pace(onScreen, [&display](const std::string& state) {
    SDL_SetWindowTitle(display.Window(), (std::string(RecordedGameCaption) + (state.empty() ? "" : " (" + state + ")")).c_str());
    display.Repaint();
  });
  const Uint64 start = SDL_GetPerformanceCounter();
  DemoResult result;
  try {
    // Told before the game starts: a box for the watcher, a line for the timer.
    result = demo.Play(file, &pace, [&](const std::string& warning) {
      std::fprintf(stderr, "tamberlock: %s\n", OneLine(warning).c_str());
      if (onScreen) boxes.ShowMessage("The recorded game " + options.DemoFile + ": " + warning + ".");
    });
  } catch (const std::exception& e) {
    result.Error = e.what();
  }
  const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
  return Report(result, options.DemoFile, seconds, onScreen, boxes);
}

}  // namespace tl
