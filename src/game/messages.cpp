/*
 * Builds and sends the messages of the two-player protocol. Fields writes numbers as
 * semicolon-terminated text, BuildEnvelope wraps that text with its type and length, and
 * SendGameMessage hands the block to the session.
 */
#include "game/messages.h"

#include "game/game.h"

namespace tl {

std::string Fields(std::initializer_list<std::int64_t> values) {
  std::string text;
  for (std::int64_t v : values) {
    text += std::to_string(v);
    text += ';';
  }
  return text;
}

std::vector<std::uint8_t> BuildEnvelope(std::int32_t type, const std::string& text) {
  // The block holds eight header bytes, then the text, then four trailing bytes that keep the
  // vector's zero fill: a text of "1;" gives a 14-byte block.
  std::vector<std::uint8_t> block(text.size() + 12, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
  };
  put32(0, static_cast<std::uint32_t>(type));
  put32(4, static_cast<std::uint32_t>(text.size()));
  std::copy(text.begin(), text.end(), block.begin() + 8);
  return block;
}

void SendGameMessage(Game& g, std::int32_t type, const std::string& text) {
  const std::vector<std::uint8_t> block = BuildEnvelope(type, text);
  g.Net.SendToOthers(block.data(), block.size());
}

void SendTankMove(Game& g, int slot) {
  const TTank& t = g.S.Tanks[std::size_t(slot)];
  SendGameMessage(g, MsgTankMove, Fields({slot, t.X, t.Y, t.Dir}));
}

}  // namespace tl
