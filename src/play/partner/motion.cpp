#include "play/partner/motion.h"

#include <algorithm>
#include <cstdlib>

namespace tl::partner {

namespace {

// No tank steps further than this in a tick; a longer jump is another tank.
constexpr std::int32_t LongestStep = 4;

}  // namespace

void Motion::Watch(const FieldView& v) {
  for (int k = FirstEnemySlot; k < TankSlots; ++k) {
    const SeenTank& t = v.Enemies[std::size_t(k)];
    const std::size_t i = std::size_t(k);
    if (!t.Seen) {
      Known[i] = false;
      continue;
    }
    const std::int32_t dx = t.X - Last[i].X, dy = t.Y - Last[i].Y;
    const bool onward = Known[i] && std::abs(dx) <= LongestStep && std::abs(dy) <= LongestStep;
    Step[i] = onward ? TPoint{dx, dy} : TPoint{};
    Last[i] = {t.X, t.Y};
    Known[i] = true;
  }
  WatchMate(v);
}

// Out of sight, the mate's tank lies wholly under trees, in the wood it was
// last seen going into: every cell of trees joined to the cells within a
// step of where it was seen.
void Motion::WatchMate(const FieldView& v) {
  if (!v.MateOnField) {
    MateKnown = false;
    return;
  }
  if (v.Mate.Seen) {
    MateKnown = true;
    Mate = seen_ = {v.Mate.X, v.Mate.Y, 40, 40};
    return;
  }
  if (!MateKnown) return;  // never seen on the field: nothing to go by
  const Area seen = seen_;
  reached_.fill(false);
  int todo = 0;
  const auto reach = [&](std::int32_t c, std::int32_t r) {
    if (c < 0 || r < 0 || c >= CellColumns || r >= CellRows) return;
    const int i = CellIndex(c, r);
    if (reached_[std::size_t(i)] || !(v.Cells[std::size_t(i)] & TreesWhole)) return;
    reached_[std::size_t(i)] = true;
    todo_[std::size_t(todo++)] = std::int16_t(i);
  };
  const std::int32_t c0 = std::max(0, (seen.X - LongestStep) / CellSize),
                     c1 = std::min(CellColumns - 1, (seen.X + seen.Width + LongestStep) / CellSize),
                     r0 = std::max(0, (seen.Y - LongestStep) / CellSize),
                     r1 = std::min(CellRows - 1, (seen.Y + seen.Height + LongestStep) / CellSize);
  for (std::int32_t r = r0; r <= r1; ++r)
    for (std::int32_t c = c0; c <= c1; ++c) reach(c, r);
  std::int32_t x0 = seen.X, y0 = seen.Y, x1 = seen.X + seen.Width, y1 = seen.Y + seen.Height;
  for (int done = 0; done < todo; ++done) {
    const std::int32_t c = todo_[std::size_t(done)] % CellColumns, r = todo_[std::size_t(done)] / CellColumns;
    x0 = std::min(x0, c * CellSize);
    y0 = std::min(y0, r * CellSize);
    x1 = std::max(x1, (c + 1) * CellSize);
    y1 = std::max(y1, (r + 1) * CellSize);
    reach(c - 1, r);
    reach(c + 1, r);
    reach(c, r - 1);
    reach(c, r + 1);
  }
  Mate = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tl::partner
