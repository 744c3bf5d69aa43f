#include "levels/game_flow.h"

#include <algorithm>

#include "game/game.h"
#include "levels/level_files.h"
#include "levels/level_loader.h"

namespace tl {

namespace {

void StartLevelOf(Game& g, std::int32_t level, bool showResults) {
  StartLevel(g, LevelFileName(g.S, level), showResults);
}

// The players here start afresh: no score, three lives, no level won yet.
void FreshPlayers(GameState& s) {
  ForEachPlayerHere(s, [&](int slot) {
    TPlayer& p = s.Player(slot);
    p.TotalScore = 0;
    p.LevelScore = 0;
    p.Lives = 3;
    p.LevelsWon = 0;
  });
}

// Nothing carries over into the next level.
void ForgetSavedPlayers(GameState& s) {
  s.SavedPlayers[0].Speed = 0;
  s.SavedPlayers[1].Speed = 0;
}

void SaveForNextLevel(GameState& s, int slot) {
  const TTank& t = s.Tanks[std::size_t(slot)];
  TTank& saved = s.SavedPlayers[std::size_t(slot)];
  saved.Armour = t.Armour;
  saved.Speed = t.Speed;
  saved.ShotSpeed = t.ShotSpeed;
  saved.Terrain = t.Terrain;
  saved.AmmoKind = t.AmmoKind;
}

// The levels that take part in random order: 1 .. this. The table of levels
// drawn covers 1 to 100, so later files never come up in random order.
std::int32_t RandomLevelCount(const GameState& s) { return std::clamp(s.LevelFileCount, 0, MaxRandomLevels); }

// Wrapping past the largest number finds no file and so goes back to level 1.
std::int32_t LevelAfter(std::int32_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u); }

bool AllUsed(const GameState& s, std::int32_t count) {
  for (std::int32_t n = 1; n <= count; ++n)
    if (!s.LevelUsed[std::size_t(n)]) return false;
  return true;
}

}  // namespace

void NewGame(Game& g) {
  GameState& s = g.S;
  s.Cheated = false;
  s.OtherPlayerMoving = false;
  ForEachPlayerHere(s, [&](int slot) {
    s.Player(slot).EngineRunning = false;
    s.Player(slot).Out = false;
  });
  FreshPlayers(s);
  // The joining side keeps the level number the host sent.
  if (g.Authoritative()) {
    if (s.RandomLevels) {
      s.LevelUsed.fill(false);
      s.LevelNumber = DrawRandomLevel(g);
    } else {
      s.LevelNumber = 1;
    }
  }
  g.Events.NewGameStarted(s.LevelNumber);
  s.Player(0).InGame = true;
  s.Player(1).InGame = true;
  s.ShowResults = false;
  s.Playing = false;
  s.GameOver = false;
  ForgetSavedPlayers(s);
  s.EnemyFireOdds = 50;
  StartLevelOf(g, s.LevelNumber, false);
}

void LevelWon(Game& g) {
  GameState& s = g.S;
  g.Timer2.Stop();
  s.LevelNumber = NextLevelNumber(g);
  g.Events.LevelWon(s.LevelNumber);
  s.CarryOver = true;
  SaveForNextLevel(s, 0);
  SaveForNextLevel(s, 1);
  if (s.EnemyFireOdds > 20) s.EnemyFireOdds -= 2;
  ForEachPlayerHere(s, [&](int slot) { s.Player(slot).LevelsWon += 1; });
  StartLevelOf(g, s.LevelNumber, true);
}

std::int32_t NextLevelNumber(Game& g) {
  const GameState& s = g.S;
  std::int32_t n = s.RandomLevels ? DrawRandomLevel(g) : LevelAfter(s.LevelNumber);
  // A missing file: one more draw, which is not tested again; in sequence, back to level 1.
  if (!LevelFileExists(LevelFileName(s, n))) n = s.RandomLevels ? DrawRandomLevel(g) : 1;
  return n;
}

std::int32_t DrawRandomLevel(Game& g) {
  GameState& s = g.S;
  const std::int32_t count = RandomLevelCount(s);
  // No level file at all: level 1, which plays as the default level.
  if (count == 0) return 1;
  // A table left full by an earlier, larger count would never give a free level.
  if (AllUsed(s, count)) s.LevelUsed.fill(false);
  // Uniform among the levels not yet drawn: draw Random(count) + 1 again and
  // again until the level is free.
  std::int32_t n = 0;
  do {
    n = g.Rnd(count) + 1;
  } while (s.LevelUsed[std::size_t(n)]);
  s.LevelUsed[std::size_t(n)] = true;
  // Once every level has come up, any may come next, the one just drawn included.
  if (AllUsed(s, count)) s.LevelUsed.fill(false);
  return n;
}

void RestartAtNextLevel(Game& g) {
  GameState& s = g.S;
  s.LevelNumber = NextLevelNumber(g);
  FreshPlayers(s);
  s.GameOver = false;
  g.Events.LevelSkipped(s.LevelNumber);
  ForgetSavedPlayers(s);
  StartLevelOf(g, s.LevelNumber, false);
}

void LevelWonByHost(Game& g, std::int32_t n) {
  GameState& s = g.S;
  // The host carries the players over and runs the enemies; this side only follows.
  s.LevelNumber = n;
  g.Timer2.Stop();
  ForEachPlayerHere(s, [&](int slot) { s.Player(slot).LevelsWon += 1; });
  s.CarryOver = true;
  StartLevelOf(g, s.LevelNumber, true);
}

void LevelScoresReceived(Game& g, std::int32_t levelScore, std::int32_t totalScore) {
  GameState& s = g.S;
  // CarryOver makes each side answer once, which ends the exchange.
  if (!s.ShowResults || !s.CarryOver) return;
  s.CarryOver = false;
  s.Other().LevelScore = levelScore;
  s.Other().TotalScore = totalScore;
  g.Events.LevelScoresAnswered();
}

}  // namespace tl
