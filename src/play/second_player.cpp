#include "play/second_player.h"

#include "game/game.h"
#include "game/tank_kinds.h"
#include "levels/players.h"

namespace tl {

namespace {
constexpr int Second = 1;  // the second player's tank and shot slot
}

void SecondPlayer::EnemyDown(int slot) {
  if (slot >= FirstEnemySlot) g_.S.Other().LevelScore += TankPoints(g_.S.Tanks[std::size_t(slot)].Kind);
}

void SecondPlayer::TankDestroyed(int slot, int shooter) {
  if (slot == Second)
    LoseSecondTank(g_);
  else if (shooter == Second)
    EnemyDown(slot);
}

// A shot costs its player a point, as this side's player's shot does.
void SecondPlayer::ShotFired(int slot) {
  if (slot != Second) return;
  g_.S.Other().LevelScore -= 1;
  g_.S.Other().ShotsFired += 1;
}

void SecondPlayer::MineLaid(int, int slot) {
  if (slot == Second) g_.S.Other().LevelScore -= 1;
}

void SecondPlayer::MineWentOff(int mine, int slot) {
  if (slot == Second)
    LoseSecondTank(g_);
  else if (MineOwner(g_.S, mine) == Second)
    EnemyDown(slot);
}

// The block is still whole when it is reported: its kind gives the points.
void SecondPlayer::BlockDestroyed(int block, int shooter) {
  if (shooter == Second) g_.S.Other().LevelScore += BlockPoints(g_.S.Blocks[std::size_t(block)].Kind);
}

void SecondPlayer::HomeDestroyed() { SecondPlayerOut(g_); }

}  // namespace tl
