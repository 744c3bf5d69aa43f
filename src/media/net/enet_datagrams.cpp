/*
 * Inspects raw datagrams in ENet's protocol layout before ENet reads them, changing neither the
 * host nor the data. ReadHeader decodes the shared header and rejects compressed or short ones.
 * ConnectRequestId checks for a checksummed CONNECT to the unassigned peer number. Admissible
 * walks the commands, using CommandBytes and DataLengthAt to step over each fixed part and
 * payload. It refuses commands this game never sends, and reliable frames that run too far ahead.
 */
#include "media/net/enet_datagrams.h"

#include <enet/enet.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace tl {

namespace {

struct Header {
  // Peer is the peer number with the flag and session bits masked off. Size is the header length
  // with the checksum included, so the first command starts at Size.
  std::uint16_t Peer, Flags;
  std::size_t ChecksumAt, Size;
};

// The header as ENet reads it; our hosts take a checksum and compress nothing.
std::optional<Header> ReadHeader(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return std::nullopt;
  const std::uint16_t field = std::uint16_t(data[0] << 8 | data[1]);
  Header h;
  h.Flags = field & ENET_PROTOCOL_HEADER_FLAG_MASK;
  h.Peer = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  // A sent time adds two bytes before the checksum: with it the first command starts at byte 8,
  // without it at byte 6.
  h.ChecksumAt = (h.Flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  h.Size = h.ChecksumAt + sizeof(enet_uint32);
  if ((h.Flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) || size < h.Size) return std::nullopt;
  return h;
}

std::size_t CommandBytes(std::uint8_t command) {
  switch (command) {
    case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: return sizeof(ENetProtocolAcknowledge);
    case ENET_PROTOCOL_COMMAND_CONNECT: return sizeof(ENetProtocolConnect);
    case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT: return sizeof(ENetProtocolVerifyConnect);
    case ENET_PROTOCOL_COMMAND_DISCONNECT: return sizeof(ENetProtocolDisconnect);
    case ENET_PROTOCOL_COMMAND_PING: return sizeof(ENetProtocolPing);
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return sizeof(ENetProtocolSendReliable);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return sizeof(ENetProtocolSendUnreliable);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT: return sizeof(ENetProtocolSendFragment);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return sizeof(ENetProtocolSendUnsequenced);
    case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: return sizeof(ENetProtocolBandwidthLimit);
    case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: return sizeof(ENetProtocolThrottleConfigure);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return sizeof(ENetProtocolSendFragment);
    // Zero for any other command number, which makes Admissible stop reading there.
    default: return 0;
  }
}

// Where the length of a command's data lies, for the commands that carry some.
std::optional<std::size_t> DataLengthAt(std::uint8_t command) {
  switch (command) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return offsetof(ENetProtocolSendReliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return offsetof(ENetProtocolSendUnreliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return offsetof(ENetProtocolSendUnsequenced, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return offsetof(ENetProtocolSendFragment, dataLength);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::uint32_t> ConnectRequestId(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> copy;
  const auto h = ReadHeader(data, size);
  if (!h || h->Peer != ENET_PROTOCOL_MAXIMUM_PEER_ID || size > copy.size()) return std::nullopt;
  if (size < h->Size + sizeof(ENetProtocolConnect)) return std::nullopt;
  if ((data[h->Size] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;

  // The checksum is taken over the datagram with zero in its own place.
  std::memcpy(copy.data(), data, size);
  enet_uint32 sent;
  std::memcpy(&sent, data + h->ChecksumAt, sizeof sent);
  std::memset(copy.data() + h->ChecksumAt, 0, sizeof sent);
  const ENetBuffer buffer{copy.data(), size};
  if (enet_crc32(&buffer, 1) != sent) return std::nullopt;

  enet_uint32 id;
  std::memcpy(&id, data + h->Size + offsetof(ENetProtocolConnect, connectID), sizeof id);
  return id;
}

bool Admissible(const ENetHost& host, const std::uint8_t* data, std::size_t size, std::uint16_t ahead) {
  const auto h = ReadHeader(data, size);
  if (!h) return true;  // ENet drops it unread
  // A peer is found only when the number names one of this host's slots; for the unassigned number
  // or one out of range, the sequence check below is skipped.
  const ENetPeer* peer = h->Peer < host.peerCount ? &host.peers[h->Peer] : nullptr;
  std::size_t at = h->Size, count = 0;
  while (at + sizeof(ENetProtocolCommandHeader) <= size) {
    const std::uint8_t command = data[at] & ENET_PROTOCOL_COMMAND_MASK;
    const std::size_t bytes = CommandBytes(command);
    // An unknown or cut-off command ends the walk: the commands read so far passed, and ENet deals
    // with the rest.
    if (bytes == 0 || at + bytes > size) break;
    std::size_t length = 0;
    // The data length is big-endian inside the command's fixed part, and the payload follows that
    // part.
    if (const auto lengthAt = DataLengthAt(command)) length = std::size_t(data[at + *lengthAt] << 8 | data[at + *lengthAt + 1]);
    if (at + bytes + length > size) break;
    // More commands than ENet packs into one datagram is refused, whatever they are.
    if (++count > ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS) return false;
    if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE || command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED ||
        command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
      return false;
    // Byte 1 of the command header is the channel, and bytes 2 and 3 are the big-endian reliable
    // sequence number.
    const std::uint8_t channel = data[at + 1];
    if ((command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) && peer &&
        channel < peer->channelCount) {
      const std::uint16_t number = std::uint16_t(data[at + 2] << 8 | data[at + 3]);
      // The distance ahead is taken modulo 2^16. With 100 received and ahead 32, number 140 gives
      // 40 and is refused. Number 90 gives 65526, which is at or above 0x8000, so it counts as
      // behind and passes.
      const std::uint16_t beyond = std::uint16_t(number - peer->channels[channel].incomingReliableSequenceNumber);
      // Numbers behind what was received are repeats, which ENet drops.
      if (beyond > ahead && beyond < 0x8000) return false;
    }
    at += bytes + length;
  }
  return true;
}

}  // namespace tl
