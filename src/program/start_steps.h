#pragma once
// The program's first steps, before anything is shown: the command line read
// (and answered, when it asks for no game), the levels folder found, this
// run's recording opened, SDL started.
#include <optional>
#include <string>

#include "frontend/startup/command_line.h"
#include "play/recording/recording_files.h"

namespace tl {

// The options of the command line; or, when the line is wrong or asks only
// for the usage or the version, the exit status after answering it.
struct CommandLineRead {
  CommandLine Options;
  std::optional<int> Answered;
};
CommandLineRead ReadCommandLine(int argc, char** argv);

// --levels DIR is taken from the working directory and must hold its first
// level; false (after saying why) when it does not.
bool FindLevelsFolder(CommandLine& options);

// Every game is recorded (the editor's play-tests are not games of the
// player's); false when a file that must not be written stops the program.
bool OpenThisRunsRecording(const CommandLine& options, RecordingFiles& recording);

// SDL started as the game wants it; false (after saying why) when it cannot start.
bool StartSdl();

// The game's files: beside the program in the build folder, or the installed share/tamberlock.
std::string GameFilesFolder();

}  // namespace tl
