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

}  // namespace tl
