// Tamberlock: the program. Reads the command line, then does one of four
// things: checks levels, opens the level editor, shows a recorded game, or
// plays.
#include <SDL.h>

#include <iostream>

#include "editor/ui/level_editor_window.h"
#include "frontend/startup/check_level.h"
#include "program/play_step.h"
#include "program/replay_step.h"
#include "program/start_steps.h"

int main(int argc, char** argv) {
  tl::CommandLineRead read = tl::ReadCommandLine(argc, argv);
  if (read.Answered) return *read.Answered;
  tl::CommandLine& options = read.Options;
  // Checking a level or a pack needs no display: it is done before SDL starts.
  if (options.CheckLevel) return tl::CheckLevelPath(*options.CheckLevel, std::cout, std::cerr);
  if (!tl::FindLevelsFolder(options)) return 2;
  // A file that must not be written stops us before anything shows.
  tl::RecordingFiles recording;
  if (!tl::OpenThisRunsRecording(options, recording)) return 2;
  if (!tl::StartSdl()) return 1;
  const std::string gameFiles = tl::GameFilesFolder();
  int status = 0;
  if (options.Edit)
    status = tl::ui::RunLevelEditor(options, gameFiles);
  else if (options.Demo != tl::DemoPace::None)
    status = tl::PlayRecordedGame(options, gameFiles);
  else
    status = tl::PlayGame(options, gameFiles, recording);
  SDL_Quit();
  return status;
}
