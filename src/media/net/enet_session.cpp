#include "media/net/enet_session.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "media/net/enet_datagrams.h"
#include "media/machinery/wire.h"

namespace tl {

namespace {

// Peers a session host takes at once: the other player, and room for strangers
// on their way in or out, so that a few of them cannot crowd a player out.
constexpr std::size_t PeerSlots = 8;
// Connections from one address at once: a newcomer from an address that holds
// as many makes room there, so one machine cannot hold every slot.
constexpr std::size_t AddressSlots = 4;
// What ENet may hold for one peer: messages still in pieces (the largest,
// several times over), or messages waiting behind one that was lost. Beyond
// it ENet takes nothing more from that peer until it has handed some on, and
// the peer sends the rest again.
constexpr std::size_t EnetWaitingLimit = 256 * 1024;
// What one waiting event costs beyond its bytes: its record in the queue and
// the heap blocks of its sender's name and of its bytes.
constexpr std::size_t EventCost = sizeof(ServiceEvent) + 2 * sizeof(void*) + (MaxNameBytes + 1) + 2 * 16;
// A player sends some seventy messages a second, and even the burst after a
// hiccup holds no more than the seconds before a silent peer counts as gone;
// more than this in one second is a flood.
constexpr std::uint32_t FloodFrames = 4096, FloodWindowMs = 1000;
// How far a peer's reliable frames may run ahead of the first one still
// missing: a player has no more than a few hundred messages on the way, even
// over the seconds before a silent peer counts as gone.
constexpr std::uint16_t ReliableAhead = 1024;
constexpr std::size_t MaxSessionsListed = 32;
constexpr std::size_t MaxListedPlayers = 8;
constexpr std::size_t MaxCompletions = 4096;
constexpr int KeeperWaitMs = 20;
// How long leaving waits for the others to take the last messages and the goodbye.
constexpr std::uint32_t GoodbyeMs = 500;

std::uint32_t Now() {
  using namespace std::chrono;
  return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint32_t LoopbackAddress() {
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  return a.host;
}

bool EnetReady() {
  static const bool ready = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

std::string Cut(const std::string& name) { return name.substr(0, MaxNameBytes); }

bool IsRoster(const ServiceEvent& e) {
  return e.Type == ServiceEvent::Kind::PlayerCreated || e.Type == ServiceEvent::Kind::PlayerDestroyed;
}

// The service whose ENet call is running on this thread, for ENet's callbacks.
thread_local EnetService* tServicing = nullptr;

class Servicing {
 public:
  explicit Servicing(EnetService* s) : previous_(tServicing) { tServicing = s; }
  ~Servicing() { tServicing = previous_; }
  Servicing(const Servicing&) = delete;
  Servicing& operator=(const Servicing&) = delete;

 private:
  EnetService* previous_;
};

int InterceptHook(ENetHost* host, ENetEvent*) { return tServicing ? tServicing->Intercept(host) : 0; }
void FreedHook(ENetPacket* packet) {
  if (tServicing) tServicing->PacketFreed(packet);
}

void SendFrame(ENetPeer* peer, const std::vector<std::uint8_t>& bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet && enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
}

std::string IpText(const ENetAddress& a) {
  char text[64] = {};
  if (enet_address_get_host_ip(&a, text, sizeof text) != 0) return {};
  return text;
}

}  // namespace

EnetService::EnetService(NetSettings settings, Reach reach, AddressPrompt* prompt, std::function<void()> wake)
    : settings_(std::move(settings)), reach_(reach), prompt_(prompt), wake_(std::move(wake)) {}

EnetService::~EnetService() { Shutdown(true); }

bool EnetService::MakeHost(std::uint16_t port) {
  ENetAddress address{};
  address.host = reach_ == Reach::Loopback ? LoopbackAddress() : ENET_HOST_ANY;
  address.port = port;
  host_ = enet_host_create(&address, PeerSlots, 1, 0, 0);
  if (!host_) return false;
  host_->checksum = enet_crc32;
  host_->intercept = InterceptHook;
  host_->maximumPacketSize = MaxMessageBytes + 1;
  host_->maximumWaitingData = EnetWaitingLimit;
  host_->duplicatePeers = AddressSlots;
  slots_.assign(host_->peerCount, Slot{});
  return true;
}

ServiceResult EnetService::CreateSession(const SessionDescription& session, const std::string& playerName) {
  const auto guid = GuidBytes(session.Guid);
  {
    std::lock_guard lock(mutex_);
    Servicing in(this);
    if (host_ || !guid) return ServiceResult::Failed;
    // Another session on this machine already has the first port: take the next.
    for (std::uint16_t i = 0; i < settings_.PortCount && !host_; ++i) {
      if (settings_.Port + i > 65535) break;
      MakeHost(std::uint16_t(settings_.Port + i));
    }
    if (!host_) return ServiceResult::Failed;
    guid_ = *guid;
    sessionName_ = Cut(session.Name);
    localName_ = Cut(playerName);
    // Two players at most: the connection is a pair, not a mesh.
    maxPlayers_ = std::clamp(session.MaxPlayers, 1, std::int32_t(SessionPlayers));
    isHost_ = true;
    localId_ = 1;
    nextId_ = 2;
  }
  StartKeeper();
  return ServiceResult::Done;
}

ServiceResult EnetService::ListSessions(const std::string& guid, std::vector<FoundSession>& sessions) {
  sessions.clear();
  ENetAddress where{};
  bool broadcast = false;
  if (reach_ == Reach::Loopback) {
    where.host = LoopbackAddress();
  } else {
    const std::optional<std::string> answer = prompt_ ? prompt_->AskSearchHost() : std::optional<std::string>("");
    if (!answer) return ServiceResult::Cancelled;
    if (answer->empty()) {
      broadcast = true;
      if (enet_address_set_host_ip(&where, settings_.BroadcastAddress.c_str()) != 0) return ServiceResult::Failed;
    } else if (enet_address_set_host(&where, answer->c_str()) != 0) {
      return ServiceResult::Failed;
    }
  }
  return Search(guid, where.host, settings_.Port, settings_.PortCount, broadcast, sessions, false)
             ? ServiceResult::Done
             : ServiceResult::Failed;
}

bool EnetService::ListPlayers(const FoundSession& session, const std::string& guid, std::vector<std::string>& names) {
  names.clear();
  ENetAddress where{};
  if (enet_address_set_host_ip(&where, session.Address.c_str()) != 0) return false;
  std::vector<FoundSession> found;
  if (!Search(guid, where.host, session.Port, 1, false, found, true) || found.empty()) return false;
  names = found.front().PlayerNames;
  return true;
}

bool EnetService::Search(const std::string& guidText, std::uint32_t address, std::uint16_t firstPort,
                         std::uint16_t ports, bool broadcast, std::vector<FoundSession>& found, bool firstOnly) {
  const auto guid = GuidBytes(guidText);
  if (!guid || !EnetReady()) return false;
  ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  if (socket == ENET_SOCKET_NULL) return false;
  enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
  if (broadcast) enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
  ENetAddress local{};
  local.host = reach_ == Reach::Loopback ? LoopbackAddress() : ENET_HOST_ANY;
  if (enet_socket_bind(socket, &local) < 0) {
    enet_socket_destroy(socket);
    return false;
  }
  const std::vector<std::uint8_t> query = SearchQuery(*guid);
  int sent = 0;
  for (std::uint32_t i = 0; i < ports && firstPort + i <= 65535; ++i) {
    ENetAddress to{};
    to.host = address;
    to.port = std::uint16_t(firstPort + i);
    ENetBuffer buffer{const_cast<std::uint8_t*>(query.data()), query.size()};
    if (enet_socket_send(socket, &to, &buffer, 1) > 0) ++sent;
  }
  if (sent == 0) {
    enet_socket_destroy(socket);
    return false;
  }
  const std::uint32_t start = Now();
  while (found.size() < MaxSessionsListed) {
    const std::uint32_t waited = Now() - start;
    if (waited >= settings_.SearchMs) break;
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    if (enet_socket_wait(socket, &condition, settings_.SearchMs - waited) < 0) break;
    if (!(condition & ENET_SOCKET_WAIT_RECEIVE)) continue;
    std::uint8_t bytes[1500];
    ENetAddress from{};
    ENetBuffer buffer{bytes, sizeof bytes};
    const int size = enet_socket_receive(socket, &from, &buffer, 1);
    if (size <= 0) continue;
    WireReader r(bytes, std::size_t(size));
    r.Expect(SearchMagic, 4);
    const bool answer = r.U8() == FrameAnswer && r.U8() == ProtocolVersion;
    r.Expect(guid->data(), guid->size());
    FoundSession s;
    s.MaxPlayers = r.U8();
    const std::size_t count = r.U8();
    s.Name = r.Text(MaxNameBytes);
    for (std::size_t i = 0; i < count && i < MaxListedPlayers && !r.Error(); ++i)
      s.PlayerNames.push_back(r.Text(MaxNameBytes));
    if (!answer || count > MaxListedPlayers || !r.Whole()) continue;
    s.Players = std::int32_t(count);
    s.Address = IpText(from);
    s.Port = from.port;
    const bool known = std::any_of(found.begin(), found.end(),
                                   [&](const FoundSession& f) { return f.Address == s.Address && f.Port == s.Port; });
    if (!known && !s.Address.empty()) found.push_back(std::move(s));
    if (firstOnly && !found.empty()) break;
  }
  enet_socket_destroy(socket);
  return true;
}

ServiceResult EnetService::JoinSession(const FoundSession& session, const std::string& guidText,
                                       const std::string& playerName) {
  const auto guid = GuidBytes(guidText);
  {
    std::lock_guard lock(mutex_);
    Servicing in(this);
    ENetAddress to{};
    if (host_ || !guid || enet_address_set_host_ip(&to, session.Address.c_str()) != 0 || !MakeHost(0))
      return ServiceResult::Failed;
    to.port = session.Port;
    guid_ = *guid;
    localName_ = Cut(playerName);
    ENetPeer* peer = enet_host_connect(host_, &to, 1, ProtocolVersion);
    joining_ = peer;
    bool welcomed = false;
    if (peer) {
      enet_peer_timeout(peer, 0, settings_.TimeoutMs, settings_.TimeoutMs);
      enet_peer_ping_interval(peer, settings_.PingMs);
      const std::uint32_t start = Now();
      while (!welcomed && Now() - start < settings_.ConnectMs) {
        ENetEvent event;
        if (enet_host_service(host_, &event, 20) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer == peer) {
          SendFrame(peer, HelloFrame(guid_, localName_));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          if (event.peer == peer) Welcome(peer, event.packet->data, event.packet->dataLength);
          welcomed = localId_ != 0;
          enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer) {
          break;
        }
      }
    }
    joining_ = nullptr;
    if (!welcomed) {
      DestroyHost();
      return ServiceResult::Failed;
    }
  }
  StartKeeper();
  return ServiceResult::Done;
}

// The ENet host goes, and with it every peer and what was known of them.
void EnetService::DestroyHost() {
  closing_ = true;
  enet_host_destroy(host_);
  closing_ = false;
  host_ = nullptr;
  members_.clear();
  slots_.clear();
}

// The host's answer to this side's greeting: this side's identifier and the
// players already in the session.
void EnetService::Welcome(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  WireReader r(data, size);
  const bool welcome = r.U8() == FrameWelcome;
  const PlayerId id = r.U32();
  const std::size_t count = r.U8();
  std::vector<Member> players;
  for (std::size_t i = 0; i < count && i < MaxListedPlayers && !r.Error(); ++i) {
    const PlayerId other = r.U32();
    players.push_back({peer, other, r.Text(MaxNameBytes)});
  }
  if (!welcome || id == 0 || count == 0 || count > MaxListedPlayers || !r.Whole()) return;
  localId_ = id;
  members_ = std::move(players);
  // Those who come later arrive as events, like every join on the host.
  foundAtJoining_.clear();
  for (const Member& m : members_) foundAtJoining_.push_back({m.ID, m.Name});
  nextId_ = localId_ + 1;
  for (const Member& m : members_) nextId_ = std::max(nextId_, m.ID + 1);
  isHost_ = false;
}

void EnetService::StartKeeper() {
  stop_ = false;
  wakePosted_ = false;
  keeper_ = std::thread([this] {
    ENetSocket socket;
    {
      std::lock_guard lock(mutex_);
      if (!host_) return;
      socket = host_->socket;
    }
    while (!stop_) {
      bool waiting = false;
      {
        std::lock_guard lock(mutex_);
        Servicing in(this);
        if (!host_) return;
        // Greetings, departures and messages are handled here, so that a
        // main thread held by a modal box neither keeps a joining player
        // waiting nor lets the connection time out. ENet is emptied every
        // round, so that it never holds more than one read of the socket;
        // what waits for the main thread is bounded by its charge instead.
        for (int n = 0; n < 256 && Fetch(); ++n) {
        }
        DropLateStrangers();
        waiting = !ready_.empty() || !completions_.empty();
      }
      if (waiting && wake_ && !wakePosted_.exchange(true)) wake_();
      pollfd p{socket, POLLIN, 0};
      poll(&p, 1, KeeperWaitMs);
    }
  });
}

void EnetService::StopKeeper() {
  stop_ = true;
  if (keeper_.joinable()) keeper_.join();
}

void EnetService::Close() { Shutdown(true); }
void EnetService::Vanish() { Shutdown(false); }

void EnetService::Shutdown(bool goodbye) {
  StopKeeper();
  std::lock_guard lock(mutex_);
  Servicing in(this);
  if (!host_) return;
  if (goodbye) {
    // What was sent before leaving still goes out, then the goodbye; the
    // others' acknowledgements are awaited a short while.
    const auto connected = [](ENetPeer* peer) { return peer->state != ENET_PEER_STATE_DISCONNECTED; };
    for (std::size_t i = 0; i < host_->peerCount; ++i)
      if (connected(&host_->peers[i])) enet_peer_disconnect_later(&host_->peers[i], Goodbye);
    const std::uint32_t start = Now();
    while (Now() - start < GoodbyeMs) {
      bool anyone = false;
      for (std::size_t i = 0; i < host_->peerCount; ++i) anyone = anyone || connected(&host_->peers[i]);
      if (!anyone) break;
      ENetEvent event;
      if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(event.packet);
    }
    for (std::size_t i = 0; i < host_->peerCount; ++i)
      if (connected(&host_->peers[i])) enet_peer_disconnect_now(&host_->peers[i], Goodbye);
  }
  DestroyHost();
  foundAtJoining_.clear();
  joining_ = nullptr;
  ready_.clear();
  readyBytes_ = 0;
  rosterWaiting_ = 0;
  completions_.clear();
  inFlight_.clear();
  isHost_ = false;
  localId_ = 0;
}

PlayerId EnetService::LocalPlayer() const {
  std::lock_guard lock(mutex_);
  return localId_;
}

std::vector<ServicePlayer> EnetService::OtherPlayers() const {
  std::lock_guard lock(mutex_);
  return foundAtJoining_;
}

std::uint16_t EnetService::ListeningPort() const {
  std::lock_guard lock(mutex_);
  return host_ ? host_->address.port : 0;
}

std::size_t EnetService::WaitingEvents() const {
  std::lock_guard lock(mutex_);
  return ready_.size();
}

std::size_t EnetService::WaitingBytes() const {
  std::lock_guard lock(mutex_);
  return readyBytes_;
}

std::size_t EnetService::Strangers() const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (std::size_t i = 0; host_ && i < host_->peerCount; ++i) n += IsStranger(&host_->peers[i]) ? 1 : 0;
  return n;
}

std::size_t EnetService::HeldByEnet() const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (std::size_t i = 0; host_ && i < host_->peerCount; ++i) {
    ENetPeer& peer = host_->peers[i];
    n += enet_list_size(&peer.dispatchedCommands);
    for (std::size_t c = 0; c < peer.channelCount; ++c)
      n += enet_list_size(&peer.channels[c].incomingReliableCommands) +
           enet_list_size(&peer.channels[c].incomingUnreliableCommands);
  }
  return n;
}

void EnetService::Send(PlayerId to, const std::uint8_t* data, std::size_t size) {
  std::lock_guard lock(mutex_);
  Servicing in(this);
  if (!host_ || size > MaxMessageBytes) return;
  std::vector<ENetPeer*> peers;
  for (const Member& m : members_)
    if ((to == 0 || m.ID == to) && std::find(peers.begin(), peers.end(), m.Peer) == peers.end()) peers.push_back(m.Peer);
  for (ENetPeer* peer : peers) {
    ENetPacket* packet = enet_packet_create(nullptr, size + 1, ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    packet->data[0] = FrameMessage;
    std::memcpy(packet->data + 1, data, size);
    // 0 marks the session's own frames, which report no completion.
    if (nextMessageId_ == 0) nextMessageId_ = 1;
    const std::uint32_t id = nextMessageId_++;
    packet->userData = reinterpret_cast<void*>(std::uintptr_t(id));
    packet->freeCallback = FreedHook;
    if (inFlight_.size() < MaxCompletions) inFlight_.push_back({id, Now()});
    if (enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
  }
}

void EnetService::PacketFreed(ENetPacket* packet) {
  const auto id = std::uint32_t(reinterpret_cast<std::uintptr_t>(packet->userData));
  if (closing_ || id == 0) return;
  const auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [id](const InFlight& f) { return f.Id == id; });
  if (it == inFlight_.end()) return;
  ServiceEvent done;
  done.Type = ServiceEvent::Kind::SendComplete;
  done.MessageId = id;
  done.Result = (packet->flags & ENET_PACKET_FLAG_SENT) ? 0 : 2;
  done.SendTime = Now() - it->Since;
  inFlight_.erase(it);
  if (completions_.size() < MaxCompletions) completions_.push_back(std::move(done));
}

bool EnetService::Receive(ServiceEvent& event) {
  wakePosted_ = false;
  std::lock_guard lock(mutex_);
  Servicing in(this);
  for (;;) {
    if (!ready_.empty()) {
      Queued& next = ready_.front();
      readyBytes_ -= next.Charge;
      if (IsRoster(next.Event)) --rosterWaiting_;
      if (next.SlotIndex < slots_.size() && slots_[next.SlotIndex].Serial == next.Serial)
        slots_[next.SlotIndex].Waiting -= next.Charge;
      event = std::move(next.Event);
      ready_.pop_front();
      return true;
    }
    if (!completions_.empty()) {
      event = std::move(completions_.front());
      completions_.pop_front();
      return true;
    }
    if (!host_ || !Fetch()) return false;
  }
}

bool EnetService::Fetch() {
  ENetEvent event;
  // An error is one bad datagram (one too long for ENet, say); the next call goes on.
  const int got = enet_host_service(host_, &event, 0);
  if (got <= 0) {
    DropLateStrangers();
    return false;
  }
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      if (event.data == ProtocolVersion) OnConnect(event.peer);
      else SendAway(event.peer, OtherGame);
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      OnPacket(event.peer, event.packet->data, event.packet->dataLength);
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      OnDisconnect(event.peer);
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
  }
  return true;
}

void EnetService::OnConnect(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, settings_.TimeoutMs, settings_.TimeoutMs);
  enet_peer_ping_interval(peer, settings_.PingMs);
  SlotOf(peer);
}

EnetService::Member* EnetService::MemberOf(ENetPeer* peer) {
  const auto it = std::find_if(members_.begin(), members_.end(), [peer](const Member& m) { return m.Peer == peer; });
  return it == members_.end() ? nullptr : &*it;
}

// The slot's record, begun afresh when a new connection holds it.
EnetService::Slot& EnetService::SlotOf(ENetPeer* peer) {
  Slot& slot = slots_[std::size_t(peer - host_->peers)];
  if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
    slot = {};
  } else if (slot.Serial == 0 || slot.ConnectId != peer->connectID) {
    slot = {};
    if (nextSerial_ == 0) nextSerial_ = 1;
    slot.Serial = nextSerial_++;
    slot.ConnectId = peer->connectID;
    slot.Since = Now();
  }
  return slot;
}

void EnetService::NoteSlots() {
  for (std::size_t i = 0; i < host_->peerCount; ++i) SlotOf(&host_->peers[i]);
}

void EnetService::Queue(ServiceEvent event, ENetPeer* from) {
  const std::size_t charge = EventCost + event.Data.size();
  std::size_t index = NoSlot;
  std::uint32_t serial = 0;
  if (from) {
    Slot& slot = SlotOf(from);
    slot.Waiting += charge;
    index = std::size_t(from - host_->peers);
    serial = slot.Serial;
  }
  readyBytes_ += charge;
  if (IsRoster(event)) ++rosterWaiting_;
  ready_.push_back({std::move(event), charge, index, serial});
}

void EnetService::OnPacket(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  if (MemberOf(peer)) OnMemberFrame(peer, data, size);
  else OnGreeting(peer, data, size);
}

void EnetService::OnMemberFrame(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  Slot& slot = SlotOf(peer);
  const std::uint32_t now = Now();
  if (now - slot.CountFrom >= FloodWindowMs) {
    slot.CountFrom = now;
    slot.Frames = 0;
  }
  if (++slot.Frames > FloodFrames) {
    SendAway(peer, Flooding);
    return;
  }
  if (size == 0 || data[0] != FrameMessage || size - 1 > MaxMessageBytes) return;
  // A peer whose messages pile up beyond what may wait is sent away: dropping
  // some would break the promise of every message, in order.
  if (slot.Waiting + EventCost + (size - 1) > WaitingLimit) {
    SendAway(peer, Flooding);
    return;
  }
  const Member* from = MemberOf(peer);
  ServiceEvent message;
  message.Type = ServiceEvent::Kind::Message;
  message.Player = {from->ID, from->Name};
  message.Data.assign(data + 1, data + size);
  Queue(std::move(message), peer);
}

// The first frame of a peer that is not in the session is its greeting; it
// gets no other chance, and what it sends later goes nowhere.
void EnetService::OnGreeting(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  Slot& slot = SlotOf(peer);
  if (slot.Greeted) return;
  slot.Greeted = true;
  if (!isHost_) {
    enet_peer_disconnect(peer, NoGreeting);
    return;
  }

  WireReader r(data, size);
  const bool hello = r.U8() == FrameHello;
  const bool sameGame = r.U8() == ProtocolVersion;
  r.Expect(guid_.data(), guid_.size());
  const std::string name = r.Text(MaxNameBytes);
  if (!hello || !r.Whole()) {
    enet_peer_disconnect(peer, NoGreeting);
    return;
  }
  if (!sameGame) {
    enet_peer_disconnect(peer, OtherGame);
    return;
  }
  // Nobody new is let in while the game has not yet heard of the last arrival
  // or departure: each is a box the player must see, and a peer that comes
  // and goes again and again must not pile them up.
  if (std::int32_t(members_.size()) + 1 >= maxPlayers_ || rosterWaiting_ > 0) {
    enet_peer_disconnect(peer, SessionFull);
    return;
  }
  const PlayerId id = nextId_++;
  WireWriter welcome;
  welcome.U8(FrameWelcome).U32(id).U8(std::uint8_t(members_.size() + 1));
  welcome.U32(localId_).Text(localName_, MaxNameBytes);
  for (const Member& m : members_) welcome.U32(m.ID).Text(m.Name, MaxNameBytes);
  SendFrame(peer, welcome.Bytes);
  members_.push_back({peer, id, name});
  ServiceEvent joined;
  joined.Type = ServiceEvent::Kind::PlayerCreated;
  joined.Player = {id, name};
  Queue(std::move(joined), nullptr);
}

void EnetService::OnDisconnect(ENetPeer* peer) {
  slots_[std::size_t(peer - host_->peers)] = {};
  bool left = false;
  for (const Member& m : members_) {
    if (m.Peer != peer) continue;
    ServiceEvent gone;
    gone.Type = ServiceEvent::Kind::PlayerDestroyed;
    gone.Player = {m.ID, m.Name};
    Queue(std::move(gone), nullptr);
    left = true;
  }
  std::erase_if(members_, [peer](const Member& m) { return m.Peer == peer; });
  // The side that joined hears the host go: it is the one left, so it is the host now.
  if (left && !isHost_ && members_.empty()) {
    isHost_ = true;
    ServiceEvent host;
    host.Type = ServiceEvent::Kind::BecameHost;
    Queue(std::move(host), nullptr);
  }
}

// Ends a connection at once. What it sent that the game has not taken goes
// with it; to the game, its players have left.
void EnetService::SendAway(ENetPeer* peer, Refusal why) {
  const std::size_t index = std::size_t(peer - host_->peers);
  const std::uint32_t serial = slots_[index].Serial;
  for (const Queued& q : ready_)
    if (q.SlotIndex == index && q.Serial == serial) readyBytes_ -= q.Charge;
  std::erase_if(ready_, [&](const Queued& q) { return q.SlotIndex == index && q.Serial == serial; });
  OnDisconnect(peer);
  enet_peer_disconnect_now(peer, why);
}

// Anyone connected, or on the way, who is not a player of the session.
bool EnetService::IsStranger(const ENetPeer* peer) const {
  return peer->state != ENET_PEER_STATE_DISCONNECTED && peer != joining_ &&
         std::none_of(members_.begin(), members_.end(), [peer](const Member& m) { return m.Peer == peer; });
}

// A connection that was never completed may come from a forged address: it is
// only forgotten, never answered. So is any stranger while ENet reads the
// socket, where nothing may be sent.
void EnetService::DropStranger(ENetPeer* peer, bool quietly) {
  slots_[std::size_t(peer - host_->peers)] = {};
  if (!quietly && peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(peer, NoGreeting);
  else enet_peer_reset(peer);
}

void EnetService::DropLateStrangers() {
  NoteSlots();
  const std::uint32_t now = Now();
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* peer = &host_->peers[i];
    if (IsStranger(peer) && now - slots_[i].Since >= settings_.GreetingMs) DropStranger(peer, false);
  }
}

// Someone asks to connect. If every slot is taken, or the asker's address
// holds its share, the stranger there the longest goes: a player on the way
// in greets within moments, so the longer a stranger has been silent, the
// surer it is not one.
void EnetService::MakeRoomFor(std::uint32_t address, std::uint16_t port, std::uint32_t connectId) {
  NoteSlots();
  std::size_t free = 0, fromAddress = 0;
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    const ENetPeer& p = host_->peers[i];
    if (p.state == ENET_PEER_STATE_DISCONNECTED) {
      ++free;
    } else if (p.state != ENET_PEER_STATE_CONNECTING && p.address.host == address) {
      // ENet ignores a request it already holds.
      if (p.address.port == port && p.connectID == connectId) return;
      ++fromAddress;
    }
  }
  const bool crowded = fromAddress >= AddressSlots;
  if (!crowded && free > 0) return;
  const std::uint32_t now = Now();
  ENetPeer* oldest = nullptr;
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* peer = &host_->peers[i];
    if (!IsStranger(peer) || (crowded && peer->address.host != address)) continue;
    if (!oldest || now - slots_[i].Since > now - slots_[std::size_t(oldest - host_->peers)].Since) oldest = peer;
  }
  if (oldest) DropStranger(oldest, true);
}

int EnetService::Intercept(ENetHost* host) {
  if (host != host_) return 0;
  const std::uint8_t* data = host->receivedData;
  const std::size_t size = host->receivedDataLength;
  if (size >= sizeof SearchMagic && std::memcmp(data, SearchMagic, sizeof SearchMagic) == 0) {
    AnswerSearch(host, data, size);
    return 1;
  }
  if (!Admissible(*host, data, size, ReliableAhead)) return 1;
  if (const auto connectId = ConnectRequestId(data, size))
    MakeRoomFor(host->receivedAddress.host, host->receivedAddress.port, *connectId);
  return 0;
}

void EnetService::AnswerSearch(ENetHost* host, const std::uint8_t* data, std::size_t size) {
  WireReader r(data, size);
  r.Expect(SearchMagic, sizeof SearchMagic);
  const bool query = r.U8() == FrameQuery && r.U8() == ProtocolVersion;
  r.Expect(guid_.data(), guid_.size());
  // Only the host answers: it is the session's address. The query must carry
  // the game's identity and be as long as any answer.
  if (!query || r.Error() || size != QueryBytes || !isHost_) return;
  if (!answers_.Allow(host->receivedAddress.host, Now())) return;
  const std::vector<std::uint8_t> answer = Answer();
  ENetBuffer buffer{const_cast<std::uint8_t*>(answer.data()), answer.size()};
  enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
}

std::vector<std::uint8_t> EnetService::Answer() const {
  const std::size_t others = std::min(members_.size(), SessionPlayers - 1);
  WireWriter a;
  a.Raw(SearchMagic, sizeof SearchMagic).U8(FrameAnswer).U8(ProtocolVersion).Raw(guid_.data(), guid_.size());
  a.U8(std::uint8_t(maxPlayers_)).U8(std::uint8_t(1 + others)).Text(sessionName_, MaxNameBytes);
  a.Text(localName_, MaxNameBytes);
  for (std::size_t i = 0; i < others; ++i) a.Text(members_[i].Name, MaxNameBytes);
  return a.Bytes;
}

std::unique_ptr<SessionService> NetProvider::CreateService() {
  if (!EnetReady()) return nullptr;
  return std::make_unique<EnetService>(settings_, reach_, prompt_, wake_);
}

std::vector<std::unique_ptr<SessionProvider>> NetProviders(const NetSettings& settings, AddressPrompt& prompt,
                                                           const std::function<void()>& wake) {
  std::vector<std::unique_ptr<SessionProvider>> providers;
  providers.push_back(std::make_unique<NetProvider>("TCP/IP", settings, EnetService::Reach::Network, &prompt, wake));
  providers.push_back(std::make_unique<NetProvider>("Loopback", settings, EnetService::Reach::Loopback, nullptr, wake));
  return providers;
}

}  // namespace tl
