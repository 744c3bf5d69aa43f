#include "levels/level_loader.h"

#include "game/game.h"

namespace tl {

void StartLevel(Game& g, const std::string& fileName, bool showResults) {
  g.S.TotalScore += g.S.LevelScore;
  ResetLevel(g);
  g.S.StartRequested = false;
  if (showResults)
    g.S.ShowResults = true;
  else
    LoadLevel(g, fileName);
}

void ResetLevel(Game& g) {
  g.S.LevelIntro = false;
  g.S.GameOver = false;
  g.S.EnemiesEntered = false;
  g.S.BlockCount = 0;
}

void LoadLevel(Game& g, const std::string&) {
  g.S.ResultsLevel = g.S.LevelNumber;
  g.S.LevelName = "Default";
  g.S.DifficultyText = "Easy";
  g.S.IntroY = IntroStartY;
  g.S.StartRequested = false;
  g.S.LevelIntro = true;
  g.EnableFrameTimer(true);
}

void AddBlock(Game&, std::uint8_t, std::int32_t, std::int32_t) {}

}  // namespace tl
