/*
 * Checks a raw datagram against ENet's layout. The big-endian first two bytes give the flags and
 * the peer number, and the checksum follows them, or follows a two-byte sent time. The first
 * command comes after the checksum. Only a CONNECT to the unassigned peer number whose checksum
 * matches yields its connection number.
 */
#include "media/net/connect_request.h"

#include <enet/enet.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace tl {

std::optional<std::uint32_t> ConnectRequestId(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> copy;
  // The upper bound on size keeps the copy below within its MTU-sized array.
  if (size < 2 || size > copy.size()) return std::nullopt;
  const std::uint16_t field = std::uint16_t(data[0] << 8 | data[1]);
  const std::uint16_t flags = field & ENET_PROTOCOL_HEADER_FLAG_MASK;
  const std::uint16_t peer = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  // Our hosts compress nothing, so ENet drops compressed datagrams anyway.
  if (peer != ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) return std::nullopt;
  const std::size_t checksumAt = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  const std::size_t header = checksumAt + sizeof(enet_uint32);
  if (size < header + sizeof(ENetProtocolConnect)) return std::nullopt;
  if ((data[header] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;

  // The checksum is taken over the datagram with zero in its own place.
  std::memcpy(copy.data(), data, size);
  enet_uint32 sent;
  std::memcpy(&sent, data + checksumAt, sizeof sent);
  std::memset(copy.data() + checksumAt, 0, sizeof sent);
  const ENetBuffer buffer{copy.data(), size};
  if (enet_crc32(&buffer, 1) != sent) return std::nullopt;

  enet_uint32 id;
  // The connection number is copied as it lies in the datagram, with no reordering of its bytes.
  std::memcpy(&id, data + header + offsetof(ENetProtocolConnect, connectID), sizeof id);
  return id;
}

}  // namespace tl
