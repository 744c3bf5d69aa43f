#include "play/recording/program_recording.h"

#include <ctime>

namespace tl {

RecordingOpened OpenRecording(RecordingFiles& files, const RecordingWishes& wishes,
                              const std::function<const char*(const char*)>& env) {
  RecordingOpened opened;
  // Games of runs that died are kept first, so the ten most recent count them.
  const std::string kept = KeptGamesDirectory(env);
  if (!kept.empty()) opened.Crashed = KeepCrashedGames(kept, RecordingFiles::GamesKept);
  if (wishes.ShowingRecording) return opened;  // a recorded game shown is not recorded again
  if (wishes.RecordFile) {
    for (std::string& path : KeepCrashedRecording(*wishes.RecordFile)) opened.Crashed.push_back(std::move(path));
    opened.Error = files.AddFile(*wishes.RecordFile);
  }
  if (!opened.Error.empty() || wishes.NoKeep) return opened;
  if (!kept.empty()) {
    if (const std::string error = files.AddKept(kept, std::time(nullptr)); !error.empty()) {
      opened.Warning = "the game will not be kept: " + error;
      files.NoteFailure(opened.Warning);
    }
  }
  return opened;
}

std::vector<std::string> FinishRecording(GameRecorder& recorder, RecordingFiles& files) {
  if (files.Empty()) return {};
  recorder.Finish();
  return files.Commit(recorder.Played());
}

}  // namespace tl
