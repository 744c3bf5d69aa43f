#pragma once
// The game core's rules called directly on a level set up by hand, the
// layers above standing in as doubles that take notes.
#include "support/world_setup.h"

namespace tl::test {

// Starts as a one-player game in play, three lives, nothing on the field.
struct World : WorldSetup<World> {
  GameRig R;
  NoteHooks& Flow = R.Flow;
  RecordingEvents& Reported = R.Reported;
  Game& G = R.G;
  GameState& S = R.S;
  Random& Rnd = R.Rnd;

  World() { StartPlaying(); }
  // Forget what the doubles recorded so far.
  void ClearRecords() {
    ClearMedia();
    Flow.Calls.clear();
    Reported.Events.clear();
  }
};

}  // namespace tl::test
