#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tl {
struct Game;

// A message block from the other player, as the session layer delivers it,
// with the sending player's name (shown with a chat line). A block that is not
// a whole envelope, a type the game does not use, and a message that names a
// slot or index outside its table are ignored.
void OnMessage(Game& g, const std::uint8_t* data, std::size_t size, const std::string& from = {});

}  // namespace tl
