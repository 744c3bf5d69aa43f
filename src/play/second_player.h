#pragma once
// Two players on one computer: what happens to the second player's tank, and
// what it does, reaches the second player's own counters here instead of
// going to the other side over a network.
#include "game/game_events.h"

namespace tl {

struct Game;

class SecondPlayer : public GameEvents {
 public:
  explicit SecondPlayer(Game& g) : g_(g) {}

  void TankDestroyed(int slot, int shooter) override;
  void ShotFired(int slot) override;
  void MineLaid(int mine, int slot) override;
  void MineWentOff(int mine, int slot) override;
  void BlockDestroyed(int block, int shooter) override;
  void HomeDestroyed() override;

 private:
  // An enemy's points go to the second player when their shot or mine destroyed it.
  void EnemyDown(int slot);

  Game& g_;
};

}  // namespace tl
