#pragma once
#include <cstdint>

namespace tl {
struct Game;

// A new game: scores, lives and carried improvements start afresh; the
// authoritative side chooses the first level and the intro begins.
void NewGame(Game& g);
// The level is won (authoritative side; the caller has seen the last enemy go):
// the next level is chosen, the players' improvements are kept and the results
// screen comes up.
void LevelWon(Game& g);
// The level after LevelNumber, in sequence or in random order; a missing file
// sends the sequence back to level 1, or draws once more.
std::int32_t NextLevelNumber(Game& g);
// One draw of random order: each level once before any comes again.
std::int32_t DrawRandomLevel(Game& g);
// Skip to the next level with a fresh score (F2 on the authoritative side).
void RestartAtNextLevel(Game& g);

// The joining side follows the host's won level (message 14): level n comes next.
void LevelWonByHost(Game& g, std::int32_t n);
// The other side's scores reach the results screen (message 19): kept and
// answered once per won level, ignored otherwise.
void LevelScoresReceived(Game& g, std::int32_t levelScore, std::int32_t totalScore);

}  // namespace tl
