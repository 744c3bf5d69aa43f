#pragma once
// Where a shot of the partner's would go, followed tick by tick as the shot
// pass moves it: what it would hit first, and whether it could hit anything
// it must never hit. The mate may drive into its way while it flies (at the
// fastest a player goes, or come back at the start), an enemy in front may
// drive off, and a wall may be broken by another shot before this one gets
// there: so the shot is followed past enemies, and past walls that another
// hit or two could bring down, to the first wall that surely stops it.
#include <cstdint>

#include "play/partner/field_view.h"
#include "play/partner/motion.h"

namespace tl::partner {

enum class ShotEnd : std::uint8_t {
  Nothing,  // the edge of the field, a bridge, or a wall the partner does not mean to break
  Enemy,    // an enemy, if it goes on as it went
  Block,    // a stone or a brick that stands in the way
  Unsafe,   // the mate or the home base, or its wall, could be hit
};

struct ShotForecast {
  ShotEnd End = ShotEnd::Nothing;
  int Enemy = -1;  // the tank slot hit
  int Cell = -1;   // the cell of the block hit
  std::int32_t Ticks = 0;
};

// A wall in the cell that one more hit or two, from the mate or an enemy,
// cannot bring down before a shot gets there. Hard ammunition brings stone
// down at once, and a bridge at two hits.
inline bool SurelyStops(const FieldView& v, int cell) {
  const bool hardAround = v.MateHardAmmo || v.HardShotFlying;
  return (v.Cells[std::size_t(cell)] & StopsShotWhole) && v.Strength[std::size_t(cell)] > (hardAround ? 8 : 2);
}

// A shot fired from the own tank standing at (x, y), facing dir.
ShotForecast ForecastShot(const FieldView& view, const Motion& motion, std::int32_t x, std::int32_t y,
                          std::uint8_t dir);

}  // namespace tl::partner
