/*
 * Maps places on the keyboard to the game's keys. The KeyPlaces constructor fills a table of 512
 * places in three passes, each overriding the one before: first the first player's spare keys,
 * then every binding at a real place that is not the game's own, then the game's own keys over
 * everything. StatesOfHeldKeys reads held places through that table and hands the resulting keys
 * to PlayerKeyStates, while Playable and OwnerOf check and query the bindings themselves.
 */
#include "media/machinery/key_places.h"

#include <bitset>

#include "media/machinery/keyboard_map.h"

namespace tl {

namespace {

// Place 0 is NoKey and 512 lies past the end of the tables, so both fall outside.
bool RealPlace(KeyPlace place) { return place > NoKey && place < KeyPlaceCount; }

struct PlacedKey {
  KeyPlace Place;
  Key K;
};

// The game's own keys at their places.
constexpr PlacedKey GamesKeys[] = {
    {place::Escape, Key::Escape}, {place::Enter, Key::Enter}, {place::KeypadEnter, Key::Enter},
    {place::Pause, Key::Pause},   {place::F1, Key::F1},       {place::F2, Key::F2},
    {place::F5, Key::F5},         {place::F6, Key::F6},       {place::F7, Key::F7},
    {place::F8, Key::F8},         {place::F9, Key::F9},
};

// The first player's keys beside their own, where nobody has taken the place.
constexpr PlacedKey SpareKeys[] = {
    {place::K, Key::K},       {place::J, Key::J},         {place::H, Key::H},         {place::L, Key::L},
    {place::Z, Key::Z},       {place::X, Key::X},         {place::Keypad8, Key::Up},  {place::Keypad2, Key::Down},
    {place::Keypad4, Key::Left}, {place::Keypad6, Key::Right},
};

}  // namespace

KeyBindings DefaultKeyBindings() {
  KeyBindings b;
  b.Keys[0] = {place::Up, place::Down, place::Left, place::Right, place::Space, place::M, NoKey};
  b.Keys[1] = {place::W, place::S, place::A, place::D, place::LeftCtrl, place::LeftShift, place::Tab};
  return b;
}

bool GamesOwnKey(KeyPlace place) {
  // F13..F24 sit apart from F1..F12 in this numbering, hence the two ranges.
  const bool fKey = (place >= place::F1 && place <= place::F12) || (place >= place::F13 && place <= place::F24);
  return fKey || place == place::Pause || place == place::Escape || place == place::Enter ||
         place == place::KeypadEnter || place == place::LeftAlt || place == place::RightAlt;
}

std::optional<KeyOwner> OwnerOf(const KeyBindings& keys, KeyPlace place) {
  if (place == NoKey) return std::nullopt;
  // The scan goes player 0 first, control by control, so when a place is bound twice the first
  // match is reported.
  for (int player = 0; player < KeyPlayers; ++player)
    for (int c = 0; c < ControlCount; ++c)
      if (keys.Of(player, Control(c)) == place) return KeyOwner{player, Control(c)};
  return std::nullopt;
}

bool Playable(const KeyBindings& keys) {
  // Each real place may be used once across both players; unbound controls are skipped and never
  // count as duplicates.
  std::array<bool, KeyPlaceCount> taken{};
  for (const auto& player : keys.Keys)
    for (KeyPlace place : player) {
      if (place == NoKey) continue;
      if (!RealPlace(place) || GamesOwnKey(place) || taken[std::size_t(place)]) return false;
      taken[std::size_t(place)] = true;
    }
  return true;
}

Key KeyOfControl(int player, Control c) {
  static constexpr Key First[ControlCount] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::M, Key::Start};
  static constexpr Key Second[ControlCount] = {Key::W, Key::S, Key::A, Key::D, Key::LCtrl, Key::LShift, Key::Tab};
  // Player 0 takes the First row, and any other player number takes Second.
  return (player == 0 ? First : Second)[std::size_t(c)];
}

KeyPlaces::KeyPlaces(const KeyBindings& keys) {
  keys_.fill(Key::Other);
  players_.fill(-1);
  for (const PlacedKey& k : SpareKeys) {
    keys_[std::size_t(k.Place)] = k.K;
    players_[std::size_t(k.Place)] = 0;
  }
  for (int player = 0; player < KeyPlayers; ++player)
    for (int c = 0; c < ControlCount; ++c) {
      const KeyPlace at = keys.Of(player, Control(c));
      if (!RealPlace(at) || GamesOwnKey(at)) continue;
      // A bound place gives the fixed key of its control: player 2 binding Up to place 82 puts
      // Key::W at 82, overriding the arrow that sits there by default.
      keys_[std::size_t(at)] = KeyOfControl(player, Control(c));
      players_[std::size_t(at)] = std::int8_t(player);
    }
  // The game's keys stay the game's, whatever the bindings say.
  for (const PlacedKey& k : GamesKeys) {
    keys_[std::size_t(k.Place)] = k.K;
    players_[std::size_t(k.Place)] = -1;
  }
}

Key KeyPlaces::At(KeyPlace place) const { return RealPlace(place) ? keys_[std::size_t(place)] : Key::Other; }

int KeyPlaces::PlayerAt(KeyPlace place) const { return RealPlace(place) ? players_[std::size_t(place)] : -1; }

InputBits StatesOfHeldKeys(const std::uint8_t* down, int count, const KeyPlaces& places, int player) {
  static_assert(int(Key::Start) < 64, "every key has a bit");
  // Several places can give the same key, so the held set is indexed by key rather than by place.
  std::bitset<64> held;
  // Only places below both count and KeyPlaceCount are read.
  for (int at = 0; at < count && at < KeyPlaceCount; ++at)
    if (down[at]) held.set(std::size_t(places.At(at)));
  return PlayerKeyStates(player, [&](Key k) { return held[std::size_t(k)]; });
}

}  // namespace tl
