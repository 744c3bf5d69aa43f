#pragma once
// What the session host reads of ENet's datagrams before ENet takes them: a
// request for a new connection, so that room can be made for it first, and
// how many commands a datagram carries, so that one packed fuller than ENet
// ever packs one is not read at all.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tl {

// The connection number the asker chose, when the datagram is a CONNECT
// command addressed to no peer yet, with a valid checksum.
std::optional<std::uint32_t> ConnectRequestId(const std::uint8_t* data, std::size_t size);

// The whole commands in a datagram, counted as ENet reads them.
std::size_t CommandCount(const std::uint8_t* data, std::size_t size);

// The most commands ENet puts in one datagram.
extern const std::size_t MostCommandsSent;

}  // namespace tl
