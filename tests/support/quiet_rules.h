#pragma once
// The whole rules on quiet doubles, without the main window: the game core,
// the level layer, and the messenger over no session. The second player on
// this computer plays by SecondKeys.
#include <cstdint>

#include "levels/level_flow.h"
#include "play/messenger.h"
#include "support/game_rig.h"
#include "support/quiet_media.h"

namespace tl::test {

struct QuietRulesRig : QuietMedia, CoreParts {
  Messenger Wire{S, Net};
  LevelFlow Flow;
  QuietKeys SecondKeys;
  InputDevice SecondInput{SecondKeys};
  Game G{S, Display, Sound, DXInput, Wire, Rnd, Time, DXTimer, Timer1, Timer2, Boxes, Flow, &SecondInput};

  explicit QuietRulesRig(std::uint32_t seed = 1) : CoreParts(Keys) {
    SetUpAsTheMainWindowDoes(S, Rnd, DXTimer, Time, "./", seed);
    Flow.Attach(G);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Time.Advance(31);
      PumpOnce(G, Time.Milliseconds());
    }
  }
};

}  // namespace tl::test
