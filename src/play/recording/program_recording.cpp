#include "play/recording/program_recording.h"

#include <ctime>

namespace tl {

RecordingOpened OpenRecording(RecordingFiles& files, const RecordingWishes& wishes,
                              const std::function<const char*(const char*)>& env) {
  RecordingOpened opened;
  if (wishes.ShowingRecording) return opened;  // a recorded game shown is not recorded again
  if (wishes.RecordFile) opened.Error = files.AddFile(*wishes.RecordFile);
  if (!opened.Error.empty() || wishes.NoKeep) return opened;
  const std::string kept = KeptGamesDirectory(env);
  if (!kept.empty()) {
    if (const std::string error = files.AddKept(kept, std::time(nullptr)); !error.empty())
      opened.Warning = "the game will not be kept: " + error;
  }
  return opened;
}

std::vector<std::string> FinishRecording(GameRecorder& recorder, RecordingFiles& files) {
  if (files.Empty()) return {};
  recorder.Finish();
  return files.Commit(recorder.Played());
}

}  // namespace tl
