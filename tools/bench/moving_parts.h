#pragma once
// What moves in a tick of the battlefield: each benchmark iteration puts it
// back where it started, so every tick measured is the same worst tick.
#include "game/game_state.h"

namespace tl::bench {

struct MovingParts {
  decltype(GameState::Tanks) Tanks;
  decltype(GameState::Shots) Shots;
  decltype(GameState::PowerUps) PowerUps;
  decltype(GameState::Mines) Mines;
  explicit MovingParts(const GameState& s) : Tanks(s.Tanks), Shots(s.Shots), PowerUps(s.PowerUps), Mines(s.Mines) {}
  void PutBack(GameState& s) const {
    s.Tanks = Tanks;
    s.Shots = Shots;
    s.PowerUps = PowerUps;
    s.Mines = Mines;
  }
};

}  // namespace tl::bench
