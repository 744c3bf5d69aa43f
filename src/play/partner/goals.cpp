#include "play/partner/goals.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "play/partner/shot_lines.h"

namespace tl::partner {

namespace {

// The farthest the partner stands from an enemy it shoots at, in places.
constexpr std::int32_t LongestAim = 12;
// Point-blank, a shot meets an enemy that is at most this far off.
constexpr std::int32_t PointBlankGap = 3;
// A shot's lane meets an enemy from a place whose corner lies within this of the enemy's.
constexpr std::int32_t LaneReach = 25;

constexpr std::uint8_t Facing(std::uint8_t dir) { return std::uint8_t(1u << dir); }

// Keeps the cheaper of the goal so far and a place.
void Consider(Goal& best, const WayFinder& ways, int place, std::uint8_t facings, std::uint16_t extra = 0) {
  if (place < 0 || place >= PlaceCount || ways.Enter[std::size_t(place)] == 0) return;
  if (ways.Distance[std::size_t(place)] == NoWay) return;
  const auto d = std::uint16_t(std::min<int>(ways.Distance[std::size_t(place)] + extra, NoWay - 1));
  if (!best.Better(d)) return;
  best.Place = place;
  best.Distance = d;
  best.Facings = facings;
}

// A line of shots to an enemy: fired up or down (vertical), or across; the
// lane of a shot from place coordinate `across` covers two cells side by side.
struct Line {
  bool Vertical;
  int Toward;  // +1 when the shot flies down or right
  std::int32_t Across;
  bool Clearing = false;  // brick and stone in the lane may be shot away first
  std::uint16_t LaneAt(const FieldView& v, std::int32_t along) const {
    if (Vertical) return v.Cells[std::size_t(CellIndex(Across, along))] | v.Cells[std::size_t(CellIndex(Across + 1, along))];
    return v.Cells[std::size_t(CellIndex(along, Across))] | v.Cells[std::size_t(CellIndex(along, Across + 1))];
  }
  int Place(std::int32_t along) const { return Vertical ? PlaceIndex(Across, along) : PlaceIndex(along, Across); }
};

// Whether cells from `at` on along the line can be the home base's or its wall's.
bool HomeAhead(const Line& line, std::int32_t at) {
  constexpr std::int32_t c0 = (HomeX - 20) / CellSize, c1 = (HomeX + HomeWidth + 19) / CellSize;
  constexpr std::int32_t r0 = (HomeY - 20) / CellSize;
  if (line.Vertical) return line.Across + 1 >= c0 && line.Across <= c1 && (line.Toward > 0 || at >= r0);
  if (line.Across + 1 < r0) return false;
  return line.Toward > 0 ? at <= c1 : at >= c0;
}

// Nothing on the enemy's cells stops the shot, and what flies on past it, if
// it drives off, reaches neither the home base nor its wall.
bool ClearPastEnemy(const FieldView& v, const Line& line, std::int32_t enemyAt, std::int32_t cells) {
  const std::int32_t from = line.Toward > 0 ? FloorDiv(enemyAt, CellSize) : FloorDiv(enemyAt + 39, CellSize);
  const std::int32_t enemyEnd = line.Toward > 0 ? FloorDiv(enemyAt + 39, CellSize) : FloorDiv(enemyAt, CellSize);
  for (std::int32_t at = from; at >= 0 && at < cells; at += line.Toward) {
    const std::uint16_t flags = line.LaneAt(v, at);
    const bool onEnemy = line.Toward > 0 ? at <= enemyEnd : at >= enemyEnd;
    if (onEnemy && (flags & StopsShot)) return false;
    if (!onEnemy && !HomeAhead(line, at)) return true;
    if (flags & (HomeWall | HomeHere)) return false;
    if (flags & StopsShotWhole) {
      const int cell = line.Vertical ? CellIndex(line.Across, at) : CellIndex(at, line.Across);
      const int other = line.Vertical ? CellIndex(line.Across + 1, at) : CellIndex(at, line.Across + 1);
      if (SurelyStops(v, cell) || SurelyStops(v, other)) return true;
    }
  }
  return true;
}

// What a step of the lane costs a shot to clear: -1 where it never clears
// (a bridge, the home base or its wall), else the shots brick and stone in
// it take, two places' cost each.
int LaneCost(const FieldView& v, const Line& line, std::int32_t at) {
  int shots = 0;
  for (const std::int32_t a : {line.Across, line.Across + 1}) {
    const int cell = line.Vertical ? CellIndex(a, at) : CellIndex(at, a);
    const std::uint16_t flags = v.Cells[std::size_t(cell)];
    if (flags & (HomeWall | HomeHere)) return -1;
    if (!(flags & StopsShot)) continue;
    if (!line.Clearing || !(flags & Breakable) || (flags & BridgeHere)) return -1;
    shots += v.Own.AmmoKind == AmmoHard ? 1 : std::max<int>(v.Strength[std::size_t(cell)], 1);
  }
  return 4 * shots;
}

// The places on the partner's side of the enemy (whose corner lies at
// enemyAt along the line), nearest first, from which the lane up to the
// enemy is open, or open once the brick and stone in it are shot away.
void PlacesBehind(const FieldView& v, const WayFinder& ways, const Line& line, std::int32_t enemyAt, Goal& best,
                  std::uint8_t facings, std::uint16_t extra) {
  const std::int32_t lastPlace = (line.Vertical ? PlaceRows : PlaceColumns) - 1;
  int clearing = 0;
  const auto open = [&](std::int32_t at) {
    const int cost = LaneCost(v, line, at);
    clearing += cost;
    return cost >= 0;
  };
  if (line.Toward < 0) {  // the partner below or right of the enemy
    std::int32_t next = FloorDiv(enemyAt + 40, CellSize);
    const std::int32_t first = FloorDiv(enemyAt + 40 + CellSize - 1, CellSize);
    for (std::int32_t p = std::max(first, 0); p <= std::min(first + LongestAim, lastPlace); ++p) {
      for (; next <= p - 1; ++next)
        if (!open(next)) return;
      Consider(best, ways, line.Place(p), facings, std::uint16_t(extra + clearing));
    }
  } else {  // above or left of it
    std::int32_t next = FloorDiv(enemyAt - 1, CellSize);
    const std::int32_t first = FloorDiv(enemyAt - 40, CellSize);
    for (std::int32_t p = std::min(first, lastPlace); p >= std::max(first - LongestAim, 0); --p) {
      for (; next >= p + 2; --next)
        if (!open(next)) return;
      Consider(best, ways, line.Place(p), facings, std::uint16_t(extra + clearing));
    }
  }
}

// Touching the enemy, a shot meets it before it can drive off: what lies
// past it is never reached.
void PointBlank(const FieldView& v, const WayFinder& ways, const Line& line, std::int32_t enemyAt, Goal& best,
                std::uint8_t facings, std::uint16_t extra) {
  const std::int32_t lastPlace = (line.Vertical ? PlaceRows : PlaceColumns) - 1;
  const std::int32_t p = line.Toward < 0 ? FloorDiv(enemyAt + 40 + CellSize - 1, CellSize) : FloorDiv(enemyAt - 40, CellSize);
  const std::int32_t gap = line.Toward < 0 ? p * CellSize - (enemyAt + 40) : enemyAt - (p * CellSize + 40);
  if (p < 0 || p > lastPlace || gap > PointBlankGap) return;
  const std::int32_t cells = line.Vertical ? CellRows : CellColumns;
  for (std::int32_t at = FloorDiv(enemyAt, CellSize); at <= FloorDiv(enemyAt + 39, CellSize) && at < cells; ++at)
    if (at >= 0 && (line.LaneAt(v, at) & (StopsShot | HomeWall | HomeHere))) return;
  Consider(best, ways, line.Place(p), facings, extra);
}

// The nearer an enemy is to the home base, the sooner it is dealt with.
std::uint16_t FromHome(const SeenTank& e) {
  const std::int32_t apart = std::max(std::abs(e.X + 20 - (HomeX + HomeWidth / 2)), std::abs(e.Y + 20 - (HomeY + HomeHeight / 2)));
  return std::uint16_t(apart / 16);
}

// How the places to shoot from are looked for: over open lanes, over lanes
// brick and stone close, or only touching the enemy.
enum class Lanes { Open, Clearing, PointBlank };

void PlacesToShootFrom(const FieldView& v, const WayFinder& ways, const SeenTank& e, Lanes lanes, Goal& best) {
  const std::uint16_t extra = FromHome(e);
  for (const std::uint8_t dir : {DirUp, DirLeft, DirRight, DirDown}) {
    const bool vertical = dir == DirUp || dir == DirDown;
    const int toward = dir == DirDown || dir == DirRight ? 1 : -1;
    const std::int32_t along = vertical ? e.Y : e.X, across = vertical ? e.X : e.Y;
    const std::int32_t lastAcross = (vertical ? PlaceColumns : PlaceRows) - 1;
    const std::int32_t cells = vertical ? CellRows : CellColumns;
    const std::int32_t a0 = std::max<std::int32_t>(FloorDiv(across - LaneReach, CellSize) + 1, 0);
    const std::int32_t a1 = std::min<std::int32_t>(FloorDiv(across + LaneReach - 1, CellSize), lastAcross);
    for (std::int32_t a = a0; a <= a1; ++a) {
      const Line line{vertical, toward, a, lanes == Lanes::Clearing};
      if (lanes != Lanes::PointBlank && ClearPastEnemy(v, line, along, cells))
        PlacesBehind(v, ways, line, along, best, Facing(dir), extra);
      else
        PointBlank(v, ways, line, along, best, Facing(dir), extra);
    }
  }
}

std::int32_t Apart(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  return std::max(std::abs(ax - bx), std::abs(ay - by));
}

bool EnemyWithin(const FieldView& v, std::int32_t x, std::int32_t y, std::int32_t reach) {
  for (const SeenTank& e : v.Enemies)
    if (e.Seen && Apart(e.X, e.Y, x, y) < reach) return true;
  return false;
}

// The places a tank takes a power-up from: its box meets the power-up's.
void PlacesOver(const FieldView&, const WayFinder& ways, const SeenPowerUp& p, Goal& best) {
  const std::int32_t c0 = std::max<std::int32_t>(FloorDiv(p.X - 40, CellSize) + 1, 0);
  const std::int32_t c1 = std::min<std::int32_t>(FloorDiv(p.X + PowerUpSize - 1, CellSize), PlaceColumns - 1);
  const std::int32_t r0 = std::max<std::int32_t>(FloorDiv(p.Y - 40, CellSize) + 1, 0);
  const std::int32_t r1 = std::min<std::int32_t>(FloorDiv(p.Y + PowerUpSize - 1, CellSize), PlaceRows - 1);
  for (std::int32_t r = r0; r <= r1; ++r)
    for (std::int32_t c = c0; c <= c1; ++c) Consider(best, ways, PlaceIndex(c, r), 0);
}

// A power-up left lying is better than one the mate is nearer to.
bool MateNearer(const FieldView& v, const SeenPowerUp& p) {
  if (!v.Mate.Seen) return false;
  return Apart(v.Mate.X, v.Mate.Y, p.X, p.Y) < Apart(v.Own.X, v.Own.Y, p.X, p.Y);
}

}  // namespace

namespace {

bool NearHome(std::int32_t x, std::int32_t y) {
  return BoxesOverlap(x, y, 40, 40, HomeX - 120, HomeY - 160, HomeWidth + 240, FieldHeight - HomeY + 160);
}

// The lane of the enemy's shot reaches the home base or its wall before a
// wall that surely stops it.
bool FacesHome(const FieldView& v, const SeenTank& e) {
  const bool vertical = e.Dir == DirUp || e.Dir == DirDown;
  const Line line{vertical, e.Dir == DirDown || e.Dir == DirRight ? 1 : -1, 0};
  const std::int32_t lane = vertical ? e.X + 15 : e.Y + 15;
  const std::int32_t cells = vertical ? CellRows : CellColumns, across = vertical ? CellColumns : CellRows;
  const std::int32_t a0 = FloorDiv(lane, CellSize), a1 = FloorDiv(lane + 9, CellSize);
  if (a0 < 0 || a1 >= across) return false;
  const std::int32_t start = vertical ? (line.Toward > 0 ? e.Y + 40 : e.Y - 1) : (line.Toward > 0 ? e.X + 40 : e.X - 1);
  for (std::int32_t at = FloorDiv(start, CellSize); at >= 0 && at < cells; at += line.Toward)
    for (const std::int32_t a : {a0, a1}) {
      const int cell = vertical ? CellIndex(a, at) : CellIndex(at, a);
      if (v.Cells[std::size_t(cell)] & (HomeWall | HomeHere)) return true;
      if (SurelyStops(v, cell)) return false;
    }
  return false;
}

}  // namespace

bool ThreatensHome(const FieldView& v, const SeenTank& e) { return NearHome(e.X, e.Y) || FacesHome(v, e); }

namespace {

// Keeps the cheaper of a goal and an enemy's best place, for the goal's own aim.
void Keep(Goal& goal, const Goal& place) {
  if (place.Place == NoPlace || !goal.Better(place.Distance)) return;
  goal.Place = place.Place;
  goal.Distance = place.Distance;
  goal.Facings = place.Facings;
}

}  // namespace

// Each enemy's places are looked at once for both aims. Lanes that brick and
// stone close are taken only when no lane is open: walls are worth more
// standing. Asked for, places touching the enemy come first.
FiringPlaces FindFiringPlaces(const FieldView& v, const WayFinder& ways, bool pointBlank) {
  FiringPlaces out;
  std::array<bool, TankSlots> threat{};
  for (int k = FirstEnemySlot; k < TankSlots; ++k)
    threat[std::size_t(k)] = v.Enemies[std::size_t(k)].Seen && ThreatensHome(v, v.Enemies[std::size_t(k)]);
  for (const Lanes lanes : {Lanes::PointBlank, Lanes::Open, Lanes::Clearing}) {
    if (lanes == Lanes::PointBlank && !pointBlank) continue;
    const bool defend = out.Defend.Place == NoPlace, hunt = out.Hunt.Place == NoPlace;
    for (int k = FirstEnemySlot; k < TankSlots; ++k) {
      const SeenTank& e = v.Enemies[std::size_t(k)];
      if (!e.Seen || !(hunt || (defend && threat[std::size_t(k)]))) continue;
      Goal best{Aim::Hunt};
      PlacesToShootFrom(v, ways, e, lanes, best);
      if (hunt) Keep(out.Hunt, best);
      if (defend && threat[std::size_t(k)]) Keep(out.Defend, best);
    }
  }
  return out;
}

Goal PowerUpPlace(const FieldView& v, const WayFinder& ways) {
  Goal best{Aim::PowerUp};
  for (const SeenPowerUp& p : v.PowerUps) {
    if (!p.Present || p.Kind == PuSpeed || MateNearer(v, p) || EnemyWithin(v, p.X, p.Y, 120)) continue;
    Goal here{Aim::PowerUp};
    PlacesOver(v, ways, p, here);
    // A place costs about five ticks of a second's 32; it must still lie there on arrival.
    if (here.Place != NoPlace && std::int32_t(here.Distance) * 5 + 64 < p.SecondsLeft * 32 && best.Better(here.Distance))
      best = here;
  }
  return best;
}

Goal GuardPlace(const FieldView&, const WayFinder& ways) {
  Goal best{Aim::Guard};
  for (std::int32_t y = HomeY - 120; y <= HomeY - 60; y += CellSize)
    for (std::int32_t x = HomeX - 40; x <= HomeX + HomeWidth; x += CellSize)
      Consider(best, ways, PlaceIndex(x / CellSize, y / CellSize), Facing(DirUp));
  return best;
}

Goal PlaceAside(const FieldView& v, const WayFinder& ways, int from) {
  Goal best{Aim::MakeWay};
  if (!v.Mate.Seen) return best;
  // The mate's lane: its tank, and a few tanks' lengths ahead of it.
  std::int64_t x = v.Mate.X - 20, y = v.Mate.Y - 20, w = 80, h = 80;
  constexpr std::int64_t Ahead = 160;
  switch (v.Mate.Dir) {
    case DirLeft: x -= Ahead, w += Ahead; break;
    case DirRight: w += Ahead; break;
    case DirUp: y -= Ahead, h += Ahead; break;
    default: h += Ahead; break;
  }
  for (int place = 0; place < PlaceCount; ++place)
    if (place != from && !BoxesOverlap(PlaceX(place), PlaceY(place), 40, 40, x, y, w, h)) Consider(best, ways, place, 0);
  return best;
}

Goal ChooseGoal(const FieldView& v, const WayFinder& ways, const GoalHints& hints) {
  const FiringPlaces firing = FindFiringPlaces(v, ways, hints.PointBlank);
  if (firing.Defend.Place != NoPlace) return firing.Defend;
  if (hints.MakeWay)
    if (const Goal aside = PlaceAside(v, ways, hints.From); aside.Place != NoPlace) return aside;
  const Goal& hunt = firing.Hunt;
  const std::uint16_t huntDistance = hunt.Place == NoPlace ? NoWay : hunt.Distance;
  if (const Goal take = PowerUpPlace(v, ways); take.Place != NoPlace && take.Distance <= huntDistance + 10u)
    return take;
  if (hunt.Place != NoPlace) return hunt;
  return GuardPlace(v, ways);
}

}  // namespace tl::partner
