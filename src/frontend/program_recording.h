#pragma once
// The program records every game it plays: into the file --record names, and
// as one of the player's ten most recent games unless --no-keep.
#include <functional>
#include <string>

#include "frontend/startup/command_line.h"
#include "frontend/game_recorder.h"
#include "frontend/recording_files.h"

namespace tl {

// Opens the files this run records into. The error that stops the program
// (--record names a file that must not be written), and a warning when the
// game cannot be kept.
struct RecordingOpened {
  std::string Error, Warning;
};
RecordingOpened OpenRecording(RecordingFiles& files, const CommandLine& options,
                              const std::function<const char*(const char*)>& env);

// Ends the recording and puts the files in place; the errors, one line each.
std::vector<std::string> FinishRecording(GameRecorder& recorder, RecordingFiles& files);

}  // namespace tl
