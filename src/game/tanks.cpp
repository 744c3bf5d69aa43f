#include "game/tanks.h"

#include "game/game.h"
#include "game/power_ups.h"
#include "game/shots.h"

namespace tl {

namespace {

// A box in 64 bits: a sweep, or the obstacle a step ran into. Positions and
// speeds that a message brought may be wild; the sums must not overflow.
struct Box {
  std::int64_t X, Y, Width, Height;
};

template <class T>
Box BoxOf(const T& b) {
  return {b.X, b.Y, b.Width, b.Height};
}

// The tank stretched by its full Speed the way it faces, covering the old and
// the new position. On sand the tank moves only 1 pixel, but the sweep still
// looks a full step ahead.
Box SweepOf(const TTank& t) {
  const std::int64_t speed = t.Speed;
  switch (t.Dir) {
    case DirLeft: return {t.X - speed, t.Y, t.Width + speed, t.Height};
    case DirRight: return {t.X, t.Y, t.Width + speed, t.Height};
    case DirUp: return {t.X, t.Y - speed, t.Width, t.Height + speed};
    case DirDown: return {t.X, t.Y, t.Width, t.Height + speed};
    default: return BoxOf(t);  // a facing no tank can have: it does not move
  }
}

bool Hovering(const TTank& t) { return t.Terrain == TerrainHover; }

// Stone and brick stop every tank, water only tanks on the ground; forest,
// bridge and sand stop none.
bool StopsTank(const TBlock& b, bool hovering) {
  return b.Kind == BlockStone || b.Kind == BlockBrick || (b.Kind == BlockWater && !hovering);
}

// Puts a tank that is off the field back on its edge; true when it did. The
// left test looks at where the step would end, the other three at where the
// tank stands, so a tank may stand one step beyond the right, top or bottom
// edge for one tick before it is put back.
bool PutBackOnField(const Game& g, TTank& t, const Box& sweep) {
  const std::int64_t width = g.Display.Width(), height = g.Display.Height();
  if (sweep.X < 0)
    t.X = 0;
  else if (sweep.X > width - t.Width)
    t.X = static_cast<std::int32_t>(width - t.Width);
  else if (t.Y < 0)
    t.Y = 0;
  else if (t.Y > height - t.Height)
    t.Y = static_cast<std::int32_t>(height - t.Height);
  else
    return false;
  return true;
}

// Moves the tank the way it faces; left and up decrease.
void Advance(TTank& t, std::int64_t by) {
  switch (t.Dir) {
    case DirLeft: t.X = PixelSum(t.X, -by); break;
    case DirRight: t.X = PixelSum(t.X, by); break;
    case DirUp: t.Y = PixelSum(t.Y, -by); break;
    case DirDown: t.Y = PixelSum(t.Y, by); break;
    default: break;
  }
}

// A stopped tank ends flush against what stopped it; the other coordinate stays.
void PutFlush(TTank& t, const Box& obstacle) {
  switch (t.Dir) {
    case DirLeft: t.X = PixelSum(obstacle.X, obstacle.Width); break;
    case DirRight: t.X = PixelSum(obstacle.X, -std::int64_t(t.Width)); break;
    case DirUp: t.Y = PixelSum(obstacle.Y, obstacle.Height); break;
    case DirDown: t.Y = PixelSum(obstacle.Y, -std::int64_t(t.Height)); break;
    default: break;
  }
}

bool AnySand(const GameState& s, const Box& sweep) {
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    if (b.Present && b.Kind == BlockSand && BoxesOverlap(sweep, b)) return true;
  }
  return false;
}

// The first other tank in play under the sweep, or -1.
int TankUnder(const GameState& s, int slot, const Box& sweep) {
  for (int k = 0; k < TankSlots; ++k) {
    const TTank& other = s.Tanks[std::size_t(k)];
    if (k != slot && other.Alive && BoxesOverlap(sweep, other)) return k;
  }
  return -1;
}

}  // namespace

bool StepTank(Game& g, int slot, int dir) {
  GameState& s = g.S;
  TTank& t = s.Tanks[std::size_t(slot)];
  bool moved = true, onSand = false, turned = false;
  if (t.Dir != dir) {
    t.Dir = static_cast<std::uint8_t>(dir);
    turned = true;
  }
  // One step in a hundred an enemy swerves at random; that is not a turn of its own.
  if (slot >= FirstEnemySlot && g.Rnd(100) == 8) {
    t.Dir = static_cast<std::uint8_t>(g.Rnd(4));
    g.Events.TankTurned(slot);
  }
  const Box sweep = SweepOf(t);
  if (PutBackOnField(g, t, sweep)) return false;

  Box obstacle{};
  // A power-up taken in this step may make the tank hover: the mines below look again.
  const bool hovering = Hovering(t);
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    if (b.Present && StopsTank(b, hovering) && BoxesOverlap(sweep, b)) {
      obstacle = BoxOf(b);
      moved = false;
      break;
    }
  }
  if (moved && !hovering) onSand = AnySand(s, sweep);
  // Only the players of this side pick power-ups up, and a tank in the way
  // does not stop that: power-ups are looked at before tanks.
  if (moved && PlayedHere(s, slot)) {
    for (int p = 0; p < PowerUpSlots; ++p) {
      const TPowerUp& pu = s.PowerUps[std::size_t(p)];
      if (pu.Present && BoxesOverlap(sweep.X, sweep.Y, sweep.Width, sweep.Height, pu.X, pu.Y, PowerUpSize, PowerUpSize)) {
        PickUpPowerUp(g, p, slot);
        break;
      }
    }
  }
  if (moved) {
    const int other = TankUnder(s, slot, sweep);
    if (other >= 0) {
      obstacle = BoxOf(s.Tanks[std::size_t(other)]);
      moved = false;
    }
  }
  // Mines come last: a step that a tank or a wall stops never sets one off.
  if (moved && !Hovering(t)) {
    const int mines = MineSlotsInUse(s);
    for (int m = 1; m <= mines; ++m) {
      const TMine& mine = s.Mines[std::size_t(m)];
      if (mine.Active && BoxesOverlap(sweep, mine)) {
        // The tank is blown up where it stands and nothing else of the step
        // happens. It was not blocked, so the step reports no stop: an enemy
        // that dies here does not look for a new way.
        MineGoesOff(g, m, slot);
        return true;
      }
    }
  }

  if (moved) {
    if (slot == 0) g.Sound.SetPan(s.LocalPlayer, PanFor(t.X, t.Width));
    Advance(t, onSand ? 1 : t.Speed);
  } else {
    PutFlush(t, obstacle);
  }
  if (turned) g.Events.TankTurned(slot);
  if (slot >= FirstEnemySlot && !t.ShotInFlight && g.Rnd(s.EnemyFireOdds) == 1) FireShot(g, slot);
  return moved;
}

bool RemoteStepTank(Game& g, int slot) {
  GameState& s = g.S;
  TTank& t = s.Tanks[std::size_t(slot)];
  const Box sweep = SweepOf(t);
  if (PutBackOnField(g, t, sweep)) return false;
  bool onSand = false;
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    if (!b.Present || !BoxesOverlap(sweep, b)) continue;
    // Here water stops even a hovering tank, until the deciding side moves it on.
    if (b.Kind == BlockStone || b.Kind == BlockBrick || b.Kind == BlockWater) return false;
    // The first sand ends the look at the map: walls later in the table go unseen.
    if (b.Kind == BlockSand && !Hovering(t)) {
      onSand = true;
      break;
    }
  }
  if (TankUnder(s, slot, sweep) >= 0) return false;
  Advance(t, onSand ? 1 : t.Speed);
  return true;
}

}  // namespace tl
