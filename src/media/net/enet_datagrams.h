#pragma once
// What the session host reads of ENet's datagrams before ENet takes them: a
// request for a new connection, so that room can be made for it first, and
// datagrams that no copy of this game sends, which only serve to fill ENet's
// queues and are not read at all.
#include <cstddef>
#include <cstdint>
#include <optional>

struct _ENetHost;

namespace tl {

// The connection number the asker chose, when the datagram is a CONNECT
// command addressed to no peer yet, with a valid checksum.
std::optional<std::uint32_t> ConnectRequestId(const std::uint8_t* data, std::size_t size);

// Whether ENet may read a datagram. A copy of this game puts no more commands
// in one than ENet packs, sends every frame reliably, and never runs further
// ahead of what the host has received than `ahead` reliable frames; ENet
// keeps whatever waits for a frame still missing. A datagram dropped here is
// no more than a lost one to a real player, whose ENet sends it again.
bool Admissible(const _ENetHost& host, const std::uint8_t* data, std::size_t size, std::uint16_t ahead);

}  // namespace tl
