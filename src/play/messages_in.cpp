#include "play/messages_in.h"

#include "game/game.h"

namespace tl {

void OnMessage(Game&, const std::uint8_t*, std::size_t) {}

}  // namespace tl
