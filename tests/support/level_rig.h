#pragma once
// The game core and the level layer on recording doubles, without the main
// window: what happened is noted as the rules report it, and the windows
// around the game take notes.
#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_flow.h"
#include "support/game_rig.h"
#include "support/world_setup.h"

namespace tl::test {

// The level layer, with the front end's windows noted.
class NotedWindows : public LevelFlow {
 public:
  std::vector<std::string> Calls;
  bool OfferHighScore() override;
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
};

// The rules of both layers called directly on a level set up by hand, the
// level layer behind a spy. Starts as a one-player game in play, three
// lives, nothing on the field.
struct LevelWorld : WorldSetup<LevelWorld> {
  LevelRig R;
  SpyFlow Flow{R.Flow};
  Game G = R.GameOn(Flow, R.Reported);
  GameState& S = R.S;
  Random& Rnd = R.Rnd;

  LevelWorld() { StartPlaying(); }
  // Forget what the doubles recorded so far.
  void ClearRecords() {
    ClearMedia();
    Flow.Calls.clear();
    R.Reported.Events.clear();
  }
};

}  // namespace tl::test
