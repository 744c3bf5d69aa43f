#pragma once
#include "media/input.h"

namespace tl {

constexpr int NoDirection = -1;

// What a player asks of the game in one tick, whether from the keyboard, the
// joystick or the game controller: they all reach the input component's states.
struct PlayerCommand {
  int Dir = NoDirection;    // the first held of left, right, up, down
  bool Fire = false;        // button 1 went down and has not been acted on
  bool Mine = false;        // button 3
  bool Start = false;       // button 4: a new game, or on past the intro or the results
  bool StartFresh = false;  // button 4 went down since the last reading, not held over
};

// The presses a command carries.
enum class Press { Fire, Mine, Start };

// The input state of a press.
int StateOf(Press press);
// The press an input state is, if it is one of the three.
bool IsPress(int state);
// A command of that one press alone.
PlayerCommand OnlyPress(int state);

// Reads the input afresh and builds the command from the component's states.
PlayerCommand ReadCommand(InputDevice& in);
// A press acted on is used up: a held button acts once per press, a direction
// acts for as long as it is held.
void UseUp(InputDevice& in, Press press);

}  // namespace tl
