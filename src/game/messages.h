#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

struct Game;

// Message types of the two-player protocol.
enum MessageType : std::int32_t {
  MsgTankMove = 0, MsgTankSpawn = 3, MsgShotFired = 4, MsgPowerUpDropped = 5, MsgTankDestroyed = 6,
  MsgBlockDestroyed = 7, MsgShotGone = 8, MsgPowerUpTaken = 9, MsgTankStep = 10, MsgNewGame = 12,
  MsgLevelWon = 14, MsgContinue = 15, MsgEngineOn = 16, MsgEngineOff = 17, MsgHomeDestroyed = 18,
  MsgLevelScores = 19, MsgPlayerOut = 20, MsgPlaySound = 21, MsgPause = 22, MsgChat = 23, MsgPlayerBack = 25,
};

// "a;b;c;": each field in decimal followed by a semicolon.
std::string Fields(std::initializer_list<std::int64_t> values);

// The envelope: type and text length (little-endian 32-bit), the text, four zero bytes.
std::vector<std::uint8_t> BuildEnvelope(std::int32_t type, const std::string& text);

// A received envelope. The text points into the block it was read from.
struct Envelope {
  std::int32_t Type = 0;
  std::string_view Text;
};

// Reads the type and the text of a block from the other side. Nothing when the
// block is too short for the type and length, or when the declared length runs
// past the end of the block. A length of 0 or below is the empty text; the
// filler after the text is never looked at.
std::optional<Envelope> ReadEnvelope(const std::uint8_t* data, std::size_t size);

// Field n (from 0) of a text of ";"-terminated decimals. The fallbacks belong to
// the protocol: a field beyond the text reads as field 0; a field that would
// start at the text's last character, or is not a 32-bit integer, reads as 7.
std::int32_t MessageField(std::string_view text, int n);

// Hands one message to the session for the other player.
void SendGameMessage(Game& g, std::int32_t type, const std::string& text);

// Message 0 for a tank: "t;X;Y;Dir;".
void SendTankMove(Game& g, int slot);

}  // namespace tl
