#pragma once
// The program records every game it plays: into the file --record names, and
// as one of the player's ten most recent games unless --no-keep.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/recording/game_recorder.h"
#include "play/recording/recording_files.h"

namespace tl {

// Opens the files this run records into, having kept the games of runs
// that died (see kept_games.h). The error that stops the program (--record
// names a file that must not be written), a warning when the game cannot be
// kept, and the games of dead runs kept now.
struct RecordingOpened {
  std::string Error, Warning;
  std::vector<std::string> Crashed;
};
// What the player asked of this run's recording.
struct RecordingWishes {
  std::optional<std::string> RecordFile;  // --record FILE
  bool NoKeep = false;                    // --no-keep
  bool ShowingRecording = false;          // a recorded game is shown, not played
};
RecordingOpened OpenRecording(RecordingFiles& files, const RecordingWishes& wishes,
                              const std::function<const char*(const char*)>& env);

// Ends the recording and puts the files in place; the errors, one line each.
std::vector<std::string> FinishRecording(GameRecorder& recorder, RecordingFiles& files);

}  // namespace tl
