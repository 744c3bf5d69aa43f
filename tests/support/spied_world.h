#pragma once
// The rules called directly on a level set up by hand, on a rig of one layer
// or another, with the game core's calls into the level layer watched.
#include "support/game_rig.h"
#include "support/world_setup.h"

namespace tl::test {

// Starts as a one-player game in play, three lives, nothing on the field.
template <class Rig>
struct SpiedWorld : WorldSetup<SpiedWorld<Rig>> {
  Rig R;
  SpyFlow Flow{R.Flow};
  Game G = R.GameOn(Flow, R.Listener());
  GameState& S = R.S;
  Random& Rnd = R.Rnd;

  SpiedWorld() { this->StartPlaying(); }
  // Forget what the doubles recorded so far.
  void ClearRecords() {
    this->ClearMedia();
    Flow.Calls.clear();
    R.ClearRecords();
  }
};

}  // namespace tl::test
