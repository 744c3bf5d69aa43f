#pragma once
// The computer partner: the second player at this computer, played by the
// program. It is one more source of controls, read as a player's keyboard and
// joystick are read: it looks at the field as a player sees it and holds the
// directions and presses the buttons a good player would. It only makes
// commands; the rules do the rest. It draws nothing from the game's random
// numbers: its own few come from a generator seeded once.
#include <cstdint>

#include "game/game_state.h"
#include "media/input.h"
#include "play/partner/goals.h"
#include "play/partner/steering.h"

namespace tl {

class Partner : public InputSource {
 public:
  // Plays the player of the slot on the state's field.
  Partner(const GameState& state, int slot, std::uint32_t seed);

  // What it holds and presses as the tick begins.
  InputBits Poll() override;

  // What it made of the field at the last reading.
  const partner::Goal& LastGoal() const { return goal_; }

 private:
  struct Intent {
    int Dir = NoDirection;
    bool Fire = false, Mine = false, Start = false;
  };
  Intent Decide();
  void BackWhenOut(Intent& in);
  void WatchMate();
  partner::Steer Drive();
  void Shoot(Intent& in, const partner::Steer& steer);
  void KeepOutOfFire(Intent& in);
  void Unstick(Intent& in, const partner::Steer& steer);
  std::uint32_t Draw(std::uint32_t n);

  const GameState& s_;
  int own_, mate_;
  std::uint32_t tick_ = 0;
  std::uint32_t seed_;
  partner::FieldView view_;
  partner::Motion motion_;
  partner::WayFinder ways_;
  partner::ClosedPlaces closed_;
  partner::Goal goal_;
  InputBits held_;
  std::int32_t outTicks_ = 0;
  // The mate standing still, facing the own tank: kept waiting.
  TPoint mateAt_{};
  std::int32_t mateWaiting_ = 0, makingWay_ = 0;
  // Shots held back at a place to shoot from: the mate could come into the lane.
  std::int32_t heldBack_ = 0, pointBlank_ = 0;
  // Steps asked for that did not move the tank.
  TPoint ownAt_{};
  std::int32_t stuck_ = 0, wiggle_ = 0;
  std::uint8_t wiggleDir_ = DirUp;
};

}  // namespace tl
