#pragma once
// A one-player level in play on the whole rules: the own small tank on the
// field at (200, 440), no enemies, the frame timer running.
#include <string>
#include <vector>

#include "support/rules_rig.h"

namespace tl::test {

inline void PutOwnTankOnField(GameState& s) {
  TTank& own = s.Tanks[std::size_t(s.LocalPlayer)];
  own.Kind = KindSmall;
  own.X = 200;
  own.Y = 440;
  own.Width = own.Height = 40;
  own.Armour = 1;
  own.Speed = 2;
  own.ShotSpeed = 5;
  own.Dir = DirUp;
  own.Alive = true;
}

struct PlayingRig : RulesRig {
  PlayingRig() {
    S.Playing = true;
    PutOwnTankOnField(S);
  }
  TTank& Own() { return S.Tanks[std::size_t(S.LocalPlayer)]; }
  void Hold(int state) { Keys.Held.set(std::size_t(state)); }
  void Release(int state) { Keys.Held.reset(std::size_t(state)); }
};

// Hooks that note what the windows around the game were asked to do, with the
// typed letters and StartRequested as they were at that moment.
class SpyHooks : public Hooks {
 public:
  explicit SpyHooks(GameState& s) : s_(s) {}
  std::vector<std::string> Calls;
  void LoadLevel(const std::string&) override { Calls.push_back("LoadLevel"); }
  void NewGame() override { Calls.push_back("NewGame"); }
  void LevelWon() override {}
  void PlacePlayerTank(int, int, int) override {}
  void LoseLocalTank(int) override {}
  void HomeLost() override {}
  void PaintTitle() override {}
  void CloseMainWindow() override { Calls.push_back("CloseMainWindow"); }
  void ShowChat() override { Calls.push_back("ShowChat"); }
  void ToggleFullScreen() override {
    Calls.push_back("ToggleFullScreen buffer='" + s_.CheatBuffer + "' start=" + (s_.StartRequested ? "1" : "0"));
  }

 private:
  GameState& s_;
};

// The rig's game with the spy in place of the level layer and the windows.
struct SpiedGame {
  explicit SpiedGame(RulesRig& rig) : Spy(rig.S), G(rig.GameOn(Spy, rig.Wire)) {}
  SpyHooks Spy;
  Game G;
};

}  // namespace tl::test
