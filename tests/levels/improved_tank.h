#pragma once
// A player tank with every improvement a level can give it.
#include "game/game_state.h"

namespace tl::test {

inline void Improve(TTank& t) {
  t.Armour = 7;
  t.Speed = 4;
  t.ShotSpeed = 11;
  t.AmmoKind = AmmoHard;
  t.Terrain = TerrainHover;
}

}  // namespace tl::test
