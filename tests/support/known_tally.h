#pragma once
// A won level's tally with a distinct value in every field: level 4 finished,
// level 5 chosen next, no fast tanks in it.
#include "game/game_state.h"

namespace tl::test {

inline void KnownTally(GameState& s) {
  s.ResultsLevel = 4;
  s.LevelNumber = 5;
  s.LevelName = "Stenbrottet";
  s.DifficultyText = "Hard";
  s.LevelFast = 0;
  s.LevelSmall = 6;
  s.LevelLarge = 3;
  s.LevelBauta = 2;
  s.Local().BricksDestroyed = 13;
  s.Local().StonesDestroyed = 5;
  s.Local().BridgesDestroyed = 1;
  s.Local().ShotsFired = 57;
  s.Local().LevelScore = 3428;
  s.LevelTime = 143;
  s.Local().TotalScore = 9120;
  s.Other().TotalScore = 8001;
  s.Other().LevelScore = 2764;
}

}  // namespace tl::test
