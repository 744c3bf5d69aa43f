#pragma once
// The whole rules called directly on a level set up by hand: the level layer
// behind a spy, and what the other side is told recorded.
#include "support/rules_rig.h"
#include "support/world_setup.h"

namespace tl::test {

// Starts as a one-player game in play, three lives, nothing on the field.
struct FullWorld : WorldSetup<FullWorld> {
  RulesRig R;
  SpyFlow Flow{R.Flow};
  Game G = R.GameOn(Flow, R.Wire);
  GameState& S = R.S;
  Random& Rnd = R.Rnd;

  FullWorld() { StartPlaying(); }
  // Forget what the doubles recorded so far.
  void ClearRecords() {
    ClearMedia();
    R.Net.Sent.clear();
    R.Net.Blocks.clear();
    Flow.Calls.clear();
  }
};

}  // namespace tl::test
