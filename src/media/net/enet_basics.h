#pragma once
// The little that every part of the ENet service needs.
#include <cstdint>
#include <string>
#include <vector>

struct _ENetAddress;
struct _ENetPeer;

namespace tl {

// The millisecond clock of the service's own rules; it wraps.
std::uint32_t NetNow();
// ENet started once for the whole program; false when it cannot start.
bool EnetReady();
// 127.0.0.1 in ENet's form.
std::uint32_t LoopbackAddress();
// An address as text, empty when it has none.
std::string IpText(const _ENetAddress& address);
// One frame to the peer on the session's reliable channel.
void SendFrame(_ENetPeer* peer, const std::vector<std::uint8_t>& bytes);

}  // namespace tl
