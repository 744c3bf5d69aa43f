#pragma once
// The whole rules on quiet doubles, without the main window: the game core,
// the level layer, and the rules' events routed by mode as the main window
// routes them, to the messenger over no session or to the second player on
// this computer (whose keys are SecondKeys).
#include <cstdint>

#include "levels/level_flow.h"
#include "play/events_by_mode.h"
#include "play/messenger.h"
#include "play/second_player.h"
#include "support/game_rig.h"
#include "support/quiet_media.h"

namespace tl::test {

struct QuietRulesRig : QuietMedia, CoreParts {
  Messenger Wire{S, Net};
  EventsByMode Events{S, Wire};
  LevelFlow Flow;
  QuietKeys SecondKeys;
  InputDevice SecondInput{SecondKeys};
  Game G{S, Display, Sound, DXInput, Events, Rnd, Time, DXTimer, Timer1, Timer2, Boxes, Flow, &SecondInput};
  SecondPlayer Seat{G};

  explicit QuietRulesRig(std::uint32_t seed = 1) : CoreParts(Keys) {
    SetUpAsTheMainWindowDoes(S, Rnd, DXTimer, Time, "./", seed);
    Flow.Attach(G);
    Events.SetSecondPlayer(Seat);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Time.Advance(31);
      PumpOnce(G, Time.Milliseconds());
    }
  }
};

}  // namespace tl::test
