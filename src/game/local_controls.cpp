#include "game/local_controls.h"

#include "game/game.h"
#include "game/player_scores.h"
#include "game/shots.h"

namespace tl {

namespace {

// Outside play the own tank slot holds a cleared tank at the field's corner:
// a shot or a mine there would lie in wait for the first enemy to enter.
TTank* OwnTankInPlay(Game& g, int slot) {
  GameState& s = g.S;
  TTank& own = s.Tanks[std::size_t(slot)];
  if (!LevelInPlay(s) || PlayerIsOut(s, slot) || !own.Alive || !g.DXTimer.Enabled()) return nullptr;
  return &own;
}

}  // namespace

void ActOnPresses(Game& g, int slot, const PlayerCommand& c) {
  InputDevice* controls = g.ControlsOf(slot);
  if (!controls || !OwnTankInPlay(g, slot)) return;
  if (c.Fire) UseUp(*controls, Press::Fire);
  if (c.Mine) UseUp(*controls, Press::Mine);
  ObeyPresses(g, slot, c);
}

void ObeyPresses(Game& g, int slot, const PlayerCommand& c) {
  if (c.Fire) FireOwnShot(g, slot);
  if (c.Mine) LayOwnMine(g, slot);
}

void FireOwnShot(Game& g, int slot) {
  TTank* own = OwnTankInPlay(g, slot);
  if (!own || own->ShotInFlight) return;
  FireShot(g, slot);
  ChargeShot(g.S, slot);
}

void LayOwnMine(Game& g, int slot) {
  TTank* own = OwnTankInPlay(g, slot);
  if (!own || own->MinesLaid >= 3) return;
  // A tank that came back may find its three earlier mines still lying:
  // then the press lays nothing and costs nothing.
  own->MinesLaid += 1;
  const int mine = LayMine(g, slot);
  if (mine == 0) {
    own->MinesLaid -= 1;
    return;
  }
  ChargeMine(g.S, slot);
  g.Events.MineLaid(mine, slot);
}

}  // namespace tl
