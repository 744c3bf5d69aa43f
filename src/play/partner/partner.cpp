#include "play/partner/partner.h"

#include <cstdlib>

#include "play/partner/dodging.h"
#include "play/partner/mine_spots.h"
#include "play/partner/shot_lines.h"

namespace tl {

using namespace partner;

namespace {

constexpr std::int32_t TicksASecond = 32;
// Out of the game, the partner comes back by its start button after this long.
constexpr std::int32_t BackAfter = 3 * TicksASecond;
// The mate standing this long facing the partner's tank is kept waiting; the
// partner then keeps out of the mate's lane for a while.
constexpr std::int32_t MateKeptWaiting = 8, MakeWayFor = 2 * TicksASecond;
// Ticks on the way to a goal without a step: something is in the way.
constexpr std::int32_t StuckAfter = TicksASecond, GiveUpFor = 3 * TicksASecond, WiggleFor = 8;

// A shot held back this long at a place to shoot from sends the partner to
// shoot point-blank for a while.
constexpr std::int32_t HeldBackLong = TicksASecond, CloseInFor = 3 * TicksASecond;

std::uint8_t Across(std::uint8_t dir, bool second) {
  const bool vertical = dir == DirUp || dir == DirDown;
  if (vertical) return second ? DirRight : DirLeft;
  return second ? DirDown : DirUp;
}

}  // namespace

Partner::Partner(const GameState& state, int slot, std::uint32_t seed)
    : s_(state), own_(slot), mate_(slot == 0 ? 1 : 0), seed_(seed) {}

InputBits Partner::Poll() {
  const Intent in = Decide();
  InputBits bits;
  switch (in.Dir) {
    case DirLeft: bits.set(IsLeft); break;
    case DirRight: bits.set(IsRight); break;
    case DirUp: bits.set(IsUp); break;
    case DirDown: bits.set(IsDown); break;
    default: break;
  }
  // A button acts as it goes down: it is let go for a reading before it is pressed again.
  const auto press = [&](bool want, int state) {
    if (want && !held_[std::size_t(state)]) bits.set(std::size_t(state));
  };
  press(in.Fire, Button(1));
  press(in.Mine, Button(3));
  press(in.Start, Button(4));
  held_ = bits;
  return bits;
}

Partner::Intent Partner::Decide() {
  ++tick_;
  LookAtField(s_, own_, mate_, view_);
  motion_.Watch(view_);
  Intent in;
  BackWhenOut(in);
  if (!view_.OnField) {
    goal_ = {};
    stuck_ = wiggle_ = 0;
    return in;
  }
  WayStart starts[4];
  ways_.Price(view_, closed_, tick_);
  ways_.Run(starts, WayStarts(view_.Own, starts));
  WatchMate();
  const Steer steer = Drive();
  in.Dir = steer.Dir;
  in.Mine = MineOnAnEnemysWay(view_, motion_);
  Shoot(in, steer);
  KeepOutOfFire(in);
  Unstick(in, steer);
  return in;
}

// As player 2 would by their start button, a few seconds after going out,
// while the level is played on.
void Partner::BackWhenOut(Intent& in) {
  if (!view_.Out || !view_.InPlay) {
    outTicks_ = 0;
    return;
  }
  if (++outTicks_ < BackAfter) return;
  in.Start = true;
  outTicks_ = 0;
}

void Partner::WatchMate() {
  const SeenTank& mate = view_.Mate;
  if (!mate.Seen) {
    mateWaiting_ = 0;
  } else {
    const bool still = mate.X == mateAt_.X && mate.Y == mateAt_.Y;
    mateAt_ = {mate.X, mate.Y};
    // The mate's front, a little ahead, on the own tank.
    std::int32_t x = mate.X, y = mate.Y, w = 40, h = 40;
    switch (mate.Dir) {
      case DirLeft: x -= 8, w += 8; break;
      case DirRight: w += 8; break;
      case DirUp: y -= 8, h += 8; break;
      default: h += 8; break;
    }
    const bool facing = BoxesOverlap(x, y, w, h, view_.Own.X, view_.Own.Y, view_.Own.Width, view_.Own.Height);
    mateWaiting_ = still && facing ? mateWaiting_ + 1 : 0;
  }
  if (mateWaiting_ >= MateKeptWaiting) {
    makingWay_ = MakeWayFor;
    mateWaiting_ = 0;
  } else if (makingWay_ > 0) {
    --makingWay_;
  }
}

Steer Partner::Drive() {
  const TTank& own = view_.Own;
  const int here = PlaceIndex(std::min((own.X + CellSize / 2) / CellSize, PlaceColumns - 1),
                              std::min((own.Y + CellSize / 2) / CellSize, PlaceRows - 1));
  goal_ = ChooseGoal(view_, ways_, {makingWay_ > 0, pointBlank_ > 0, here});
  if (AtGoal(own, goal_)) return FaceForGoal(view_, goal_);
  return SteerTowards(view_, ways_, goal_);
}

namespace {

// Some enemy stands near the lane of a shot fired that way.
bool EnemyNearLane(const FieldView& v, std::uint8_t dir) {
  const TTank& own = v.Own;
  for (const SeenTank& e : v.Enemies) {
    if (!e.Seen) continue;
    if (dir == DirUp || dir == DirDown) {
      if (std::abs(e.X - own.X) < 40 && (dir == DirUp ? e.Y < own.Y : e.Y > own.Y)) return true;
    } else if (std::abs(e.Y - own.Y) < 40 && (dir == DirLeft ? e.X < own.X : e.X > own.X)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Fires at an enemy the shot will meet, or at the wall the way goes through;
// turns towards an enemy it could hit another way.
void Partner::Shoot(Intent& in, const Steer& steer) {
  if (pointBlank_ > 0) --pointBlank_;
  const TTank& own = view_.Own;
  if (own.ShotInFlight) return;
  const ShotForecast ahead = ForecastShot(view_, motion_, own.X, own.Y, own.Dir);
  if (ahead.End == ShotEnd::Enemy) {
    in.Fire = true;
    return;
  }
  // At its place to shoot from, brick and stone in the lane are shot away
  // first. A shot held back there for long sends the partner closer in.
  const bool aiming = goal_.Why == Aim::Hunt || goal_.Why == Aim::Defend;
  if (aiming && AtGoal(own, goal_) && (goal_.Facings & (1u << own.Dir))) {
    heldBack_ = ahead.End == ShotEnd::Unsafe ? heldBack_ + 1 : 0;
    if (heldBack_ >= HeldBackLong) pointBlank_ = CloseInFor;
    if (ahead.End == ShotEnd::Block) {
      in.Fire = true;
      return;
    }
  }
  if (steer.BreakWall && steer.Dir == own.Dir) {
    // A wall that cannot be shot away safely sends the tank another way.
    if (ahead.End == ShotEnd::Block && ahead.Ticks <= 4)
      in.Fire = true;
    else
      closed_.Close(steer.Next, tick_ + GiveUpFor);
    return;
  }
  for (const std::uint8_t dir : {DirUp, DirLeft, DirRight, DirDown}) {
    if (dir == own.Dir || !EnemyNearLane(view_, dir)) continue;
    if (LookBeforeStep(view_, dir) != Ahead::Free && !TurnsInPlace(view_, dir)) continue;
    if (ForecastShot(view_, motion_, own.X, own.Y, dir).End == ShotEnd::Enemy) {
      in.Dir = dir;
      return;
    }
  }
}

// A shot coming: out of its way if there is time, else a shot back at it
// (shots of a player's meet the enemy's). Never a step into one's way.
void Partner::KeepOutOfFire(Intent& in) {
  const TTank& own = view_.Own;
  if (const std::int32_t coming = ShotComing(view_, own.X, own.Y); coming > 0) {
    const int out = WayOutOfFire(view_, coming);
    if (out != NoDirection) {
      in.Dir = out;
      return;
    }
    if (!own.ShotInFlight && ForecastShot(view_, motion_, own.X, own.Y, own.Dir).End != ShotEnd::Unsafe) in.Fire = true;
    return;
  }
  if (in.Dir == NoDirection || LookBeforeStep(view_, std::uint8_t(in.Dir)) != Ahead::Free) return;
  const std::int32_t dx = in.Dir == DirLeft ? -own.Speed : in.Dir == DirRight ? own.Speed : 0;
  const std::int32_t dy = in.Dir == DirUp ? -own.Speed : in.Dir == DirDown ? own.Speed : 0;
  if (ShotComing(view_, own.X + dx, own.Y + dy) > 0) in.Dir = NoDirection;
}

// Kept from its goal's place for long, by what it cannot see or by a tank
// that does not go, the partner gives the next place up for a while and
// shakes itself free.
void Partner::Unstick(Intent& in, const Steer& steer) {
  const TTank& own = view_.Own;
  const bool moved = own.X != ownAt_.X || own.Y != ownAt_.Y;
  ownAt_ = {own.X, own.Y};
  if (wiggle_ > 0) {
    --wiggle_;
    if (LookBeforeStep(view_, wiggleDir_) == Ahead::Free) in.Dir = wiggleDir_;
    return;
  }
  const bool underWay = goal_.Place != NoPlace && !AtGoal(own, goal_);
  stuck_ = moved || !underWay ? 0 : stuck_ + 1;
  if (stuck_ < StuckAfter) return;
  stuck_ = 0;
  if (steer.Next != NoPlace) closed_.Close(steer.Next, tick_ + GiveUpFor);
  wiggle_ = WiggleFor;
  const int way = in.Dir != NoDirection ? in.Dir : steer.Dir != NoDirection ? steer.Dir : DirUp;
  wiggleDir_ = Across(std::uint8_t(way), Draw(2) == 1);
}

std::uint32_t Partner::Draw(std::uint32_t n) {
  seed_ = seed_ * 1664525u + 1013904223u;
  return (seed_ >> 16) % n;
}

}  // namespace tl
