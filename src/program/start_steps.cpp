/*
 * Turns the command line into options or an early exit status, resolves --levels against the
 * working directory, opens this run's recording unless editing, starts SDL and finds the game
 * files' folder. Each step prints its own reason on standard error and returns a plain success
 * value, leaving it to the caller to stop the program.
 */
#include "program/start_steps.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "frontend/startup/game_files.h"
#include "frontend/startup/level_packs.h"
#include "levels/level_files.h"
#include "play/recording/program_recording.h"

namespace tl {

CommandLineRead ReadCommandLine(int argc, char** argv) {
  // argv + 1 skips the program's name; only the arguments after it are parsed.
  const CommandLineResult line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.Error.empty()) {
    std::fprintf(stderr, "tamberlock: %s\n", line.Error.c_str());
    // A line that cannot be parsed answers with status 2, before help or version is looked at.
    return {line.Options, 2};
  }
  if (line.Options.Help) {
    std::fputs(UsageText().c_str(), stdout);
    return {line.Options, 0};
  }
  if (line.Options.Version) {
    std::printf("%s\n", ProgramVersionText);
    return {line.Options, 0};
  }
  return {line.Options, std::nullopt};
}

bool FindLevelsFolder(CommandLine& options) {
  if (!options.LevelsDir) return true;
  std::error_code ec;
  // On failure current_path(ec) yields an empty path, so the choice is then made against an empty
  // working directory.
  const LevelsFolder levels =
      ChooseLevelsFolder(*options.LevelsDir, std::filesystem::current_path(ec).string(), IsFolder, LevelFileExists);
  if (!levels.Error.empty()) {
    std::fprintf(stderr, "tamberlock: %s\n", levels.Error.c_str());
    return false;
  }
  options.LevelsDir = levels.Dir;
  return true;
}

bool OpenThisRunsRecording(const CommandLine& options, RecordingFiles& recording) {
  if (options.Edit) return true;
  // Environment variables are read through std::getenv; games cut short are only reported, and
  // only a non-empty Error stops the start.
  const RecordingOpened opened = OpenRecording(recording, RecordingWishesOf(options), std::getenv);
  for (const std::string& path : opened.Crashed)
    std::fprintf(stderr, "tamberlock: a game cut short (the program ended without closing it) is kept as %s\n",
                 path.c_str());
  for (const std::string& text : {opened.Error, opened.Warning})
    if (!text.empty()) std::fprintf(stderr, "tamberlock: %s\n", text.c_str());
  return opened.Error.empty();
}

bool StartSdl() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Tamberlock");
  // The desktop matches the window to the installed desktop entry and icon by this name.
  setenv("SDL_VIDEO_X11_WMCLASS", ProgramId, 0);
  // A game controller's A is the bottom face button whatever is printed on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    SDL_Log("Tamberlock cannot start: %s", SDL_GetError());
    return false;
  }
  // Without joystick support the game is played with the keyboard alone.
  SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  return true;
}

std::string GameFilesFolder() {
  std::string dir = ".";
  // SDL_GetBasePath hands back a string the caller must free with SDL_free; when it gives none,
  // the working directory "." is searched.
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return GameFilesDir(dir, IsFolder);
}

}  // namespace tl
