#pragma once
// The player's recorded games kept in a folder of their own, named after
// the time each began (game-YYYYMMDD-HHMMSS.sim), and the games of runs that
// ended without closing their recording (a crash, a kill), found under their
// temporary names at the next start and kept as game-...-crashed.sim.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tl {

// $XDG_STATE_HOME/tamberlock/games, else ~/.local/state/tamberlock/games;
// empty when neither is known.
std::string KeptGamesDirectory(const std::function<const char*(const char*)>& env);

enum class FileKind { Missing, RecordedGame, Other };
// What lies at path: nothing, a recorded game (by its first line), or anything else.
FileKind KindOfFile(const std::string& path);

// The kept games in a folder, oldest first: the recorded games named
// game-YYYYMMDD-HHMMSS.sim, with -N before .sim when two share a second,
// and -crashed before .sim for a game cut short.
std::vector<std::string> KeptGames(const std::string& directory);
// The oldest kept games beyond `keep` go.
void TrimKeptGames(const std::string& directory, std::size_t keep);

// A kept game's name: game-STAMP.sim, game-STAMP-N.sim (N from 2), with
// -crashed before .sim for a game cut short.
std::string KeptGameName(const std::string& stamp, int n, bool crashed);
// YYYYMMDD-HHMMSS of the local time.
std::string TimeStamp(std::time_t when);

// The folder and the name of a path.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// Every temporary file of a dead run in the kept games' folder: kept as
// game-...-crashed.sim when a game was under way in it, else removed. The
// paths kept.
std::vector<std::string> KeepCrashedGames(const std::string& directory, std::size_t keep);
// Likewise the dead runs' temporary files of the file --record names: a
// game under way becomes NAME-crashed.sim beside it (NAME without its .sim).
std::vector<std::string> KeepCrashedRecording(const std::string& path);

}  // namespace tl
