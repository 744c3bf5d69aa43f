#pragma once
#include <initializer_list>

#include "media/input.h"
#include "media/keys.h"

namespace tl {

// The keyboard assignments of the input components: which of the game's keys
// gives which input state to which player. Player 0 is this side's (the
// first) player, player 1 the second player at this computer: W A S D steer,
// Left Ctrl fires, Left Shift lays a mine and Tab is their start button. The
// keys a player chose, and the numeric pad's arrows, come here as these keys
// (see KeyPlaces).
// A key's press of a button latches until the frame tick acts on it; the
// keys marked at once (the first player's Space and M, and the second
// player's fire and mine keys like them) act on their key-down instead.
struct KeyAssignment {
  Key K;
  int Player;
  int State;
  bool AtOnce = false;
};
constexpr KeyAssignment KeyAssignments[] = {
    {Key::K, 0, IsUp},
    {Key::Up, 0, IsUp},
    {Key::J, 0, IsDown},
    {Key::Down, 0, IsDown},
    {Key::H, 0, IsLeft},
    {Key::Left, 0, IsLeft},
    {Key::L, 0, IsRight},
    {Key::Right, 0, IsRight},
    {Key::Z, 0, Button(1)},
    {Key::Space, 0, Button(1), true},
    {Key::X, 0, Button(2)},
    {Key::Enter, 0, Button(2)},
    {Key::F2, 0, Button(9)},
    {Key::Start, 0, Button(4)},
    {Key::W, 1, IsUp},
    {Key::S, 1, IsDown},
    {Key::A, 1, IsLeft},
    {Key::D, 1, IsRight},
    {Key::LCtrl, 1, Button(1), true},
    {Key::Tab, 1, Button(4)},
};

// The states a player's held keys give.
template <class IsHeld>
InputBits PlayerKeyStates(int player, IsHeld&& held) {
  InputBits bits;
  for (const KeyAssignment& a : KeyAssignments)
    if (a.Player == player && held(a.K)) bits.set(std::size_t(a.State));
  return bits;
}
template <class IsHeld>
InputBits KeyboardStates(IsHeld&& held) { return PlayerKeyStates(0, held); }
template <class IsHeld>
InputBits SecondKeyboardStates(IsHeld&& held) { return PlayerKeyStates(1, held); }

// Keys that press a button at their key-down and give no held state: M lays
// the first player's mine, Left Shift the second player's.
constexpr KeyAssignment PressOnlyKeys[] = {{Key::M, 0, Button(3), true}, {Key::LShift, 1, Button(3), true}};

// The player a key belongs to and the state it gives; nothing for a key of no player.
struct KeyUse {
  int Player = -1;
  int State = -1;
  bool AtOnce = false;
};
constexpr KeyUse UseOfKey(Key k) {
  for (const KeyAssignment& a : KeyAssignments)
    if (a.K == k) return {a.Player, a.State, a.AtOnce};
  for (const KeyAssignment& a : PressOnlyKeys)
    if (a.K == k) return {a.Player, a.State, a.AtOnce};
  return {};
}

}  // namespace tl
