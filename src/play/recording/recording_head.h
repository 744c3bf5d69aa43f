#pragma once
// The head of a recorded game says what it needs to play again: the form of
// the recording and the game that made it (`version`), the level files it
// was made on (`level N HASH`), and the players' names (`player SLOT NAME`).
// A replay on other levels is told so before it starts.
#include <cstdint>
#include <string>
#include <vector>

namespace tl {
struct GameState;

// The form of the recordings this game writes; it plays this one and older ones
// (a recording without a `version` line is of form 1).
inline constexpr std::int64_t RecordingFormat = 2;

struct PlayerName {
  std::int32_t Slot = 0;
  std::string Name;
};

// The hash of level file n of the levels folder as the game reads it, in 16
// hexadecimal digits; empty when there is no such file.
std::string LevelHash(const GameState& s, std::int32_t n);

// The head's lines: the version, a `level` line for each level file from the
// first on without a gap (at most MaxHeadLevels), and a `player` line for each name.
inline constexpr std::int32_t MaxHeadLevels = 999;
std::string HeadLines(const GameState& s, const std::vector<PlayerName>& players);

// What a replay makes of the head's lines, one at a time.
class HeadCheck {
 public:
  // `version FORM GAME`: a form newer than this game plays is the script error.
  void Version(std::int64_t form, const std::string& game);
  // `level N HASH` against the replay's own level file N.
  void Level(const GameState& s, std::int32_t n, const std::string& hash);
  // What the replay should be told before it starts, once; empty when all agrees.
  std::string TakeWarning();

 private:
  std::string game_;
  std::vector<std::string> levels_;
};

}  // namespace tl
