#include "game/shots.h"

#include "game/enemies.h"
#include "game/game.h"
#include "game/player_scores.h"
#include "game/power_ups.h"
#include "game/sounds.h"
#include "game/tank_kinds.h"

namespace tl {

namespace {

constexpr std::int32_t ShotSize = 10, MineSize = 10;

// Round(size / 2 - 5): centres a 10-pixel shot or mine on a side of that size.
std::int32_t CentreOn(std::int32_t size) { return RoundHalfEven(std::int64_t(size) - 10, 2); }

void EndShot(Game& g, int slot) {
  ClearShot(g.S, slot);
  g.Events.ShotGone(slot);
}

// One step of flight; true when the shot's corner has passed the edge it flies towards.
bool Fly(TShot& shot, std::int64_t width, std::int64_t height) {
  switch (shot.Dir) {
    case DirLeft: shot.X = PixelSum(shot.X, -std::int64_t(shot.Speed)); return shot.X < 0;
    case DirRight: shot.X = PixelSum(shot.X, shot.Speed); return shot.X > width;
    case DirUp: shot.Y = PixelSum(shot.Y, -std::int64_t(shot.Speed)); return shot.Y < 0;
    case DirDown: shot.Y = PixelSum(shot.Y, shot.Speed); return shot.Y > height;
    default: return false;
  }
}

bool StopsShot(const TBlock& b) {
  return b.Kind == BlockStone || b.Kind == BlockBrick || b.Kind == BlockBridge;
}

// Hard ammunition breaks stone and brick at once and a bridge in two hits.
void DamageBlock(TBlock& b, bool hard) {
  if (!hard)
    b.Strength -= 1;
  else if (b.Kind == BlockBridge)
    b.Strength -= 4;
  else
    b.Strength = 0;
}

// The follow-up of an enemy destroyed by a player's shot or mine: its
// power-up, the blast, the points, the next enemy from the quota, and perhaps
// the level won.
void EnemyDestroyed(Game& g, int slot, int killer) {
  GameState& s = g.S;
  const TTank& t = s.Tanks[std::size_t(slot)];
  if (t.CarriesPowerUp) DropPowerUp(g);
  PlayAt(g, WaveExplosion, PanFor(t.X, t.Width), -500);
  CreditKill(s, killer, t.Kind);
  SpawnEnemy(g, g.Rnd(3));
  if (s.EnemiesEntered && !AnyEnemyAlive(s)) g.Flow.LevelWon();
}

// A tank destroyed by a player's shot or mine (the killer's slot): an enemy's
// follow-up, or a life lost by a player played here. The other side's
// player's tank: its own side learns of it from the message.
void TankDestroyed(Game& g, int slot, int killer) {
  if (slot >= FirstEnemySlot)
    EnemyDestroyed(g, slot, killer);
  else if (PlayedHere(g.S, slot))
    g.Flow.LoseLocalTank(slot);
}

// Stage 2: the first stone, brick or bridge under the shot takes the hit.
bool HitBlock(Game& g, int slot) {
  GameState& s = g.S;
  const TShot& shot = s.Shots[std::size_t(slot)];
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    TBlock& b = s.Blocks[std::size_t(i)];
    if (!b.Present || !StopsShot(b) || !BoxesOverlap(shot, b)) continue;
    EndShot(g, slot);
    DamageBlock(b, shot.Kind == AmmoHard);
    if (b.Strength > 0) {
      PlayAt(g, WaveHard, PanFor(b.X, b.Width), 0);
      g.Events.BlockHit(i);
    } else {
      g.Events.BlockDestroyed(i, shot.Owner);
      BreakBlock(g, i, shot.Owner);
    }
    return true;
  }
  return false;
}

// Stage 3: any shot, the player's own too, destroys an unshielded home base.
bool HitHome(Game& g, int slot) {
  const TShot& shot = g.S.Shots[std::size_t(slot)];
  if (g.S.HomeShield != 0 || !BoxesOverlap(shot, HomeBox{})) return false;
  EndShot(g, slot);
  g.Events.HomeDestroyed();
  g.Flow.HomeLost();
  return true;
}

// Stage 4: the first tank under the shot, but never the shot's owner, and
// never an enemy when an enemy fired: enemies do not hit each other.
bool HitTank(Game& g, int slot) {
  GameState& s = g.S;
  const TShot& shot = s.Shots[std::size_t(slot)];
  for (int k = 0; k < TankSlots; ++k) {
    TTank& t = s.Tanks[std::size_t(k)];
    if (!t.Alive || k == shot.Owner || (shot.FromEnemy && k >= FirstEnemySlot)) continue;
    if (!BoxesOverlap(shot, t)) continue;
    const std::int32_t owner = shot.Owner;
    EndShot(g, slot);
    t.Armour = shot.Kind == AmmoHard ? 0 : PixelSum(t.Armour, -1);
    if (t.Armour != 0) {
      PlayAt(g, WaveRicochet, PanFor(t.X, t.Width), 0);
      g.Events.TankHit(k);
      return true;
    }
    t.Alive = false;
    g.Events.TankDestroyed(k, owner);
    TankDestroyed(g, k, owner);
    return true;
  }
  return false;
}

// Stage 5: only the first other shot that a player fired is a candidate; if
// it does not meet this one, no later slot is looked at. Enemy shots never
// meet enemy shots.
void MeetShot(Game& g, int slot) {
  GameState& s = g.S;
  for (int j = 0; j < ShotSlots; ++j) {
    const TShot& other = s.Shots[std::size_t(j)];
    if (j == slot || !other.Active || (other.Owner != 0 && other.Owner != 1)) continue;
    if (BoxesOverlap(s.Shots[std::size_t(slot)], other)) {
      EndShot(g, slot);
      EndShot(g, j);
    }
    return;
  }
}

}  // namespace

void ClearShot(GameState& s, int slot) {
  TShot& shot = s.Shots[std::size_t(slot)];
  if (shot.Owner >= 0 && shot.Owner < TankSlots) s.Tanks[std::size_t(shot.Owner)].ShotInFlight = false;
  shot.Active = false;
}

void BreakBlock(Game& g, int block, int shooter) {
  GameState& s = g.S;
  TBlock& b = s.Blocks[std::size_t(block)];
  if (!StopsShot(b)) return;
  CreditBlock(s, shooter, b.Kind);
  if (b.Kind == BlockBridge)
    b.Kind = BlockWater;  // keeps its slot and place
  else
    b.Present = false;
}

void PlaceShot(TShot& shot, std::int32_t owner, std::int32_t x, std::int32_t y, std::int32_t speed, std::uint8_t kind,
               std::uint8_t dir, bool fromEnemy) {
  shot.Active = true;
  shot.Owner = owner;
  shot.X = x;
  shot.Y = y;
  shot.Width = shot.Height = ShotSize;
  shot.Speed = speed;
  shot.Kind = kind;
  shot.Dir = dir;
  shot.FromEnemy = fromEnemy;
}

void FireShot(Game& g, int slot) {
  GameState& s = g.S;
  TTank& t = s.Tanks[std::size_t(slot)];
  t.ShotInFlight = true;
  // Centred on the front side: inside the tank's box for left and up, just outside for right and down.
  std::int32_t x = t.X, y = t.Y;
  switch (t.Dir) {
    case DirLeft: y = PixelSum(t.Y, CentreOn(t.Height)); break;
    case DirRight: x = PixelSum(t.X, t.Width); y = PixelSum(t.Y, CentreOn(t.Height)); break;
    case DirUp: x = PixelSum(t.X, CentreOn(t.Width)); break;
    case DirDown: x = PixelSum(t.X, CentreOn(t.Width)); y = PixelSum(t.Y, t.Height); break;
    default: break;
  }
  const bool fromEnemy = slot >= FirstEnemySlot;
  PlaceShot(s.Shots[std::size_t(slot)], slot, x, y, t.ShotSpeed, t.AmmoKind, t.Dir, fromEnemy);
  PlayAt(g, WaveSkott, PanFor(t.X, t.Width), fromEnemy ? -1000 : 0);
  g.Events.ShotFired(slot);
}

int LayMine(Game& g, int slot) {
  GameState& s = g.S;
  const TTank& t = s.Tanks[std::size_t(slot)];
  // The second player on this computer lays into their own part of the table.
  const int first = SecondPlayerHere(s, slot) ? MineSlots + 1 : 1;
  for (int m = first; m < first + MineSlots; ++m) {
    TMine& mine = s.Mines[std::size_t(m)];
    if (mine.Active) continue;
    mine.Active = true;
    mine.Width = mine.Height = MineSize;
    // Centred on the rear side: a 5-pixel gap behind a tank facing left or up,
    // touching one facing right or down.
    switch (t.Dir) {
      case DirLeft: mine.X = PixelSum(t.X, std::int64_t(t.Width) + 5); mine.Y = PixelSum(t.Y, CentreOn(t.Height)); break;
      case DirRight: mine.X = PixelSum(t.X, -10); mine.Y = PixelSum(t.Y, CentreOn(t.Height)); break;
      case DirUp: mine.X = PixelSum(t.X, CentreOn(t.Width)); mine.Y = PixelSum(t.Y, std::int64_t(t.Height) + 5); break;
      case DirDown: mine.X = PixelSum(t.X, CentreOn(t.Width)); mine.Y = PixelSum(t.Y, -10); break;
      default: mine.X = t.X; mine.Y = t.Y; break;
    }
    return m;
  }
  return 0;
}

void ShotPass(Game& g) {
  GameState& s = g.S;
  const std::int64_t width = g.Display.Width(), height = g.Display.Height();
  for (int slot = 0; slot < ShotSlots; ++slot) {
    TShot& shot = s.Shots[std::size_t(slot)];
    if (!shot.Active) continue;
    if (Fly(shot, width, height)) {
      EndShot(g, slot);
      continue;
    }
    if (HitBlock(g, slot)) continue;
    // A player who is out no longer takes part: shots still break walls but
    // pass the home base, tanks and other shots. With two players on this
    // computer the one still in play takes part for both.
    if (s.Local().Out && !s.SameComputer) continue;
    // The home base hit ends the whole pass: later slots neither fly nor hit this tick.
    if (HitHome(g, slot)) return;
    if (HitTank(g, slot)) continue;
    MeetShot(g, slot);
  }
}

void FlyShots(Game& g) {
  GameState& s = g.S;
  const std::int64_t width = g.Display.Width(), height = g.Display.Height();
  for (int slot = 0; slot < ShotSlots; ++slot) {
    TShot& shot = s.Shots[std::size_t(slot)];
    if (shot.Active && Fly(shot, width, height)) ClearShot(s, slot);
  }
}

void MineGoesOff(Game& g, int mine, int slot) {
  GameState& s = g.S;
  s.Mines[std::size_t(mine)].Active = false;
  const int owner = MineOwner(s, mine);
  s.Tanks[std::size_t(owner)].MinesLaid -= 1;
  TTank& t = s.Tanks[std::size_t(slot)];
  t.Armour = 0;
  t.Alive = false;
  g.Events.MineWentOff(mine, slot);
  // Its kill always scores for the player who laid it.
  TankDestroyed(g, slot, owner);
}

}  // namespace tl
