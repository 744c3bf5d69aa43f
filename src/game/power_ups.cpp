#include "game/power_ups.h"

#include "game/game.h"

namespace tl {

// Only one ammunition holds at a time: the last one taken wins, a raised shot
// speed stays.
void ApplyPowerUp(GameState& s, std::uint8_t kind, int slot, PowerUpTaker taker) {
  TTank& t = s.Tanks[std::size_t(slot)];
  const bool here = taker == PowerUpTaker::Here;
  switch (kind) {
    case PuSpeed:
      if (t.Speed < 4) t.Speed += 1;
      break;
    case PuArmour:
      t.Armour = PixelSum(t.Armour, 3);
      if (!here) t.Terrain = PuArmour;
      break;
    case PuFastAmmo:
      if (t.ShotSpeed < 10) t.ShotSpeed += 2;
      t.AmmoKind = AmmoFast;
      break;
    case PuHardAmmo: t.AmmoKind = AmmoHard; break;
    case PuHomeShield: s.HomeShield += 20; break;
    case PuExtraLife:
      if (here && PlayedHere(s, slot)) s.Player(slot).Lives += 1;
      break;
    case PuHover:
      if (here) t.Terrain = TerrainHover;
      break;
    case PuFireAmmo: t.AmmoKind = AmmoFire; break;
    default: break;
  }
}

void DropPowerUp(Game& g) {
  GameState& s = g.S;
  int slot = 0;
  while (slot < PowerUpSlots && s.PowerUps[std::size_t(slot)].Present) ++slot;
  if (slot == PowerUpSlots) return;  // six lie on the field: this one is lost
  TPowerUp& p = s.PowerUps[std::size_t(slot)];
  // Never fire ammunition, and anywhere in the upper field, walls and water included.
  p.Kind = static_cast<std::uint8_t>(g.Rnd(7) + 1);
  p.X = g.Rnd(580);
  p.Y = g.Rnd(300);
  p.Present = true;
  p.Visible = true;
  p.SecondsLeft = 30;
  g.Events.PowerUpDropped(slot);
}

void PickUpPowerUp(Game& g, int index, int slot) {
  GameState& s = g.S;
  TPowerUp& p = s.PowerUps[std::size_t(index)];
  TTank& t = s.Tanks[std::size_t(slot)];
  g.Events.PowerUpTaken(index, slot);
  p.Present = false;
  g.Sound.SetPan(WaveFanfar, PanFor(t.X, t.Width));
  g.Sound.Play(WaveFanfar);
  ApplyPowerUp(s, p.Kind, slot, PowerUpTaker::Here);
}

}  // namespace tl
