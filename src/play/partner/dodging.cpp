#include "play/partner/dodging.h"

#include <algorithm>

#include "game/player_command.h"

namespace tl::partner {

namespace {

// A shot seen this far off is no danger yet.
constexpr std::int32_t Horizon = 32;

struct Step {
  std::int32_t X, Y;
};

constexpr Step StepOf(std::uint8_t dir) {
  switch (dir) {
    case DirLeft: return {-1, 0};
    case DirRight: return {1, 0};
    case DirUp: return {0, -1};
    default: return {0, 1};
  }
}

// Ticks until the shot meets the box, or 0: it flies until it leaves the
// field or a wall stops it. Worked out along its lane, the walls on the way
// looked at cell by cell (a shot never jumps a cell).
std::int32_t Meets(const FieldView& v, const SeenShot& shot, std::int32_t x, std::int32_t y) {
  const bool vertical = shot.Dir == DirUp || shot.Dir == DirDown;
  const std::int64_t lane = vertical ? shot.X : shot.Y, side = vertical ? x : y;
  if (lane >= side + 40 || side >= lane + 10) return 0;
  const std::int64_t at = vertical ? shot.Y : shot.X, box = vertical ? y : x;
  const std::int64_t speed = std::max(shot.Speed, 1);
  std::int64_t tick = 0, end = 0;  // end: the far pixel the shot reaches by then
  if (shot.Dir == DirDown || shot.Dir == DirRight) {
    if (at >= box + 40) return 0;
    tick = std::max<std::int64_t>(1, FloorDiv(box - 10 - at, speed) + 1);
    end = at + tick * speed + 9;
  } else {
    if (at + 10 <= box) return 0;
    tick = std::max<std::int64_t>(1, FloorDiv(at - box - 40, speed) + 1);
    end = at - tick * speed;
  }
  if (tick > Horizon) return 0;
  const std::int64_t from = std::min(at, end), to = std::max(at + 9, end);
  const std::uint16_t flags = vertical ? FlagsUnder(v, lane, from, 10, to - from + 1) : FlagsUnder(v, from, lane, to - from + 1, 10);
  return flags & StopsShotWhole ? 0 : std::int32_t(tick);
}

// Whether a tank driving from (x, y) by steps of a dir, n of them, meets
// nothing that stops it: walls, tanks, mines, the edge.
bool OpenRun(const FieldView& v, std::int32_t x, std::int32_t y, std::uint8_t dir, std::int32_t length) {
  const Step step = StepOf(dir);
  const std::int64_t bx = std::min<std::int64_t>(x, x + std::int64_t(step.X) * length);
  const std::int64_t by = std::min<std::int64_t>(y, y + std::int64_t(step.Y) * length);
  const std::int64_t bw = 40 + std::abs(step.X) * length, bh = 40 + std::abs(step.Y) * length;
  if (bx < 0 || by < 0 || bx + bw > FieldWidth || by + bh > FieldHeight) return false;
  const bool hovering = v.Own.Terrain == TerrainHover;
  if (FlagsUnder(v, bx, by, bw, bh) & (hovering ? StopsHover : StopsGround | MineHere)) return false;
  const auto in = [&](const SeenTank& t) { return t.Seen && BoxesOverlap(bx, by, bw, bh, t.X, t.Y, 40, 40); };
  if (in(v.Mate)) return false;
  return std::none_of(v.Enemies.begin(), v.Enemies.end(), in);
}

}  // namespace

std::int32_t ShotComing(const FieldView& v, std::int32_t x, std::int32_t y) {
  std::int32_t first = 0;
  for (const SeenShot& shot : v.Shots) {
    if (!shot.Seen || shot.Owner < FirstEnemySlot) continue;
    const std::int32_t tick = Meets(v, shot, x, y);
    if (tick > 0 && (first == 0 || tick < first)) first = tick;
  }
  return first;
}

int WayOutOfFire(const FieldView& v, std::int32_t ticksLeft) {
  const TTank& own = v.Own;
  const std::int32_t speed = std::max(own.Speed, 1);
  int best = NoDirection;
  std::int32_t fewest = ticksLeft;
  for (const std::uint8_t dir : {DirLeft, DirRight, DirUp, DirDown}) {
    const Step step = StepOf(dir);
    // The tank steps before the shots fly: after n ticks it has gone n steps.
    for (std::int32_t n = 1; n < fewest; ++n) {
      const std::int32_t x = own.X + step.X * speed * n, y = own.Y + step.Y * speed * n;
      if (!OpenRun(v, own.X, own.Y, dir, speed * n)) break;
      if (ShotComing(v, x, y) == 0) {
        best = dir;
        fewest = n;
        break;
      }
    }
  }
  return best;
}

}  // namespace tl::partner
