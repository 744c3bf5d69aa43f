#pragma once
#include <initializer_list>

#include "media/input.h"
#include "media/keys.h"

namespace tl {

// The keyboard assignments of the input component: up to three keys per state.
// The numeric pad keys are the platform's own business; here are the rest.
template <class IsHeld>
InputBits KeyboardStates(IsHeld&& held) {
  InputBits bits;
  const auto any = [&](std::initializer_list<Key> keys) {
    for (Key k : keys)
      if (held(k)) return true;
    return false;
  };
  bits[IsUp] = any({Key::K, Key::Up});
  bits[IsDown] = any({Key::J, Key::Down});
  bits[IsLeft] = any({Key::H, Key::Left});
  bits[IsRight] = any({Key::L, Key::Right});
  bits[Button(1)] = any({Key::Z, Key::Space});
  bits[Button(2)] = any({Key::X, Key::Enter});
  bits[Button(9)] = any({Key::F2});
  return bits;
}

// The second player's keys, with two players on one computer: W A S D steer,
// Left Ctrl fires, Left Shift lays a mine and Tab is their start button.
template <class IsHeld>
InputBits SecondKeyboardStates(IsHeld&& held) {
  InputBits bits;
  bits[IsUp] = held(Key::W);
  bits[IsDown] = held(Key::S);
  bits[IsLeft] = held(Key::A);
  bits[IsRight] = held(Key::D);
  bits[Button(1)] = held(Key::LCtrl);
  bits[Button(3)] = held(Key::LShift);
  bits[Button(4)] = held(Key::Tab);
  return bits;
}

}  // namespace tl
