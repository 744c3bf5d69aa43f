#pragma once
// Recognises a datagram by which someone asks the session host for a new ENet
// connection, before ENet takes it, so that room can be made for it first.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tl {

// The connection number the asker chose, when the datagram is a CONNECT
// command addressed to no peer yet, with a valid checksum.
std::optional<std::uint32_t> ConnectRequestId(const std::uint8_t* data, std::size_t size);

}  // namespace tl
