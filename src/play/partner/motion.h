#pragma once
// How the tanks the partner watches move: each enemy's last step, seen from
// one tick to the next, and where the mate may be. A tank under the trees is
// not seen; an enemy that comes out elsewhere, or a new one in a slot, starts
// afresh. The mate under the trees is somewhere in the wood it drove into.
#include <array>
#include <cstdint>

#include "play/partner/field_view.h"

namespace tl::partner {

// The fastest a player's tank goes: two, and one more for each of two speed power-ups.
constexpr std::int32_t PlayerTopSpeed = 4;

struct Area {
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

// A box on the field in wide numbers: places and sizes added up never overflow.
struct Box {
  std::int64_t X, Y, Width, Height;
};

struct Motion {
  std::array<TPoint, TankSlots> Last{};
  std::array<bool, TankSlots> Known{};
  std::array<TPoint, TankSlots> Step{};  // the last step seen, in pixels a tick
  bool MateKnown = false;  // the mate's tank is on the field, seen or not
  Area Mate;               // where the mate's tank is, or may be when under the trees

  void Watch(const FieldView& view);
  // Where an enemy will be after some ticks if it goes on as it went.
  TPoint Ahead(const FieldView& view, int slot, std::int32_t ticks) const {
    const SeenTank& t = view.Enemies[std::size_t(slot)];
    const TPoint step = Step[std::size_t(slot)];
    return {t.X + step.X * ticks, t.Y + step.Y * ticks};
  }

 private:
  void WatchMate(const FieldView& view);
  Area seen_;  // where the mate was last seen
  std::array<std::int16_t, CellCount> todo_{};
  std::array<bool, CellCount> reached_{};
};

}  // namespace tl::partner
