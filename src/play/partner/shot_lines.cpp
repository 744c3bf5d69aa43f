#include "play/partner/shot_lines.h"

#include <algorithm>
#include <cstdlib>

#include "game/tank_kinds.h"
#include "play/partner/dodging.h"
#include "levels/fixed_places.h"

namespace tl::partner {

namespace {

constexpr std::int32_t ShotSize = 10;
// A tank in the area could drive onto the shot's box within so many
// pixels: a tank steps one way at a time.
bool Within(const Area& a, std::int64_t by, const Box& shot) {
  const std::int64_t dx = std::max<std::int64_t>({0, a.X - (shot.X + shot.Width - 1), shot.X - (a.X + a.Width - 1)});
  const std::int64_t dy = std::max<std::int64_t>({0, a.Y - (shot.Y + shot.Height - 1), shot.Y - (a.Y + a.Height - 1)});
  return dx + dy <= by;
}

// The mate could be where the shot is by then: driving at the fastest a
// player goes, or back at the start: out of the game, a player comes back
// there at any moment, and a tank under fire may be lost meanwhile.
bool MateThere(const FieldView& v, const Motion& m, bool mayComeBack, std::int32_t tick, const Box& shot) {
  const std::int64_t reach = std::int64_t(tick) * PlayerTopSpeed + 1;
  const PlaceBox start = FixedPlaces[FirstPlayerStart + std::size_t(v.MateSlot)].Box;
  if (mayComeBack && Within({start.X, start.Y, start.Width, start.Height}, reach, shot)) return true;
  return m.MateKnown && Within(m.Mate, reach, shot);
}

// The first cell under the shot that a stopping block covers whole, or -1.
int WholeStop(const FieldView& v, const Box& shot) {
  for (std::int64_t y : {shot.Y, shot.Y + shot.Height - 1})
    for (std::int64_t x : {shot.X, shot.X + shot.Width - 1}) {
      if (x < 0 || y < 0 || x >= FieldWidth || y >= FieldHeight) continue;
      const int cell = CellIndex(std::int32_t(x / CellSize), std::int32_t(y / CellSize));
      if (v.Cells[std::size_t(cell)] & StopsShotWhole) return cell;
    }
  return -1;
}

// The mate could hit the enemy first in the same tick: a shot of the mate's
// near it, or the mate's tank close enough to fire at it point-blank.
bool MateNear(const FieldView& v, const SeenTank& e) {
  const SeenShot& shot = v.Shots[std::size_t(v.MateSlot)];
  if (shot.Seen && std::abs(shot.X - e.X) < 80 && std::abs(shot.Y - e.Y) < 80) return true;
  if (!v.MateOnField) return false;
  return !v.Mate.Seen || (std::abs(v.Mate.X - e.X) < 80 && std::abs(v.Mate.Y - e.Y) < 80);
}

// The shot meets the enemy however it steps meanwhile: it ends there, and
// nothing past the enemy is reached.
bool SurelyHits(const FieldView& v, int slot, std::int32_t tick, const Box& shot) {
  const SeenTank& e = v.Enemies[std::size_t(slot)];
  const std::int64_t reach = std::int64_t(tick) * StartingValues[e.Kind < 5 ? std::size_t(e.Kind) : std::size_t(KindFast)].Speed;
  if (40 <= 2 * reach || MateNear(v, e)) return false;
  return BoxesOverlap(e.X + reach, e.Y + reach, 40 - 2 * reach, 40 - 2 * reach, shot.X, shot.Y, shot.Width, shot.Height);
}

int EnemyThere(const FieldView& v, const Motion& m, std::int32_t tick, const Box& shot) {
  for (int k = FirstEnemySlot; k < TankSlots; ++k) {
    if (!v.Enemies[std::size_t(k)].Seen) continue;
    const TPoint at = m.Ahead(v, k, tick);
    if (BoxesOverlap(at.X, at.Y, 40, 40, shot.X, shot.Y, shot.Width, shot.Height)) return k;
  }
  return -1;
}

// Where the shot starts: centred on the front side, as it is fired.
Box Muzzle(const TTank& own, std::int32_t x, std::int32_t y, std::uint8_t dir) {
  const std::int32_t across = RoundHalfEven(std::int64_t(own.Width) - ShotSize, 2);
  const std::int32_t down = RoundHalfEven(std::int64_t(own.Height) - ShotSize, 2);
  switch (dir) {
    case DirLeft: return {x, y + down, ShotSize, ShotSize};
    case DirRight: return {x + own.Width, y + down, ShotSize, ShotSize};
    case DirUp: return {x + across, y, ShotSize, ShotSize};
    default: return {x + across, y + own.Height, ShotSize, ShotSize};
  }
}

// One tick of flight; false once the shot has left the field.
bool Fly(Box& shot, std::uint8_t dir, std::int32_t speed) {
  switch (dir) {
    case DirLeft: shot.X -= speed; return shot.X >= 0;
    case DirRight: shot.X += speed; return shot.X <= FieldWidth;
    case DirUp: shot.Y -= speed; return shot.Y >= 0;
    default: shot.Y += speed; return shot.Y <= FieldHeight;
  }
}

}  // namespace

ShotForecast ForecastShot(const FieldView& v, const Motion& m, std::int32_t x, std::int32_t y, std::uint8_t dir) {
  ShotForecast out;
  Box shot = Muzzle(v.Own, x, y, dir);
  const std::int32_t speed = v.Own.ShotSpeed > 0 ? v.Own.ShotSpeed : 1;
  bool stopped = false;  // a wall may have ended it already
  const bool mayComeBack = !v.MateOnField || (v.Mate.Seen && ShotComing(v, v.Mate.X, v.Mate.Y) > 0);
  for (std::int32_t tick = 1; tick <= FieldWidth / speed + 2 && Fly(shot, dir, speed); ++tick) {
    const std::uint16_t flags = FlagsUnder(v, shot.X, shot.Y, shot.Width, shot.Height);
    if (flags & HomeWall) return {ShotEnd::Unsafe};
    if ((flags & HomeHere) && BoxesOverlap(shot, HomeBox{})) return {ShotEnd::Unsafe};
    if (MateThere(v, m, mayComeBack, tick, shot)) return {ShotEnd::Unsafe};
    if (flags & StopsShot) {
      // Walls come first: an enemy under the same shot is not hit.
      const int cell = WholeStop(v, shot);
      if (!stopped && cell >= 0 && out.End == ShotEnd::Nothing && (flags & Breakable) && !(flags & BridgeHere))
        out = {ShotEnd::Block, -1, cell, tick};
      stopped = true;
      if (cell >= 0 && SurelyStops(v, cell)) break;
      continue;
    }
    if (stopped || out.End != ShotEnd::Nothing) continue;
    if (const int enemy = EnemyThere(v, m, tick, shot); enemy >= 0) {
      out = {ShotEnd::Enemy, enemy, -1, tick};
      if (SurelyHits(v, enemy, tick, shot)) break;
    }
  }
  return out;
}

}  // namespace tl::partner
