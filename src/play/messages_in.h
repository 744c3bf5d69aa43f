#pragma once
#include <cstddef>
#include <cstdint>

namespace tl {
struct Game;

// A message block from the other player, as the session layer delivers it.
void OnMessage(Game& g, const std::uint8_t* data, std::size_t size);

}  // namespace tl
