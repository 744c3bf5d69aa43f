#include "game/shots.h"

#include "game/game.h"

namespace tl {

void FireShot(Game&, int) {}
void LayMine(Game&, int) {}
void ShotPass(Game&) {}
void FlyShots(Game&) {}
void MineGoesOff(Game&, int, int) {}

}  // namespace tl
