#pragma once
// The whole rules on recording doubles, without the main window: the game
// core, the level layer and the messenger, with every block sent recorded.
// The windows around the game take notes.
#include <cstdint>
#include <string>
#include <vector>

#include "play/boxes_told.h"
#include "play/messenger.h"
#include "support/level_rig.h"
#include "support/wire_doubles.h"

namespace tl::test {

struct RulesRig : GameParts {
  RecordingSession Net;
  Messenger Wire{S, Net};
  NotedWindows Flow;
  // The boxes as the assembly shows them: the other side hears of each.
  BoxesTold ToldBoxes{Boxes, Wire};
  Game G = GameCore::GameOn(Display, Sound, Wire, Time, ToldBoxes, Flow);

  explicit RulesRig(const std::string& programDir = "./", std::uint32_t seed = 1);
  void Ticks(int n) { GameParts::Ticks(G, n); }
  GameEvents& Listener() { return Wire; }
  void ClearRecords() {
    Flow.Calls.clear();
    Net.Sent.clear();
    Net.Blocks.clear();
  }
};

}  // namespace tl::test
