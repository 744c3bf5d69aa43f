#pragma once
// The files of recorded games: the one --record names, and the player's most
// recent games kept in a folder of their own. Each is written under a
// temporary name beside its place and takes the place whole at the end, so a
// crash never leaves half a game under the name; a file that is not a
// recorded game is never replaced or removed.
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "play/recording/game_recorder.h"

namespace tl {

// $XDG_STATE_HOME/tamberlock/games, else ~/.local/state/tamberlock/games;
// empty when neither is known.
std::string KeptGamesDirectory(const std::function<const char*(const char*)>& env);

enum class FileKind { Missing, RecordedGame, Other };
// What lies at path: nothing, a recorded game (by its first line), or anything else.
FileKind KindOfFile(const std::string& path);

// The kept games in a folder, oldest first: the recorded games named
// game-YYYYMMDD-HHMMSS.sim (or with -N before .sim when two share a second).
std::vector<std::string> KeptGames(const std::string& directory);

class RecordingFiles : public RecordingSink {
 public:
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
  };
  std::string Open(Target target, const std::string& directory, const std::string& prefix);
  void Drain();
  std::string Place(Target& t);

  std::vector<Target> targets_;
  std::string buffer_;
  std::size_t maxBytes_;
  std::size_t size_ = 0;
  bool cut_ = false;
};

}  // namespace tl
