#pragma once
// The files of recorded games: the one --record names, and the player's most
// recent games kept in a folder of their own. Each is written under a
// temporary name beside its place and takes the place whole at the end, so a
// crash never leaves half a game under the name; a file that is not a
// recorded game is never replaced or removed. What is written reaches the
// file every few seconds, and a running program holds a lock on its
// temporary files: those no program holds are of a run that died, and the
// next start keeps the game in them (see kept_games.h).
#include <chrono>
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "play/recording/game_recorder.h"
#include "play/recording/kept_games.h"

namespace tl {

class RecordingFiles : public RecordingSink {
 public:
  // What is written reaches the files at least this often (and at every checkpoint).
  static constexpr std::chrono::seconds DrainEvery{5};
  // A recording that grows past this stops there (a peer that floods us with
  // messages cannot fill the disk).
  static constexpr std::size_t MaxBytes = 64u << 20;
  static constexpr std::size_t GamesKept = 10;

  explicit RecordingFiles(std::size_t maxBytes = MaxBytes) : maxBytes_(maxBytes) {}
  ~RecordingFiles() override;
  RecordingFiles(const RecordingFiles&) = delete;
  RecordingFiles& operator=(const RecordingFiles&) = delete;

  // The file --record names. The error when it cannot be: it exists and is
  // not a recorded game, or its folder takes no file.
  std::string AddFile(const std::string& path);
  // A new kept game in the folder (made if missing), named after the time.
  std::string AddKept(const std::string& directory, std::time_t now);
  bool Empty() const { return targets_.empty(); }

  void Write(const std::string& lines) override;
  void Flush() override { Drain(); }
  // A file that could not even be begun (its folder refused), to be told
  // with the failures below.
  void NoteFailure(const std::string& text) { noted_.push_back(text); }
  // Each file that could not be written since the last call, one line each:
  // the player is told at once, not only at the end.
  std::vector<std::string> TakeFailures();
  // Every file takes its place (kept games only when keepGame: a game was
  // played), then the oldest kept games beyond the ten go. The errors, one
  // line each.
  std::vector<std::string> Commit(bool keepGame);

 private:
  struct Target {
    std::string Place;  // the file, or for a kept game its folder
    std::string Temp;
    int Fd = -1;
    bool Kept = false;
    std::string Stamp;  // a kept game's time, YYYYMMDD-HHMMSS
    std::string Error;
    bool Told = false;  // its error was taken by TakeFailures
  };
  std::string Open(Target target, const std::string& directory, const std::string& prefix);
  void Drain();
  std::string Place(Target& t);

  std::vector<Target> targets_;
  std::vector<std::string> noted_;
  std::string buffer_;
  std::size_t maxBytes_;
  std::size_t size_ = 0;
  bool cut_ = false;
  std::chrono::steady_clock::time_point drained_ = std::chrono::steady_clock::now();
};

}  // namespace tl
