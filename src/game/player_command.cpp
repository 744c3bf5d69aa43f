/*
 * Maps the three presses to button states of the input component and reads one PlayerCommand after
 * a single Update of the device. UseUp consumes a press's state so that it acts only once.
 */
#include "game/player_command.h"

#include "game/game_state.h"

namespace tl {

int StateOf(Press press) {
  switch (press) {
    case Press::Fire: return Button(1);
    case Press::Mine: return Button(3);
    case Press::Start: return Button(4);
  }
  // Reached only for a value outside the enumerators, which then reads as Start.
  return Button(4);
}

bool IsPress(int state) { return state == Button(1) || state == Button(3) || state == Button(4); }

PlayerCommand OnlyPress(int state) {
  PlayerCommand c;
  c.Fire = state == Button(1);
  c.Mine = state == Button(3);
  c.Start = state == Button(4);
  return c;
}

namespace {

// Directions held together: the first in this order wins.
int HeldDirection(const InputDevice& in) {
  if (in.Has(IsLeft)) return DirLeft;
  if (in.Has(IsRight)) return DirRight;
  if (in.Has(IsUp)) return DirUp;
  if (in.Has(IsDown)) return DirDown;
  return NoDirection;
}

}  // namespace

PlayerCommand ReadCommand(InputDevice& in) {
  in.Update();
  PlayerCommand c;
  c.Dir = HeldDirection(in);
  c.Fire = in.Has(StateOf(Press::Fire));
  c.Mine = in.Has(StateOf(Press::Mine));
  c.Start = in.Has(StateOf(Press::Start));
  // StartFresh requires Start to be held as well, so freshness alone never sets it.
  c.StartFresh = c.Start && in.Fresh(StateOf(Press::Start));
  return c;
}

void UseUp(InputDevice& in, Press press) { in.Consume(StateOf(press)); }

}  // namespace tl
