#pragma once
// The game core and the level layer on recording doubles, without the main
// window: what happened is noted as the rules report it, and the windows
// around the game take notes.
#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_flow.h"
#include "support/game_rig.h"
#include "support/spied_world.h"

namespace tl::test {

// The level layer, with the front end's windows noted.
class NotedWindows : public LevelFlow {
 public:
  std::vector<std::string> Calls;
  bool OfferHighScore(int slot) override;
  void CloseMainWindow() override { Calls.push_back("CloseMainWindow"); }
  void ShowChat() override { Calls.push_back("ShowChat"); }
  void AppendChatLine(const std::string& line) override { Calls.push_back("line " + line); }
  void ToggleFullScreen() override { Calls.push_back("ToggleFullScreen"); }
  int Count(const std::string& call) const;
};

struct LevelRig : GameParts {
  RecordingEvents Reported;
  NotedWindows Flow;
  Game G = GameOn(Flow, Reported);

  explicit LevelRig(const std::string& programDir = "./", std::uint32_t seed = 1);
  void Ticks(int n) { GameParts::Ticks(G, n); }
  GameEvents& Listener() { return Reported; }
  void ClearRecords() {
    Flow.Calls.clear();
    Reported.Events.clear();
  }
};

// The rules of both layers called directly on a level set up by hand.
using LevelWorld = SpiedWorld<LevelRig>;

}  // namespace tl::test
