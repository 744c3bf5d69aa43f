#pragma once
// The players' keys as the store keeps them: one value a player,
// "Player1Keys" and "Player2Keys", each the places of the keys for up, down,
// left, right, fire, mine and start in that order, as decimal numbers with a
// comma between them (0 for no key). A stored set that is not whole and
// sound (a number out of place, a key of the game's own, a key given twice)
// gives the default keys of both players.
#include <string>
#include <vector>

#include "frontend/storage/store.h"
#include "media/machinery/key_places.h"

namespace tl {

inline const std::string PlayerKeysValueNames[KeyPlayers] = {"Player1Keys", "Player2Keys"};

KeyBindings ReadKeyBindings(Store& store);
std::vector<StoredValue> KeyBindingValues(const KeyBindings& keys);

}  // namespace tl
