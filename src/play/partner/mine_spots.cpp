#include "play/partner/mine_spots.h"

#include <algorithm>
#include <cstdlib>

#include "levels/fixed_places.h"

namespace tl::partner {

namespace {

constexpr std::int32_t MineSize = 10;
// How far ahead of an enemy its way is watched, and how far from the mate a mine keeps.
constexpr std::int32_t Watched = 200, MateClear = 160;

// Where a mine goes down behind a tank: as the rules lay it.
Box MineBehind(const TTank& t) {
  const std::int64_t across = t.X + RoundHalfEven(std::int64_t(t.Width) - MineSize, 2);
  const std::int64_t down = t.Y + RoundHalfEven(std::int64_t(t.Height) - MineSize, 2);
  switch (t.Dir) {
    case DirLeft: return {t.X + t.Width + 5, down, MineSize, MineSize};
    case DirRight: return {t.X - 10, down, MineSize, MineSize};
    case DirUp: return {across, t.Y + t.Height + 5, MineSize, MineSize};
    default: return {across, t.Y - 10, MineSize, MineSize};
  }
}

// An enemy's way to the home base: down the field, or across towards the
// home base's column.
bool HomeWards(const SeenTank& e) {
  if (e.Dir == DirDown) return true;
  if (e.Dir == DirRight) return e.X + 40 <= HomeX;
  if (e.Dir == DirLeft) return e.X >= HomeX + HomeWidth;
  return false;
}

// The ground the enemy drives over next, as far as the watch reaches.
Box WayAhead(const SeenTank& e) {
  switch (e.Dir) {
    case DirLeft: return {e.X - Watched, e.Y, Watched, 40};
    case DirRight: return {e.X + 40, e.Y, Watched, 40};
    case DirUp: return {e.X, e.Y - Watched, 40, Watched};
    default: return {e.X, e.Y + 40, 40, Watched};
  }
}

// The ground between the enemy and the mine is open: nothing stops it first.
bool OpenUpTo(const FieldView& v, const SeenTank& e, const Box& mine) {
  const std::int64_t x0 = std::min<std::int64_t>(e.X, mine.X), y0 = std::min<std::int64_t>(e.Y, mine.Y);
  const std::int64_t x1 = std::max<std::int64_t>(e.X + 40, mine.X + mine.Width);
  const std::int64_t y1 = std::max<std::int64_t>(e.Y + 40, mine.Y + mine.Height);
  return !(FlagsUnder(v, x0, y0, x1 - x0, y1 - y0) & StopsGround);
}

bool NearTheMate(const FieldView& v, const Motion& m, const Box& mine) {
  const PlaceBox start = FixedPlaces[FirstPlayerStart + std::size_t(v.MateSlot)].Box;
  const auto near = [&](std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    return BoxesOverlap(x - MateClear, y - MateClear, w + 2 * MateClear, h + 2 * MateClear, mine.X, mine.Y, mine.Width,
                        mine.Height);
  };
  return near(start.X, start.Y, start.Width, start.Height) ||
         (m.MateKnown && near(m.Mate.X, m.Mate.Y, m.Mate.Width, m.Mate.Height));
}

}  // namespace

bool MineOnAnEnemysWay(const FieldView& v, const Motion& m) {
  const TTank& own = v.Own;
  if (own.MinesLaid >= MineSlots) return false;
  const Box mine = MineBehind(own);
  if (mine.X < 0 || mine.Y < 0 || mine.X + mine.Width > FieldWidth || mine.Y + mine.Height > FieldHeight) return false;
  if (NearTheMate(v, m, mine) || (FlagsUnder(v, mine.X, mine.Y, mine.Width, mine.Height) & (MineHere | StopsGround)))
    return false;
  for (int k = FirstEnemySlot; k < TankSlots; ++k) {
    const SeenTank& e = v.Enemies[std::size_t(k)];
    const TPoint step = m.Step[std::size_t(k)];
    const bool moving = m.Known[std::size_t(k)] && (step.X != 0 || step.Y != 0);
    if (!e.Seen || e.Hovers || !moving || !HomeWards(e)) continue;
    const Box way = WayAhead(e);
    if (BoxesOverlap(way.X, way.Y, way.Width, way.Height, mine.X, mine.Y, mine.Width, mine.Height) && OpenUpTo(v, e, mine))
      return true;
  }
  return false;
}

}  // namespace tl::partner
