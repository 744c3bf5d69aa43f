/*
 * Turns the two players' stored key texts into key bindings and back. Each text must be exactly
 * seven comma-separated place numbers. A malformed text for either player, or a whole set that
 * Playable rejects, gives the default bindings of both players. Writing joins each player's places
 * with commas under that player's value name, in the same format the reader expects.
 */
#include "frontend/storage/stored_keys.h"

#include <charconv>
#include <optional>

namespace tl {

namespace {

// A place written as decimal digits alone, within the places there are.
std::optional<KeyPlace> PlaceNumber(const std::string& text) {
  // Digits only and at most three of them, so a sign, a space, a '+' or an empty piece is refused
  // before parsing.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  KeyPlace place = 0;
  std::from_chars(text.data(), text.data() + text.size(), place);
  if (place >= KeyPlaceCount) return std::nullopt;
  return place;
}

// One player's seven places, or nothing when the text is not exactly that.
std::optional<std::array<KeyPlace, ControlCount>> PlayerPlaces(const std::string& text) {
  std::array<KeyPlace, ControlCount> places{};
  std::size_t start = 0;
  for (int c = 0; c < ControlCount; ++c) {
    const std::size_t comma = text.find(',', start);
    const bool last = c == ControlCount - 1;
    // A comma must follow each of the first six numbers and none may follow the seventh:
    // "1,2,3,4,5,6,7" passes, while six numbers or a trailing comma fail.
    if (last != (comma == std::string::npos)) return std::nullopt;
    const auto place = PlaceNumber(text.substr(start, last ? std::string::npos : comma - start));
    if (!place) return std::nullopt;
    places[std::size_t(c)] = *place;
    start = comma + 1;
  }
  return places;
}

}  // namespace

KeyBindings ReadKeyBindings(Store& store) {
  KeyBindings keys;
  for (int player = 0; player < KeyPlayers; ++player) {
    const auto places = PlayerPlaces(RegistryRead(store, PlayerKeysValueNames[player]));
    // One bad player text discards both players' keys, not just that player's.
    if (!places) return DefaultKeyBindings();
    keys.Keys[std::size_t(player)] = *places;
  }
  return Playable(keys) ? keys : DefaultKeyBindings();
}

std::vector<StoredValue> KeyBindingValues(const KeyBindings& keys) {
  std::vector<StoredValue> values;
  for (int player = 0; player < KeyPlayers; ++player) {
    std::string text;
    // The first number gets no leading comma, so the text reads back through PlayerPlaces
    // unchanged.
    for (KeyPlace place : keys.Keys[std::size_t(player)]) text += (text.empty() ? "" : ",") + std::to_string(place);
    values.push_back({PlayerKeysValueNames[player], text});
  }
  return values;
}

}  // namespace tl
