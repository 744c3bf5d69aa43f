#pragma once

namespace tl {

// The keys the game's window handlers know, whatever the platform calls them.
enum class Key {
  Other, Escape, Enter, Space, Pause, M, F1, F2, F5, F6, F7, F8, F9,
  Left, Right, Up, Down, Z, X, H, J, K, L,
  // The second player's, with two players on one computer.
  W, A, S, D, LCtrl, LShift, Tab,
  // The first player's start key: none unless the player chooses one.
  Start,
};

}  // namespace tl
