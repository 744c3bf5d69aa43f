#include "play/partner/ways.h"

#include <algorithm>

#include "play/partner/shot_lines.h"

namespace tl::partner {

namespace {

// A place costs this much to drive into over open ground: 20 pixels at two a step.
constexpr int OpenGround = 2, SandGround = 4;
// Standing in the mate's way is dear, never forbidden: the mate may be the way.
constexpr int MateInTheWay = 6;
// So is standing where an enemy faces, and far more where a shot flies.
constexpr std::uint8_t EnemyLine = 6, ShotWay = 20;
// An enemy's shot is feared this far along its line, in cells.
constexpr std::int32_t FearedReach = 16;

// What a cell adds to the price of a place that covers it: the shots it
// takes to clear, sand, or closed.
constexpr std::uint8_t CellClosed = 0xFF, CellSand = 0x80;

std::uint8_t CellPrice(const FieldView& v, int cell, bool hovering) {
  const std::uint16_t flags = v.Cells[std::size_t(cell)];
  const std::uint16_t stops = hovering ? StopsHover : StopsGround;
  if ((flags & stops) && !(flags & Breakable)) return CellClosed;  // water, or the home base's wall
  if (!hovering && (flags & MineHere)) return CellClosed;
  std::uint8_t price = (flags & SandHere) && !hovering ? CellSand : 0;
  // A brick takes one shot, a stone as many as it has strength left, or one of hard ammunition.
  if (flags & Breakable)
    price |= std::uint8_t(v.Own.AmmoKind == AmmoHard ? 1 : std::clamp<int>(v.Strength[std::size_t(cell)], 1, 8));
  return price;
}

}  // namespace

void ClosedPlaces::Close(int place, std::uint32_t until) {
  // The one that opens first makes room.
  std::size_t slot = 0;
  for (std::size_t i = 0; i < Place.size(); ++i)
    if (Until[i] < Until[slot]) slot = i;
  Place[slot] = std::int16_t(place);
  Until[slot] = until;
}

std::uint16_t FlagsAtPlace(const FieldView& view, int place) {
  return FlagsUnder(view, PlaceX(place), PlaceY(place), 40, 40);
}

// Marks the places a shot's lane passes, from (x, y) on the way it flies,
// up to the first wall that surely stops it.
void WayFinder::MarkLane(const FieldView& v, std::int32_t x, std::int32_t y, std::uint8_t dir, std::uint8_t danger) {
  const bool vertical = dir == DirUp || dir == DirDown;
  const int step = dir == DirDown || dir == DirRight ? 1 : -1;
  const std::int32_t across = vertical ? x : y;  // the lane's first pixel across
  const std::int32_t lastPlace = (vertical ? PlaceColumns : PlaceRows) - 1;
  const std::int32_t p0 = std::max<std::int32_t>(FloorDiv(across - 40, CellSize) + 1, 0);
  const std::int32_t p1 = std::min<std::int32_t>(FloorDiv(across + 9, CellSize), lastPlace);
  const std::int32_t cells = vertical ? CellRows : CellColumns;
  const std::int32_t lastAlong = (vertical ? PlaceRows : PlaceColumns) - 1;
  std::int32_t at = std::clamp<std::int32_t>(FloorDiv(vertical ? y : x, CellSize), 0, cells - 1);
  for (int n = 0; n < FearedReach && at >= 0 && at < cells; ++n, at += step) {
    for (const std::int64_t a : {FloorDiv(across, CellSize), FloorDiv(across + 9, CellSize)}) {
      if (a < 0 || a >= (vertical ? CellColumns : CellRows)) continue;
      if (SurelyStops(v, vertical ? CellIndex(std::int32_t(a), at) : CellIndex(at, std::int32_t(a)))) return;
    }
    for (std::int32_t p = p0; p <= p1; ++p)
      for (std::int32_t along : {at - 1, at}) {
        if (along < 0 || along > lastAlong) continue;
        const int place = vertical ? PlaceIndex(p, along) : PlaceIndex(along, p);
        danger_[std::size_t(place)] = std::max(danger_[std::size_t(place)], danger);
      }
  }
}

namespace {

// Calls f with every place whose tank would overlap the box.
template <class F>
void ForPlacesOver(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, F&& f) {
  const std::int64_t c0 = std::max<std::int64_t>(FloorDiv(x - 40, CellSize) + 1, 0);
  const std::int64_t c1 = std::min<std::int64_t>(FloorDiv(x + w - 1, CellSize), PlaceColumns - 1);
  const std::int64_t r0 = std::max<std::int64_t>(FloorDiv(y - 40, CellSize) + 1, 0);
  const std::int64_t r1 = std::min<std::int64_t>(FloorDiv(y + h - 1, CellSize), PlaceRows - 1);
  for (std::int64_t r = r0; r <= r1; ++r)
    for (std::int64_t c = c0; c <= c1; ++c) f(PlaceIndex(std::int32_t(c), std::int32_t(r)));
}

}  // namespace

void WayFinder::Price(const FieldView& v, const ClosedPlaces& closed, std::uint32_t now) {
  const bool hovering = v.Own.Terrain == TerrainHover;
  danger_.fill(0);
  for (const SeenTank& e : v.Enemies) {
    if (!e.Seen) continue;
    const bool vertical = e.Dir == DirUp || e.Dir == DirDown;
    const std::int32_t x = vertical ? e.X + 15 : e.Dir == DirLeft ? e.X : e.X + 40;
    const std::int32_t y = vertical ? (e.Dir == DirUp ? e.Y : e.Y + 40) : e.Y + 15;
    MarkLane(v, x, y, e.Dir, EnemyLine);
  }
  for (const SeenShot& shot : v.Shots)
    if (shot.Seen && shot.Owner >= FirstEnemySlot) MarkLane(v, shot.X, shot.Y, shot.Dir, ShotWay);
  if (v.Mate.Seen)
    ForPlacesOver(v.Mate.X, v.Mate.Y, 40, 40, [&](int place) { danger_[std::size_t(place)] += MateInTheWay; });
  for (int cell = 0; cell < CellCount; ++cell) cellPrice_[std::size_t(cell)] = CellPrice(v, cell, hovering);
  for (std::int32_t r = 0; r < PlaceRows; ++r)
    for (std::int32_t c = 0; c < PlaceColumns; ++c) {
      const std::uint8_t* top = &cellPrice_[std::size_t(CellIndex(c, r))];
      const std::uint8_t* below = top + CellColumns;
      const int place = PlaceIndex(c, r);
      if (top[0] == CellClosed || top[1] == CellClosed || below[0] == CellClosed || below[1] == CellClosed) {
        Enter[std::size_t(place)] = 0;
        continue;
      }
      const bool sand = (top[0] | top[1] | below[0] | below[1]) & CellSand;
      const int shots = (top[0] & 0x7F) + (top[1] & 0x7F) + (below[0] & 0x7F) + (below[1] & 0x7F);
      const int price = (sand ? SandGround : OpenGround) + shots + danger_[std::size_t(place)];
      Enter[std::size_t(place)] = std::uint8_t(std::min(price, MaxEnterCost));
    }
  // A speed power-up is left lying: a third pixel a step never lines up
  // with the ways of twenty.
  for (const SeenPowerUp& p : v.PowerUps)
    if (p.Present && p.Kind == PuSpeed)
      ForPlacesOver(p.X, p.Y, PowerUpSize, PowerUpSize, [&](int place) { Enter[std::size_t(place)] = 0; });
  for (std::size_t i = 0; i < closed.Place.size(); ++i)
    if (closed.Until[i] > now && closed.Place[i] >= 0 && closed.Place[i] < PlaceCount) Enter[std::size_t(closed.Place[i])] = 0;
}

void WayFinder::Push(int place, std::uint16_t distance) {
  Entry& e = pool_[std::size_t(used_)];
  e.Place = std::int16_t(place);
  e.Distance = distance;
  e.Next = head_[std::size_t(distance % Ring)];
  head_[std::size_t(distance % Ring)] = std::int16_t(used_);
  ++used_;
}

void WayFinder::Run(const WayStart* starts, int count) {
  Distance.fill(NoWay);
  From.fill(NoPlace);
  head_.fill(-1);
  used_ = 0;
  std::uint16_t now = NoWay;
  for (int i = 0; i < count; ++i) {
    const WayStart& s = starts[i];
    if (s.Place < 0 || s.Place >= PlaceCount || s.Distance >= Distance[std::size_t(s.Place)]) continue;
    Distance[std::size_t(s.Place)] = s.Distance;
    Push(s.Place, s.Distance);
    now = std::min(now, s.Distance);
  }
  int pending = used_;
  // Dial's buckets: no way costs more than the ring is long, so a bucket
  // holds the places of one distance only.
  for (; pending > 0; ++now) {
    std::int16_t& head = head_[std::size_t(now % Ring)];
    while (head >= 0) {
      const Entry e = pool_[std::size_t(head)];
      head = e.Next;
      --pending;
      if (e.Distance != Distance[std::size_t(e.Place)]) continue;  // a cheaper way came since
      const std::int32_t c = e.Place % PlaceColumns, r = e.Place / PlaceColumns;
      const int around[4] = {c > 0 ? e.Place - 1 : NoPlace, c + 1 < PlaceColumns ? e.Place + 1 : NoPlace,
                             r > 0 ? e.Place - PlaceColumns : NoPlace, r + 1 < PlaceRows ? e.Place + PlaceColumns : NoPlace};
      for (const int next : around) {
        if (next == NoPlace || Enter[std::size_t(next)] == 0) continue;
        const auto d = std::uint16_t(e.Distance + Enter[std::size_t(next)]);
        if (d >= Distance[std::size_t(next)]) continue;
        Distance[std::size_t(next)] = d;
        From[std::size_t(next)] = std::int16_t(e.Place);
        Push(next, d);
        ++pending;
      }
    }
  }
}

WayFinder::FirstSteps WayFinder::WayTo(int place) const {
  if (place < 0 || place >= PlaceCount || Distance[std::size_t(place)] == NoWay) return {};
  int next = place;
  while (From[std::size_t(place)] != NoPlace) {
    next = place;
    place = From[std::size_t(place)];
  }
  return {place, next};
}

}  // namespace tl::partner
