/*
 * Answers session searches and sends them, over raw ENet datagram sockets. On the host, AnswerTo
 * checks that a datagram is the game's full-length query, that a listing exists and that the
 * sender's ration allows an answer; only then does it build the answer. On the searching side,
 * SearchSessions opens a nonblocking socket and sends one query to each port of the plan. It then
 * waits up to the plan's time for answers, keeping one entry for each address and port.
 */
#include "media/net/lobby.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

#include "media/net/enet_basics.h"

namespace tl {

std::optional<std::vector<std::uint8_t>> Lobby::AnswerTo(const std::uint8_t* data, std::size_t size,
                                                         std::uint32_t from, std::uint32_t now,
                                                         const std::vector<std::uint8_t>& guid,
                                                         const Listing* listing) {
  // The query must carry the game's identity and be as long as any answer.
  if (!IsQuery(data, size, guid) || !listing) return std::nullopt;
  // The ration is consulted only after the format and listing checks. Datagrams that are not this
  // game's query never reach the limiter.
  if (!answers_.Allow(from, now)) return std::nullopt;
  return AnswerFrame(guid, *listing);
}

bool IsSearchDatagram(const std::uint8_t* data, std::size_t size) {
  return size >= sizeof SearchMagic && std::memcmp(data, SearchMagic, sizeof SearchMagic) == 0;
}

namespace {

ENetSocket SearchSocket(const SearchPlan& plan) {
  ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (socket == ENET_SOCKET_NULL) return socket;
  enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
  if (plan.Broadcast) enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
  ENetAddress local{};
  local.host = plan.LoopbackOnly ? LoopbackAddress() : ENET_HOST_ANY;
  if (enet_socket_bind(socket, &local) < 0) {
    enet_socket_destroy(socket);
    return ENET_SOCKET_NULL;
  }
  return socket;
}

int SendQueries(ENetSocket socket, const std::vector<std::uint8_t>& guid, const SearchPlan& plan) {
  const std::vector<std::uint8_t> query = SearchQuery(guid);
  int sent = 0;
  // The second test stops the range at 65535. For example, FirstPort 65530 with Ports 10 sends to
  // 65530 through 65535: six queries.
  for (std::uint32_t i = 0; i < plan.Ports && plan.FirstPort + i <= 65535; ++i) {
    ENetAddress to{};
    to.host = plan.Address;
    to.port = std::uint16_t(plan.FirstPort + i);
    ENetBuffer buffer{const_cast<std::uint8_t*>(query.data()), query.size()};
    // Only sends the socket accepted are counted. A total of zero makes SearchSessions give up and
    // return false.
    if (enet_socket_send(socket, &to, &buffer, 1) > 0) ++sent;
  }
  return sent;
}

// One datagram that came back, as a found session; nothing if it is no answer of the game.
std::optional<FoundSession> ReadOne(ENetSocket socket, const std::vector<std::uint8_t>& guid) {
  std::uint8_t bytes[1500];
  ENetAddress from{};
  ENetBuffer buffer{bytes, sizeof bytes};
  const int size = enet_socket_receive(socket, &from, &buffer, 1);
  if (size <= 0) return std::nullopt;
  const std::optional<Listing> listing = ReadAnswer(bytes, std::size_t(size), guid);
  if (!listing) return std::nullopt;
  FoundSession s;
  s.Name = listing->SessionName;
  s.MaxPlayers = listing->MaxPlayers;
  s.Players = std::int32_t(listing->PlayerNames.size());
  s.PlayerNames = listing->PlayerNames;
  s.Address = IpText(from);
  s.Port = from.port;
  // An answer whose sender address comes out as empty text is dropped.
  if (s.Address.empty()) return std::nullopt;
  return s;
}

}  // namespace

bool SearchSessions(const std::vector<std::uint8_t>& guid, const SearchPlan& plan, std::vector<FoundSession>& found) {
  if (!EnetReady()) return false;
  const ENetSocket socket = SearchSocket(plan);
  if (socket == ENET_SOCKET_NULL) return false;
  if (SendQueries(socket, guid, plan) == 0) {
    enet_socket_destroy(socket);
    return false;
  }
  const std::uint32_t start = NetNow();
  while (found.size() < plan.Most) {
    // Unsigned subtraction keeps the elapsed time right even if the millisecond clock wraps
    // between readings.
    const std::uint32_t waited = NetNow() - start;
    if (waited >= plan.WaitMs) break;
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    // Each wait gets only the time left, so the loop ends by WaitMs even while stray datagrams
    // keep arriving.
    if (enet_socket_wait(socket, &condition, plan.WaitMs - waited) < 0) break;
    if (!(condition & ENET_SOCKET_WAIT_RECEIVE)) continue;
    std::optional<FoundSession> s = ReadOne(socket, guid);
    if (!s) continue;
    // A second answer from the same address and port adds nothing. Entries already in found before
    // the call are checked too, since found is not cleared.
    const bool known = std::any_of(found.begin(), found.end(),
                                   [&](const FoundSession& f) { return f.Address == s->Address && f.Port == s->Port; });
    if (!known) found.push_back(std::move(*s));
  }
  enet_socket_destroy(socket);
  return true;
}

}  // namespace tl
