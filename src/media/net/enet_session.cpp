#include "media/net/enet_session.h"

#include <enet/enet.h>
#include <poll.h>

#include <algorithm>
#include <cstring>

#include "media/net/enet_basics.h"
#include "media/net/enet_datagrams.h"

namespace tl {

namespace {

// Peers a session host takes at once: the other player, and room for strangers
// on their way in or out, so that a few of them cannot crowd a player out.
constexpr std::size_t PeerSlots = 8;
// What ENet may hold for one peer: messages still in pieces (the largest,
// several times over), or messages waiting behind one that was lost. Beyond
// it ENet takes nothing more from that peer until it has handed some on, and
// the peer sends the rest again.
constexpr std::size_t EnetWaitingLimit = 256 * 1024;
// How far a peer's reliable frames may run ahead of the first one still
// missing: a player has no more than a few hundred messages on the way, even
// over the seconds before a silent peer counts as gone.
constexpr std::uint16_t ReliableAhead = 1024;
constexpr int KeeperWaitMs = 20;
// How long leaving waits for the others to take the last messages and the goodbye.
constexpr std::uint32_t GoodbyeMs = 500;

std::string Cut(const std::string& name) { return name.substr(0, MaxNameBytes); }

// The service whose ENet call is running on this thread, for ENet's callback.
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

DoorRules RulesOf(const NetSettings& settings) {
  DoorRules rules;
  rules.GreetingMs = settings.GreetingMs;
  rules.WaitingLimit = EnetService::WaitingLimit;
  return rules;
}

}  // namespace

EnetService::EnetService(NetSettings settings, Reach reach, AddressPrompt* prompt, std::function<void()> wake,
                         NetClock clock)
    : settings_(std::move(settings)),
      reach_(reach),
      prompt_(prompt),
      wake_(std::move(wake)),
      clock_(clock ? std::move(clock) : NetClock(NetNow)),
      doorman_(PeerSlots, RulesOf(settings_)) {}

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
  host_->duplicatePeers = DoorRules{}.AddressSlots;
  for (std::size_t i = 0; i < PeerSlots; ++i) doorman_.Forget(i);
  return true;
}

// Another session on this machine may already have the first port: the
// first free one of the range is taken.
bool EnetService::MakeHostInRange() {
  for (std::uint32_t i = 0; i < settings_.PortCount && !host_ && settings_.Port + i <= 65535; ++i)
    MakeHost(std::uint16_t(settings_.Port + i));
  return host_ != nullptr;
}

// The side that joined is the host now: it listens where a host that created
// the session would, so that a search finds it and another player can join.
// Nobody else is connected to it; if no port of the range is free, it stays
// where it was.
void EnetService::Rehome() {
  rehome_ = false;
  ENetHost* old = host_;
  host_ = nullptr;
  if (!MakeHostInRange()) {
    host_ = old;
    return;
  }
  enet_host_destroy(old);
  joining_ = nullptr;  // it went with the old host
}

ServiceResult EnetService::CreateSession(const SessionDescription& session, const std::string& playerName) {
  const auto guid = GuidBytes(session.Guid);
  {
    std::lock_guard lock(mutex_);
    Servicing in(this);
    if (host_ || !guid || !MakeHostInRange()) return ServiceResult::Failed;
    guid_ = *guid;
    sessionName_ = Cut(session.Name);
    aboutText_ = about_ ? about_() : std::string();
    roster_.Create(Cut(playerName));
    // Two players at most: the connection is a pair, not a mesh.
    maxPlayers_ = std::clamp(session.MaxPlayers, 1, std::int32_t(SessionPlayers));
    isHost_ = true;
  }
  StartKeeper();
  return ServiceResult::Done;
}

ServiceResult EnetService::ListSessions(const std::string& guidText, std::vector<FoundSession>& sessions) {
  sessions.clear();
  SearchPlan plan;
  if (reach_ == Reach::Loopback) {
    plan.Address = LoopbackAddress();
    plan.LoopbackOnly = true;
  } else {
    const std::optional<std::string> answer = prompt_ ? prompt_->AskSearchHost() : std::optional<std::string>("");
    if (!answer) return ServiceResult::Cancelled;
    ENetAddress where{};
    if (answer->empty()) {
      plan.Broadcast = true;
      if (enet_address_set_host_ip(&where, settings_.BroadcastAddress.c_str()) != 0) return ServiceResult::Failed;
    } else if (enet_address_set_host(&where, answer->c_str()) != 0) {
      return ServiceResult::Failed;
    }
    plan.Address = where.host;
  }
  plan.FirstPort = settings_.Port;
  plan.Ports = settings_.PortCount;
  plan.WaitMs = settings_.SearchMs;
  const auto guid = GuidBytes(guidText);
  return guid && SearchSessions(*guid, plan, sessions) ? ServiceResult::Done : ServiceResult::Failed;
}

bool EnetService::ListPlayers(const FoundSession& session, const std::string& guidText,
                              std::vector<std::string>& names) {
  names.clear();
  ENetAddress where{};
  if (enet_address_set_host_ip(&where, session.Address.c_str()) != 0) return false;
  SearchPlan plan;
  plan.Address = where.host;
  plan.FirstPort = session.Port;
  plan.LoopbackOnly = reach_ == Reach::Loopback;
  plan.WaitMs = settings_.SearchMs;
  plan.Most = 1;
  const auto guid = GuidBytes(guidText);
  std::vector<FoundSession> found;
  if (!guid || !SearchSessions(*guid, plan, found) || found.empty()) return false;
  names = found.front().PlayerNames;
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
    sessionName_ = Cut(session.Name);
    aboutText_ = about_ ? about_() : std::string();
    ENetPeer* peer = enet_host_connect(host_, &to, 1, ProtocolVersion);
    joining_ = peer;
    const bool welcomed = peer && AwaitWelcome(peer, Cut(playerName));
    joining_ = nullptr;
    if (!welcomed) {
      DestroyHost();
      return ServiceResult::Failed;
    }
  }
  StartKeeper();
  return ServiceResult::Done;
}

// Greets the host once connected, and takes its welcome: this side's
// identifier and the players already in the session.
bool EnetService::AwaitWelcome(ENetPeer* peer, const std::string& name) {
  enet_peer_timeout(peer, 0, settings_.TimeoutMs, settings_.TimeoutMs);
  enet_peer_ping_interval(peer, settings_.PingMs);
  const std::uint32_t start = NetNow();
  while (NetNow() - start < settings_.ConnectMs) {
    ENetEvent event;
    if (enet_host_service(host_, &event, 20) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer == peer) {
      SendFrame(peer, HelloFrame(guid_, name));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      std::optional<Welcome> welcome;
      if (event.peer == peer) welcome = ReadWelcome(event.packet->data, event.packet->dataLength);
      enet_packet_destroy(event.packet);
      if (welcome) {
        roster_.Join(name, SlotOf(peer), *welcome);
        isHost_ = false;
        hostAddress_ = peer->address.host;
        hostPort_ = peer->address.port;
        Introduce(peer, 0);
        return true;
      }
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer) {
      return false;
    }
  }
  return false;
}

// The ENet host goes, and with it every peer and what was known of them.
void EnetService::DestroyHost() {
  enet_host_destroy(host_);
  host_ = nullptr;
  joining_ = nullptr;
  roster_.Clear();
}

void EnetService::StartKeeper() {
  stop_ = false;
  wakePosted_ = false;
  keeper_ = std::thread([this] {
    while (!stop_) {
      bool waiting = false;
      ENetSocket socket;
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
        KeepLinks();
        waiting = inbox_.Events() > 0;
        socket = host_->socket;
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
      if (connected(&host_->peers[i])) enet_peer_disconnect_later(&host_->peers[i], Leaving);
    const std::uint32_t start = NetNow();
    while (NetNow() - start < GoodbyeMs) {
      bool anyone = false;
      for (std::size_t i = 0; i < host_->peerCount; ++i) anyone = anyone || connected(&host_->peers[i]);
      if (!anyone) break;
      ENetEvent event;
      if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
        enet_packet_destroy(event.packet);
    }
    for (std::size_t i = 0; i < host_->peerCount; ++i)
      if (connected(&host_->peers[i])) enet_peer_disconnect_now(&host_->peers[i], Leaving);
  }
  DestroyHost();
  joining_ = nullptr;
  inbox_.Clear();
  isHost_ = rehome_ = false;
}

PlayerId EnetService::LocalPlayer() const {
  std::lock_guard lock(mutex_);
  return roster_.LocalId();
}

std::vector<ServicePlayer> EnetService::OtherPlayers() const {
  std::lock_guard lock(mutex_);
  return roster_.FoundAtJoining();
}

ServiceGauges EnetService::Gauges() const {
  std::lock_guard lock(mutex_);
  ServiceGauges g;
  g.WaitingEvents = inbox_.Events();
  g.WaitingBytes = inbox_.Bytes();
  g.ComeBack = comeBack_;
  if (!host_) return g;
  g.Port = host_->address.port;
  for (const Caller& c : Callers()) g.Strangers += c.Stranger ? 1 : 0;
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer& peer = host_->peers[i];
    g.HeldByEnet += enet_list_size(&peer.dispatchedCommands);
    for (std::size_t c = 0; c < peer.channelCount; ++c)
      g.HeldByEnet += enet_list_size(&peer.channels[c].incomingReliableCommands) +
                      enet_list_size(&peer.channels[c].incomingUnreliableCommands);
  }
  return g;
}

void EnetService::Send(PlayerId to, const std::uint8_t* data, std::size_t size) {
  std::lock_guard lock(mutex_);
  Servicing in(this);
  if (!host_ || size > MaxMessageBytes) return;
  MessageLink::Frame frame(size + 1);
  frame[0] = FrameMessage;
  std::memcpy(frame.data() + 1, data, size);
  // A player away after a drop gets it when it is back.
  for (Roster::Member* m : roster_.To(to)) {
    m->Link.Sent(frame);
    if (m->AwaySince) continue;
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    if (enet_peer_send(&host_->peers[m->Slot], 0, packet) < 0) enet_packet_destroy(packet);
  }
}

bool EnetService::Receive(ServiceEvent& event) {
  wakePosted_ = false;
  std::lock_guard lock(mutex_);
  Servicing in(this);
  for (;;) {
    if (inbox_.Pop(event)) return true;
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
      if (event.peer == joining_) SendFrame(joining_, ResumeFrame(guid_, ComingBack()));
      else if (event.data == ProtocolVersion) OnConnect(event.peer);
      else SendAway(event.peer, OtherGame);
      break;
    case ENET_EVENT_TYPE_RECEIVE: {
      const std::uint8_t* data = event.packet->data;
      const std::size_t size = event.packet->dataLength;
      if (event.peer == joining_) OnBackIn(event.peer, data, size);
      else if (roster_.At(SlotOf(event.peer))) OnMemberFrame(event.peer, data, size);
      else OnGreeting(event.peer, data, size);
      enet_packet_destroy(event.packet);
      break;
    }
    case ENET_EVENT_TYPE_DISCONNECT:
      OnDisconnect(event.peer, event.data);
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
  }
  if (rehome_) Rehome();
  return true;
}

void EnetService::OnConnect(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, settings_.TimeoutMs, settings_.TimeoutMs);
  enet_peer_ping_interval(peer, settings_.PingMs);
  SourceOf(peer);
}

std::size_t EnetService::SlotOf(const ENetPeer* peer) const { return std::size_t(peer - host_->peers); }

// The peer's connection as the doorman knows it, noted afresh when it is new.
Source EnetService::SourceOf(ENetPeer* peer) {
  const std::size_t slot = SlotOf(peer);
  const std::vector<Caller> callers = Callers();
  return {slot, doorman_.Note(slot, callers[slot], clock_())};
}

std::vector<Caller> EnetService::Callers() const {
  std::vector<Caller> callers(host_->peerCount);
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    const ENetPeer& p = host_->peers[i];
    Caller& c = callers[i];
    c.Present = p.state != ENET_PEER_STATE_DISCONNECTED;
    c.Asking = p.state == ENET_PEER_STATE_CONNECTING;
    c.Connected = p.state == ENET_PEER_STATE_CONNECTED;
    c.Stranger = c.Present && &p != joining_ && !roster_.At(i);
    c.Address = p.address.host;
    c.Port = p.address.port;
    c.ConnectId = p.connectID;
  }
  return callers;
}

void EnetService::OnMemberFrame(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  const Source from = SourceOf(peer);
  if (doorman_.TooManyFrames(from.Slot, clock_())) {
    SendAway(peer, Flooding);
    return;
  }
  if (size == 0) return;
  if (data[0] == FrameMessage) {
    OnMessageFrame(peer, data, size);
  } else if (data[0] == FrameAbout) {
    OnAbout(peer, data, size);
  } else if (const auto count = ReadReceived(data, size)) {
    roster_.At(from.Slot)->Link.Confirmed(*count);
  }
}

void EnetService::OnMessageFrame(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  const Source from = SourceOf(peer);
  if (size - 1 > MaxMessageBytes) return;
  roster_.At(from.Slot)->Link.Received();
  // A peer whose messages pile up beyond what may wait is sent away: dropping
  // some would break the promise of every message, in order.
  if (doorman_.TooMuchWaiting(from.Slot, inbox_.WaitingFrom(from), Inbox::Charge(size - 1), clock_())) {
    SendAway(peer, Flooding);
    return;
  }
  ServiceEvent message;
  message.Type = ServiceEvent::Kind::Message;
  message.Player = roster_.At(from.Slot)->Player;
  message.Data.assign(data + 1, data + size);
  inbox_.Push(std::move(message), from);
}

// The first frame of a peer that is not in the session is its greeting; it
// gets no other chance, and what it sends later goes nowhere.
void EnetService::OnGreeting(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  const Source from = SourceOf(peer);
  const Door door{isHost_, &guid_, 1 + roster_.Others(), maxPlayers_, inbox_.RosterWaiting() > 0};
  const Entry entry = doorman_.Greet(from.Slot, data, size, door);
  if (entry.Is == Entry::Kind::Ignore) return;
  if (entry.Is == Entry::Kind::Refuse) {
    enet_peer_disconnect(peer, entry.Why);
    return;
  }
  if (entry.Is == Entry::Kind::Back) {
    OnComingBack(peer, entry.Back);
    return;
  }
  const std::uint64_t token = NewToken();
  const Welcome welcome = roster_.Admit(from.Slot, entry.Name, token);
  SendFrame(peer, WelcomeFrame(welcome));
  Introduce(peer, token);
  ServiceEvent joined;
  joined.Type = ServiceEvent::Kind::PlayerCreated;
  joined.Player = {welcome.ID, entry.Name};
  inbox_.Push(std::move(joined));
}

void EnetService::OnDisconnect(ENetPeer* peer, std::uint32_t why) {
  const std::size_t slot = SlotOf(peer);
  doorman_.Forget(slot);
  // An attempt to come back that failed is made again.
  if (peer == joining_) {
    joining_ = nullptr;
    return;
  }
  // A player that can resume and ends without a word has dropped: it keeps its place a while.
  const Roster::Member* m = roster_.At(slot);
  if (m && m->Link.Resumes() && why == Goodbye) {
    roster_.GoAway(slot, NetNow());
    return;
  }
  Depart(roster_.Leave(slot));
}

void EnetService::Depart(const std::vector<ServicePlayer>& gone) {
  for (const ServicePlayer& p : gone) {
    ServiceEvent left;
    left.Type = ServiceEvent::Kind::PlayerDestroyed;
    left.Player = p;
    inbox_.Push(std::move(left));
  }
  // The side that joined hears the host go: it is the one left, so it is the host now.
  if (!gone.empty() && !isHost_ && roster_.Others() == 0) {
    isHost_ = rehome_ = true;
    ServiceEvent host;
    host.Type = ServiceEvent::Kind::BecameHost;
    inbox_.Push(std::move(host));
  }
}

// Ends a connection at once. What it sent that the game has not taken goes
// with it; to the game, its players have left.
void EnetService::SendAway(ENetPeer* peer, Refusal why) {
  inbox_.DropFrom(SourceOf(peer));
  OnDisconnect(peer, why);
  enet_peer_disconnect_now(peer, why);
}

// Strangers whose greeting is overdue are sent away. One whose connection
// was never completed may come from a forged address: it is only forgotten.
void EnetService::DropLateStrangers() {
  for (std::size_t slot : doorman_.Overdue(Callers(), clock_())) {
    ENetPeer* peer = &host_->peers[slot];
    if (peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(peer, NoGreeting);
    else enet_peer_reset(peer);
  }
}

int EnetService::Intercept(ENetHost* host) {
  if (host != host_) return 0;
  const std::uint8_t* data = host->receivedData;
  const std::size_t size = host->receivedDataLength;
  if (IsSearchDatagram(data, size)) {
    const Listing listing = roster_.ListingOf(sessionName_, maxPlayers_);
    const auto answer =
        lobby_.AnswerTo(data, size, host->receivedAddress.host, clock_(), guid_, isHost_ ? &listing : nullptr);
    if (answer) {
      ENetBuffer buffer{const_cast<std::uint8_t*>(answer->data()), answer->size()};
      enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    }
    return 1;
  }
  if (!Admissible(*host, data, size, ReliableAhead)) return 1;
  // Someone asks to connect: a stranger may have to make room first. Nothing
  // may be sent while ENet reads the socket, so it is only forgotten.
  if (const auto connectId = ConnectRequestId(data, size)) {
    const auto room = doorman_.MakeRoomFor(Callers(), host->receivedAddress.host, host->receivedAddress.port,
                                           *connectId, clock_());
    if (room) enet_peer_reset(&host->peers[*room]);
  }
  return 0;
}

std::unique_ptr<SessionService> NetProvider::CreateService() {
  if (!EnetReady()) return nullptr;
  auto service = std::make_unique<EnetService>(settings_, reach_, prompt_, wake_);
  service->TellAbout(about_);
  return service;
}

std::vector<std::unique_ptr<SessionProvider>> NetProviders(const NetSettings& settings, AddressPrompt& prompt,
                                                           const std::function<void()>& wake,
                                                           const std::function<std::string()>& about) {
  using R = EnetService::Reach;
  std::vector<std::unique_ptr<SessionProvider>> providers;
  providers.push_back(std::make_unique<NetProvider>("TCP/IP", settings, R::Network, &prompt, wake, about));
  providers.push_back(std::make_unique<NetProvider>("Loopback", settings, R::Loopback, nullptr, wake, about));
  return providers;
}

}  // namespace tl
