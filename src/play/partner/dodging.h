#pragma once
// Enemy shots in flight: when one would meet the partner's tank, and which
// way the tank gets out of its way in time.
#include <cstdint>

#include "play/partner/field_view.h"

namespace tl::partner {

// How many ticks until an enemy shot in flight meets a tank standing at (x, y);
// 0 when none does within a second or so.
std::int32_t ShotComing(const FieldView& view, std::int32_t x, std::int32_t y);

// The way to step, a step a tick, that takes the own tank out of the way of
// every shot coming at it before the first gets there; NoDirection (-1)
// when there is none.
int WayOutOfFire(const FieldView& view, std::int32_t ticksLeft);

}  // namespace tl::partner
