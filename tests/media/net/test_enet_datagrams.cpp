// What the session host reads of ENet's datagrams, on datagrams that ENet
// itself wrote to a socket on 127.0.0.1.
#include "media/net/enet_datagrams.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <vector>

namespace tl {
namespace {

// The CONNECT an ENet client sends to a plain socket, and the connection
// number it chose.
struct Captured {
  std::vector<std::uint8_t> Bytes;
  std::uint32_t ConnectId = 0;
};

Captured ConnectDatagram() {
  ENetAddress here{};
  enet_address_set_host_ip(&here, "127.0.0.1");
  ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  enet_socket_bind(socket, &here);
  enet_socket_get_address(socket, &here);
  ENetAddress local{};
  enet_address_set_host_ip(&local, "127.0.0.1");
  ENetHost* client = enet_host_create(&local, 1, 1, 0, 0);
  client->checksum = enet_crc32;
  ENetPeer* peer = enet_host_connect(client, &here, 1, 1);
  enet_host_flush(client);
  Captured c;
  c.ConnectId = peer->connectID;
  enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
  if (enet_socket_wait(socket, &condition, 2000) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE)) {
    std::uint8_t bytes[ENET_PROTOCOL_MAXIMUM_MTU];
    ENetBuffer buffer{bytes, sizeof bytes};
    ENetAddress from{};
    const int size = enet_socket_receive(socket, &from, &buffer, 1);
    if (size > 0) c.Bytes.assign(bytes, bytes + size);
  }
  enet_host_destroy(client);
  enet_socket_destroy(socket);
  return c;
}

TEST(EnetDatagrams, AConnectRequestIsKnownByItsCommandAndChecksum) {
  const Captured c = ConnectDatagram();
  ASSERT_FALSE(c.Bytes.empty());
  EXPECT_EQ(ConnectRequestId(c.Bytes.data(), c.Bytes.size()), c.ConnectId);

  std::vector<std::uint8_t> damaged = c.Bytes;
  damaged.back() ^= 1;
  EXPECT_FALSE(ConnectRequestId(damaged.data(), damaged.size())) << "the checksum no longer fits";
  EXPECT_FALSE(ConnectRequestId(c.Bytes.data(), c.Bytes.size() - 1)) << "cut short";
  EXPECT_FALSE(ConnectRequestId(c.Bytes.data(), 3));
  EXPECT_FALSE(ConnectRequestId(nullptr, 0));
}

}  // namespace
}  // namespace tl
