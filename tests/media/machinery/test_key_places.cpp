// Keys by their place: the players' keys, the first player's spare keys and
// the game's own, and which bindings a game can be played with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "media/machinery/key_places.h"

namespace tl {
namespace {

// Each place maps to a default key and to the player who uses it. Player 0 also owns the spare
// keys (K, Z and the keypad arrows), player 1 owns the left-hand keys, and -1 stands for the
// game's own keys and for any unbound or out-of-range place.
TEST(KeyPlaces, TheDefaultKeysAtTheirPlaces) {
  struct Case {
    KeyPlace Place;
    Key K;
    int Player;
  };
  const Case cases[] = {
      {place::Up, Key::Up, 0},         {place::Space, Key::Space, 0},    {place::M, Key::M, 0},
      {place::K, Key::K, 0},           {place::Z, Key::Z, 0},            {place::Keypad8, Key::Up, 0},
      {place::Keypad4, Key::Left, 0},  {place::W, Key::W, 1},            {place::A, Key::A, 1},
      {place::LeftCtrl, Key::LCtrl, 1}, {place::LeftShift, Key::LShift, 1}, {place::Tab, Key::Tab, 1},
      {place::Enter, Key::Enter, -1},  {place::KeypadEnter, Key::Enter, -1}, {place::F2, Key::F2, -1},
      {place::Escape, Key::Escape, -1}, {20 /* Q */, Key::Other, -1},   {NoKey, Key::Other, -1},
      {KeyPlaceCount, Key::Other, -1}, {-3, Key::Other, -1},
  };
  // Built without bindings, KeyPlaces gives the default layout these cases check.
  const KeyPlaces places;
  for (const Case& c : cases) {
    EXPECT_EQ(places.At(c.Place), c.K) << "place " << c.Place;
    EXPECT_EQ(places.PlayerAt(c.Place), c.Player) << "place " << c.Place;
  }
}

TEST(KeyPlaces, HeldKeysGiveTheirPlayersStates) {
  // Moving the first player's Start onto place 229 shows that the chosen bindings, not the
  // defaults, decide which held place gives a state.
  KeyBindings chosen = DefaultKeyBindings();
  chosen.Of(0, Control::Start) = 229;  // right shift
  const KeyPlaces places(chosen);
  std::array<std::uint8_t, KeyPlaceCount> down{};
  // W is the second player's up, Keypad4 is a spare left for the first player, and 229 is the
  // rebound Start.
  down[place::W] = down[place::Keypad4] = down[229] = 1;
  // The last argument picks whose states are read, so one key array serves both players.
  const InputBits first = StatesOfHeldKeys(down.data(), KeyPlaceCount, places, 0);
  const InputBits second = StatesOfHeldKeys(down.data(), KeyPlaceCount, places, 1);
  EXPECT_EQ(first, InputBits().set(IsLeft).set(std::size_t(Button(4))));
  EXPECT_EQ(second, InputBits().set(IsUp));
  // A reading of fewer keys than there are places reads no further.
  EXPECT_EQ(StatesOfHeldKeys(down.data(), place::W, places, 1), InputBits());
}

// Playable rejects a key bound twice, the game's own keys (function keys, Enter, Alt, Pause) and
// places out of range. An unbound control or a free letter like Q is accepted.
TEST(KeyBindings, OnlySoundBindingsArePlayable) {
  // Returns the defaults with one binding changed.
  const auto with = [](int player, Control c, KeyPlace place) {
    KeyBindings b = DefaultKeyBindings();
    b.Of(player, c) = place;
    return b;
  };
  struct Case {
    const char* Name;
    KeyBindings Keys;
    bool Playable;
  };
  const Case cases[] = {
      {"the defaults", DefaultKeyBindings(), true},
      {"player 1 without a mine key", with(0, Control::Mine, NoKey), true},
      {"player 2 firing with Q", with(1, Control::Fire, 20), true},
      {"a key given twice", with(1, Control::Fire, place::Space), false},
      {"F5", with(0, Control::Start, place::F5), false},
      {"F24", with(0, Control::Start, place::F24), false},
      {"Enter", with(0, Control::Start, place::Enter), false},
      {"Alt", with(1, Control::Mine, place::RightAlt), false},
      {"Pause", with(1, Control::Mine, place::Pause), false},
      {"a place there is not", with(1, Control::Up, KeyPlaceCount), false},
      {"a place below the first", with(1, Control::Up, -1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Playable(c.Keys), c.Playable) << c.Name;
  // OwnerOf gives the player and control a place is bound to; for a spare key or NoKey it gives
  // nothing.
  EXPECT_EQ(OwnerOf(DefaultKeyBindings(), place::LeftCtrl), (KeyOwner{1, Control::Fire}));
  EXPECT_FALSE(OwnerOf(DefaultKeyBindings(), place::K)) << "a spare key is nobody's choice";
  EXPECT_FALSE(OwnerOf(DefaultKeyBindings(), NoKey));
}

}  // namespace
}  // namespace tl
