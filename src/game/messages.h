#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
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

// Hands one message to the session for the other player.
void SendGameMessage(Game& g, std::int32_t type, const std::string& text);

// Message 0 for a tank: "t;X;Y;Dir;".
void SendTankMove(Game& g, int slot);

}  // namespace tl
