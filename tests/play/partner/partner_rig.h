#pragma once
// A game with the computer partner as player 2, on the whole rules and quiet
// doubles: player 1's controls are the rig's keys, player 2's commands the
// partner's. Every hit is noted with the slot whose shot or mine made it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/frame_loop.h"
#include "levels/level_files.h"
#include "levels/level_flow.h"
#include "play/messenger.h"
#include "play/partner/partner.h"
#include "play/two_player.h"
#include "game/assembly/game_core.h"
#include "support/quiet_media.h"

namespace tl::test {

struct Hit {
  int Shooter;       // the tank slot whose shot (or mine) it was
  std::string What;  // "tank", "block", "home" or "mine"
  int Index;         // the tank slot or block hit
  bool Destroyed;    // ... and it is gone
};

// The rules tell a shot's end just before what it hit.
class HitLog : public Messenger {
 public:
  using Messenger::Messenger;
  std::vector<Hit> Hits;
  std::array<int, TankSlots> Fired{};  // shots fired, by tank slot
  void ShotFired(int slot) override {
    ++Fired[std::size_t(slot)];
    Messenger::ShotFired(slot);
  }
  void ShotGone(int slot) override {
    last_ = slot;
    Messenger::ShotGone(slot);
  }
  void TankHit(int slot) override {
    Hits.push_back({last_, "tank", slot, false});
    Messenger::TankHit(slot);
  }
  void TankDestroyed(int slot, int shooter) override {
    Hits.push_back({shooter, "tank", slot, true});
    Messenger::TankDestroyed(slot, shooter);
  }
  void BlockHit(int block) override {
    Hits.push_back({last_, "block", block, false});
    Messenger::BlockHit(block);
  }
  void BlockDestroyed(int block, int shooter) override {
    Hits.push_back({shooter, "block", block, true});
    Messenger::BlockDestroyed(block, shooter);
  }
  void HomeDestroyed() override {
    Hits.push_back({last_, "home", 0, true});
    Messenger::HomeDestroyed();
  }
  void MineWentOff(int mine, int slot) override {
    Hits.push_back({mine > MineSlots ? 1 : 0, "mine", slot, true});
    Messenger::MineWentOff(mine, slot);
  }

 private:
  int last_ = -1;
};

struct PartnerRig : QuietMedia, GameCore {
  HitLog Events{S, Net};
  LevelFlow Flow;
  Partner Mate2;
  Game G = GameOn(Display, Sound, Events, Time, Boxes, Flow);

  explicit PartnerRig(std::uint32_t seed = 1) : GameCore(Keys, &Mate2), Mate2(S, 1, seed) {
    SetUp("./", seed);
    Flow.Attach(G);
    G.EnableFrameTimer(true);
    StartPartnerHere(G);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Time.Advance(31);
      Pump(G);
    }
  }
  // A new game on a shipped level (from the build's levels folder), its
  // intro cut short by player 1's start button: both tanks on the field.
  void PlayLevel(std::int32_t level) {
    Flow.NewGame();
    S.LevelNumber = level;
    Flow.LoadLevel(LevelFileName(S, level));
    Keys.Held.set(std::size_t(Button(4)));
    Ticks(1);
    Keys.Held.reset();
  }
  // Plays on until the level is won, the game is over, or the ticks run out.
  bool PlayUntilWon(int ticks) {
    for (int i = 0; i < ticks && !S.ShowResults && !S.GameOver; ++i) Ticks(1);
    return S.ShowResults;
  }
};

}  // namespace tl::test
