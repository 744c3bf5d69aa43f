#include "play/partner/steering.h"

#include <algorithm>
#include <cstdlib>

namespace tl::partner {

namespace {

// The own tank stretched by its speed the way it would step, as the step sees it.
Box Sweep(const TTank& t, std::uint8_t dir) {
  const std::int64_t s = t.Speed;
  switch (dir) {
    case DirLeft: return {t.X - s, t.Y, t.Width + s, t.Height};
    case DirRight: return {t.X, t.Y, t.Width + s, t.Height};
    case DirUp: return {t.X, t.Y - s, t.Width, t.Height + s};
    default: return {t.X, t.Y, t.Width, t.Height + s};
  }
}

bool TankIn(const SeenTank& t, const Box& b) { return t.Seen && BoxesOverlap(b.X, b.Y, b.Width, b.Height, t.X, t.Y, 40, 40); }

std::uint8_t Towards(std::int32_t from, std::int32_t to, std::uint8_t less, std::uint8_t more) {
  return to < from ? less : more;
}

// The way from a place to the one beside it.
std::uint8_t DirBetween(int from, int to) {
  if (PlaceY(to) == PlaceY(from)) return Towards(PlaceX(from), PlaceX(to), DirLeft, DirRight);
  return Towards(PlaceY(from), PlaceY(to), DirUp, DirDown);
}

// The grid lines either side of a coordinate, and what getting to each costs.
struct Between {
  std::int32_t Low, High;
  std::uint16_t LowCost, HighCost;
};
Between Around(std::int32_t at, std::int32_t last) {
  const std::int32_t low = std::clamp<std::int32_t>(FloorDiv(at, CellSize), 0, last);
  const std::int32_t high = std::clamp<std::int32_t>(low + (at - low * CellSize > 0 ? 1 : 0), 0, last);
  const auto cost = [&](std::int32_t line) { return std::uint16_t((std::abs(at - line * CellSize) * 2 + 19) / 20); };
  return {low, high, cost(low), cost(high)};
}

}  // namespace

Ahead LookBeforeStep(const FieldView& v, std::uint8_t dir) {
  const Box b = Sweep(v.Own, dir);
  if (b.X < 0 || b.Y < 0 || b.X + b.Width > FieldWidth || b.Y + b.Height > FieldHeight) return Ahead::Edge;
  if (v.Own.Terrain != TerrainHover)
    for (const SeenMine& m : v.Mines)
      if (m.Active && BoxesOverlap(b.X, b.Y, b.Width, b.Height, m.X, m.Y, 10, 10)) return Ahead::Mine;
  if (TankIn(v.Mate, b)) return Ahead::Tank;
  for (const SeenTank& e : v.Enemies)
    if (TankIn(e, b)) return Ahead::Tank;
  const std::uint16_t stops = v.Own.Terrain == TerrainHover ? StopsHover : StopsGround;
  if (FlagsUnder(v, b.X, b.Y, b.Width, b.Height) & stops) return Ahead::Wall;
  return Ahead::Free;
}

bool TurnsInPlace(const FieldView& v, std::uint8_t dir) {
  const Ahead ahead = LookBeforeStep(v, dir);
  if (ahead == Ahead::Wall) return true;
  if (ahead != Ahead::Tank) return false;
  // Stretched by one pixel only, the tank already meets what stops it.
  TTank touching = v.Own;
  touching.Speed = 1;
  const Box b = Sweep(touching, dir);
  const auto meets = [&](const SeenTank& t) { return TankIn(t, b); };
  return meets(v.Mate) || std::any_of(v.Enemies.begin(), v.Enemies.end(), meets);
}

int WayStarts(const TTank& own, WayStart* starts) {
  const Between x = Around(own.X, PlaceColumns - 1), y = Around(own.Y, PlaceRows - 1);
  int n = 0;
  for (const auto& [column, cx] : {std::pair{x.Low, x.LowCost}, std::pair{x.High, x.HighCost}})
    for (const auto& [row, cy] : {std::pair{y.Low, y.LowCost}, std::pair{y.High, y.HighCost}}) {
      const int place = PlaceIndex(column, row);
      if (std::none_of(starts, starts + n, [&](const WayStart& s) { return s.Place == place; }))
        starts[n++] = {place, std::uint16_t(cx + cy)};
    }
  return n;
}

bool AtGoal(const TTank& own, const Goal& goal) {
  if (goal.Place == NoPlace) return false;
  return std::abs(own.X - PlaceX(goal.Place)) <= 4 && std::abs(own.Y - PlaceY(goal.Place)) <= 4;
}

Steer SteerTowards(const FieldView& v, const WayFinder& ways, const Goal& goal) {
  const WayFinder::FirstSteps first = ways.WayTo(goal.Place);
  if (first.Start == NoPlace) return {};
  const TTank& own = v.Own;
  const std::int32_t sx = PlaceX(first.Start), sy = PlaceY(first.Start);
  Steer steer;
  // Off the grid the tank first lines up with the place the way starts at.
  if (own.X != sx)
    steer = {Towards(own.X, sx, DirLeft, DirRight), false, first.Start};
  else if (own.Y != sy)
    steer = {Towards(own.Y, sy, DirUp, DirDown), false, first.Start};
  else if (first.Next != first.Start)
    steer = {DirBetween(first.Start, first.Next), false, first.Next};
  else
    return {};
  switch (LookBeforeStep(v, std::uint8_t(steer.Dir))) {
    case Ahead::Free: return steer;
    // A wall that shots clear is shot at, facing it; any other is driven
    // against, which puts the tank flush with it, on the grid.
    case Ahead::Wall: steer.BreakWall = (FlagsAtPlace(v, steer.Next) & Breakable) != 0; return steer;
    default: return {NoDirection, false, steer.Next};
  }
}

Steer FaceForGoal(const FieldView& v, const Goal& goal) {
  if (goal.Facings == 0 || (goal.Facings & (1u << v.Own.Dir))) return {};
  for (const std::uint8_t dir : {DirUp, DirLeft, DirRight, DirDown}) {
    if (!(goal.Facings & (1u << dir))) continue;
    if (LookBeforeStep(v, dir) == Ahead::Free || TurnsInPlace(v, dir)) return {dir, false, goal.Place};
  }
  return {};
}

}  // namespace tl::partner
