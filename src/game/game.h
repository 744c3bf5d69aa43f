#pragma once
#include <array>

#include "game/game_events.h"
#include "game/game_state.h"
#include "game/hooks.h"
#include "game/player_command.h"
#include "media/clock.h"
#include "media/machinery/frame_timer.h"
#include "media/input.h"
#include "media/message_box.h"
#include "media/random.h"
#include "media/sound_list.h"
#include "media/surface.h"

namespace tl {

// Everything a rule may touch: the state, and the machine behind small interfaces.
struct Game {
  GameState& S;
  Surface& Display;
  SoundList& Sound;
  InputDevice& Input;  // this side's player's keyboard, joystick and game controller
  GameEvents& Events;  // what happened, for whoever must know of it
  Random& Rnd;
  Clock& Time;
  FrameTimer& DXTimer;
  GameTimer& Timer1;  // five-second enemy entry timer
  GameTimer& Timer2;  // one-second level timer
  MessageBoxes& Boxes;
  Hooks& Flow;
  // The second player's controls when two players share this computer.
  InputDevice* SecondInput = nullptr;
  // Each player slot's command of this tick, read once as the tick begins.
  std::array<PlayerCommand, 2> Commands{};

  // The controls of the player of a slot played here; none for the other
  // side's player or an enemy.
  InputDevice* ControlsOf(int slot) {
    if (slot == S.LocalPlayer) return &Input;
    if (S.SameComputer && (slot == 0 || slot == 1)) return SecondInput;
    return nullptr;
  }

  bool TwoPlayer() const { return !S.SinglePlayer; }
  // The side that decides: a one-player game, or the host of a two-player game.
  bool Authoritative() const { return S.SinglePlayer || S.IsHost; }

  std::uint32_t Now() { return Time.Milliseconds(); }
  void StartTimer1() { Timer1.Start(Now()); }
  void StartTimer2() { Timer2.Start(Now()); }
  void EnableFrameTimer(bool on) { DXTimer.SetEnabled(on, Now()); }
};

// The file of level n: LevelsDir + "level" + n + ".tlv".
std::string LevelFileName(const GameState& s, std::int32_t n);

}  // namespace tl
