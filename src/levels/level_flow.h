#pragma once
#include "game/hooks.h"

namespace tl {
struct Game;

// The level layer's answers to the game core's calls. The title screen belongs
// to the front end, which overrides PaintTitle.
class LevelFlow : public Hooks {
 public:
  void Attach(Game& g) { game_ = &g; }
  void LoadLevel(const std::string& fileName) override;
  void NewGame() override;
  void LevelWon() override;
  void PlacePlayerTank(int slot, int x, int y) override;
  void LoseLocalTank(int slot) override;
  void HomeLost() override;
  void ContinueAfterOut(int slot) override;
  void EndGameOfTwoHere() override;
  void PaintTitle() override {}

 protected:
  Game* game_ = nullptr;
};

}  // namespace tl
