#pragma once
// A plain player at the keys, for whole levels played headless: climb clear of
// the home base, line up under (or over) the nearest enemy, turn towards it
// and fire. It reads only what its own side knows.
#include <cstdlib>

#include "game/game_state.h"
#include "media/input.h"

namespace tl::test {

class Gunner {
 public:
  Gunner(const GameState& s, InputBits& keys) : s_(s), keys_(keys) {}

  void Tick() {
    keys_.reset();
    ++tick_;
    const TTank& own = s_.Tanks[std::size_t(s_.LocalPlayer)];
    if (!own.Alive) return;
    if (own.Y > ClimbTo) {
      keys_.set(IsUp);
      return;
    }
    const TTank* target = Nearest(own);
    if (!target) return;
    if (std::abs(target->X - own.X) > 10) {
      keys_.set(target->X < own.X ? IsLeft : IsRight);
      return;
    }
    const bool above = target->Y < own.Y;
    const int facing = above ? DirUp : DirDown;
    if (own.Dir != facing) {
      keys_.set(above ? IsUp : IsDown);
      return;
    }
    // A shot fired down over the home base would destroy it.
    const bool overHome = own.X + 25 > HomeX && own.X + 15 < HomeX + HomeWidth;
    if (above || !overHome)
      if (tick_ % 2 == 0) keys_.set(std::size_t(Button(1)));
  }

 private:
  static constexpr std::int32_t ClimbTo = 340;  // clear of the home base and the stone around it

  // An enemy in line with the home base first, then the nearest.
  const TTank* Nearest(const TTank& own) const {
    const auto cost = [&](const TTank& e) {
      const bool threat = e.X + e.Width > HomeX - 40 && e.X < HomeX + HomeWidth + 40;
      return std::abs(e.X - own.X) + (threat ? 0 : 1000);
    };
    const TTank* best = nullptr;
    for (int k = FirstEnemySlot; k < TankSlots; ++k) {
      const TTank& e = s_.Tanks[std::size_t(k)];
      if (e.Alive && (!best || cost(e) < cost(*best))) best = &e;
    }
    return best;
  }

  const GameState& s_;
  InputBits& keys_;
  int tick_ = 0;
};

}  // namespace tl::test
