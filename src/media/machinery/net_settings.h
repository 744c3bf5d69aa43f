#pragma once
// Where the network providers listen and search, and how soon a silent peer
// counts as gone. The program takes these from the environment, so that tests
// and two copies on one machine can move them.
#include <cstdint>
#include <functional>
#include <string>

namespace tl {

struct NetSettings {
  // A session listens on the first free port of Port .. Port + PortCount - 1,
  // and answers searches there; a search asks every port of the range.
  std::uint16_t Port = 28560;
  std::uint16_t PortCount = 4;
  // Where an empty answer to "which host?" searches: the whole local network.
  std::string BroadcastAddress = "255.255.255.255";
  std::uint32_t SearchMs = 1000;   // how long a search waits for answers
  std::uint32_t ConnectMs = 5000;  // how long joining may take
  // How long a session host waits for a newcomer's greeting, from its first
  // datagram: a player greets at once, a stranger holds a slot until then.
  std::uint32_t GreetingMs = 3000;
  std::uint32_t TimeoutMs = 5000;  // a peer silent this long has left
  std::uint32_t PingMs = 500;      // how often a quiet peer is asked for a sign of life
};

// The defaults, with TAMBERLOCK_NET_PORT, TAMBERLOCK_NET_BROADCAST,
// TAMBERLOCK_NET_SEARCH_MS, TAMBERLOCK_NET_TIMEOUT_MS and
// TAMBERLOCK_NET_GREETING_MS taken from `lookup` where they hold a usable value.
NetSettings ReadNetSettings(const std::function<const char*(const char*)>& lookup);

}  // namespace tl
