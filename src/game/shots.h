#pragma once

namespace tl {
struct Game;

void FireShot(Game& g, int slot);
void LayMine(Game& g, int slot);
// Flight and hit tests of all twelve shot slots (the deciding side).
void ShotPass(Game& g);
// Flight only (the joining side).
void FlyShots(Game& g);
void MineGoesOff(Game& g, int mine, int slot);

}  // namespace tl
