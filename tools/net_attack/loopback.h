#pragma once
// This machine's own address, the only one the attack tool talks to.
#include <enet/enet.h>

#include <cstdint>

namespace tl::attack {

inline ENetAddress Loopback(std::uint16_t port) {
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  a.port = port;
  return a;
}

}  // namespace tl::attack
