#pragma once
// The parts every game is made of: the state, the one generator, the frame
// timer, the two game timers and each player's controls, set up as the main
// window sets them up. The program, the simulator, the demo player, the
// fuzzers and the tests all hold these same parts.
#include <cstdint>
#include <optional>
#include <string>

#include "game/assembly/handled_events.h"
#include "game/game.h"

namespace tl {

struct GameCore {
  GameState S;
  Random Rnd;
  FrameTimer DXTimer;
  GameTimer Timer1{5000};  // five-second enemy entry timer
  GameTimer Timer2{1000};  // one-second level timer
  InputDevice DXInput;      // this side's player's keys, joystick and pad
  InputDevice SecondInput;  // the second player's, with two players on this computer

  // Without second keys the second player's controls report nothing.
  explicit GameCore(InputSource& keys, InputSource* secondKeys = nullptr);

  // The rules' view of these parts, on the machine and the layers given.
  Game GameOn(Surface& display, SoundList& sound, GameEvents& events, Clock& time, MessageBoxes& boxes, Hooks& flow);

  // The state as the main window sets it up when it is created: the entry
  // points, level 1, the seed, the levels beside the program, a game of one.
  void SetUp(const std::string& programDir, std::uint32_t seed);
};

// One turn of the idle loop: the due game timers, then a frame tick if one is
// due; each told to the listener (if any) after it ran.
void Pump(Game& g, HandledEvents* heard = nullptr);
// Milliseconds the loop may sleep before something is due (nothing: wait for an event).
std::optional<std::uint32_t> SleepBudget(Game& g);

// "levels/" beside the program; ProgramDir always ends in one separator.
std::string WithTrailingSeparator(const std::string& dir);

}  // namespace tl
