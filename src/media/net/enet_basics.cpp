/*
 * Thin wrappers over ENet and the steady clock that the rest of the service calls; none holds
 * state beyond ENet's one-time start-up.
 */
#include "media/net/enet_basics.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdlib>

namespace tl {

std::uint32_t NetNow() {
  using namespace std::chrono;
  // Truncated to 32 bits, the count wraps after 2^32 ms, about 49.7 days.
  return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool EnetReady() {
  static const bool ready = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

std::uint32_t LoopbackAddress() {
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  return a.host;
}

std::string IpText(const ENetAddress& a) {
  char text[64] = {};
  if (enet_address_get_host_ip(&a, text, sizeof text) != 0) return {};
  return text;
}

void SendFrame(ENetPeer* peer, const std::vector<std::uint8_t>& bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // When ENet does not take the packet, it is destroyed here so that it is not leaked.
  if (packet && enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
}

}  // namespace tl
