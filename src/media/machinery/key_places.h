#pragma once
// Keys by their place on the keyboard. A player's keys are where they sit,
// whatever the layout prints on them: player 2's W A S D lie where W A S D
// lie on a US keyboard, on a French keyboard too. Each player's keys can be
// changed; the game's own keys (the F-keys, Pause, Escape, Enter and the Alt
// of Alt+Enter) stay where they are. Letters whose meaning is their label,
// typed codes and names, come as typed text and never pass through here.
#include <array>
#include <cstdint>
#include <optional>

#include "media/input.h"
#include "media/keys.h"

namespace tl {

// A key's place, numbered as USB keyboards number their keys (and SDL its
// scancodes): the place of a US keyboard's W is 26 whatever is printed on it.
using KeyPlace = std::int32_t;
constexpr KeyPlace NoKey = 0;
constexpr KeyPlace KeyPlaceCount = 512;

namespace place {
constexpr KeyPlace A = 4, D = 7, H = 11, J = 13, K = 14, L = 15, M = 16, S = 22, W = 26, X = 27, Z = 29;
constexpr KeyPlace Enter = 40, Escape = 41, Tab = 43, Space = 44;
constexpr KeyPlace F1 = 58, F2 = 59, F5 = 62, F6 = 63, F7 = 64, F8 = 65, F9 = 66, F12 = 69, Pause = 72;
constexpr KeyPlace Right = 79, Left = 80, Down = 81, Up = 82;
constexpr KeyPlace KeypadEnter = 88, Keypad2 = 90, Keypad4 = 92, Keypad6 = 94, Keypad8 = 96;
constexpr KeyPlace F13 = 104, F24 = 115;
constexpr KeyPlace LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightAlt = 230;
}  // namespace place

// What a player does with a key of their own, in the order the settings show them.
enum class Control { Up, Down, Left, Right, Fire, Mine, Start };
constexpr int ControlCount = 7;
constexpr int KeyPlayers = 2;  // the first and the second player at this computer

// Each player's key for each control; NoKey where a player has none.
struct KeyBindings {
  std::array<std::array<KeyPlace, ControlCount>, KeyPlayers> Keys{};
  KeyPlace& Of(int player, Control c) { return Keys[std::size_t(player)][std::size_t(c)]; }
  KeyPlace Of(int player, Control c) const { return Keys[std::size_t(player)][std::size_t(c)]; }
  bool operator==(const KeyBindings&) const = default;
};

// Player 1 steers with the arrows, fires with Space, lays a mine with M and
// has no start key of their own (Enter goes on for everyone); player 2 has
// W A S D, Left Ctrl, Left Shift and Tab.
KeyBindings DefaultKeyBindings();

// A key that is the game's and no player's.
bool GamesOwnKey(KeyPlace place);

// The player and the control a key gives, by the bindings.
struct KeyOwner {
  int Player = 0;
  Control What = Control::Up;
  bool operator==(const KeyOwner&) const = default;
};
std::optional<KeyOwner> OwnerOf(const KeyBindings& keys, KeyPlace place);

// Bindings a game can be played with: every key a place there is, none of
// the game's own, none given twice.
bool Playable(const KeyBindings& keys);

// The game's key a player's control gives: the first player's are the
// arrows, Space, M and a start key of its own; the second player's W A S D,
// Left Ctrl, Left Shift and Tab. The rules and recorded games know only these.
Key KeyOfControl(int player, Control c);

// A key's place turned into the game's key, as the keyboard's events and
// readings meet the game. Beside the players' keys, the first player also
// steers with H J K L and the numeric pad's arrows and fires with Z (X is
// their unused second button), as long as no player has taken those places.
class KeyPlaces {
 public:
  explicit KeyPlaces(const KeyBindings& keys = DefaultKeyBindings());
  Key At(KeyPlace place) const;
  // Whose key is at the place: 0 or 1; -1 for a key of no player.
  int PlayerAt(KeyPlace place) const;

 private:
  std::array<Key, KeyPlaceCount> keys_{};
  std::array<std::int8_t, KeyPlaceCount> players_{};
};

// The input states a player's held keys give: `down` holds a byte for each
// of the first `count` places, not 0 where the key there is held.
InputBits StatesOfHeldKeys(const std::uint8_t* down, int count, const KeyPlaces& places, int player);

}  // namespace tl
