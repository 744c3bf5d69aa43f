// Sessions over ENet on this machine only: every socket here is bound to and
// sends to 127.0.0.1.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "media/dx_play.h"
#include "media/net/enet_session.h"
#include "media/wire.h"

namespace tl {
namespace {

using Clock = std::chrono::steady_clock;

// A UDP port that was free a moment ago (and the one after it, for a second session).
std::uint16_t FreePort() {
  // Binding to port 0 lets the system pick a free port. The port is read back and released, and
  // the port after it is checked too, because TestSettings allows two. Staying below 65000 keeps
  // port + 1 valid. After 20 tries the function returns 0, which SetUp rejects.
  for (int attempt = 0; attempt < 20; ++attempt) {
    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    enet_socket_bind(s, &a);
    enet_socket_get_address(s, &a);
    enet_socket_destroy(s);
    if (a.port < 65000) {
      ENetSocket next = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
      ENetAddress b = a;
      ++b.port;
      const bool free = enet_socket_bind(next, &b) == 0;
      enet_socket_destroy(next);
      if (free) return a.port;
    }
  }
  return 0;
}

// Short timings keep the tests quick. PortCount 2 matches the pair of ports FreePort checked.
NetSettings TestSettings(std::uint16_t port) {
  NetSettings s;
  s.Port = port;
  s.PortCount = 2;
  s.BroadcastAddress = "127.0.0.1";  // never the real network from a test
  s.SearchMs = 300;
  s.ConnectMs = 2000;
  s.TimeoutMs = 800;
  s.PingMs = 100;
  return s;
}

class Prompt : public AddressPrompt {
 public:
  // Returned as it stands: an empty optional is what makes ListSessions report Cancelled below.
  std::optional<std::string> Answer;
  int Asked = 0;
  std::optional<std::string> AskSearchHost() override {
    ++Asked;
    return Answer;
  }
};

// The wizard's part done directly: a service of the chosen provider with the
// session created or joined.
class DirectOpener : public SessionOpener {
 public:
  // Run records the raw service pointer before ownership moves into opened.Service, so the test
  // can still reach the service. When open_ fails, the service stays here and is destroyed with
  // the opener.
  DirectOpener(std::unique_ptr<EnetService> service, std::function<bool(EnetService&)> open, std::string player)
      : service_(std::move(service)), open_(std::move(open)), player_(std::move(player)) {}
  EnetService* Service = nullptr;
  bool Run(OpenedSession& opened) override {
    Service = service_.get();
    if (!open_(*service_)) return false;
    opened.Service = std::move(service_);
    opened.PlayerName = player_;
    opened.ProviderName = "Loopback";
    return true;
  }

 private:
  std::unique_ptr<EnetService> service_;
  std::function<bool(EnetService&)> open_;
  std::string player_;
};

// One copy of the game's session component with what reached it.
struct Side {
  DXPlay Play;
  EnetService* Service = nullptr;
  std::vector<std::string> Added, Deleted, Received;
  int BecameHost = 0, Completed = 0;
  // Counts calls of the wake callback given to each service.
  std::atomic<int> Wakes{0};

  Side() {
    Play.OnAddPlayer = [this](const TDXPlayPlayer& p) {
      // Only remote players are recorded, so the local player's own addition never shows up in
      // Added.
      if (p.Remote) Added.push_back(p.Name);
    };
    Play.OnDeletePlayer = [this](const TDXPlayPlayer& p) { Deleted.push_back(p.Name); };
    Play.OnMessage = [this](const TDXPlayPlayer& from, const std::uint8_t* d, std::size_t n) {
      Received.push_back(from.Name + ":" + std::string(d, d + n));
    };
    Play.OnBecomeHost = [this] { ++BecameHost; };
    Play.OnSendComplete = [this](std::uint32_t, std::int32_t result, std::uint32_t) {
      // Only sends reported with result 0 count as completed.
      if (result == 0) ++Completed;
    };
  }
  std::unique_ptr<EnetService> MakeService(const NetSettings& s, EnetService::Reach reach = EnetService::Reach::Loopback,
                                           AddressPrompt* prompt = nullptr) {
    return std::make_unique<EnetService>(s, reach, prompt, [this] { ++Wakes; });
  }
  bool Create(const NetSettings& s, const std::string& session, const std::string& player) {
    // The lambda captures session and player by reference; they stay valid because Open runs it
    // before Create returns.
    DirectOpener o(MakeService(s), [&](EnetService& e) {
      return e.CreateSession({session, DXPlay::GUID, DXPlay::MaxPlayers, true, true}, player) == ServiceResult::Done;
    }, player);
    return Open(o);
  }
  bool Join(const NetSettings& s, const FoundSession& found, const std::string& player) {
    DirectOpener o(MakeService(s), [&](EnetService& e) {
      return e.JoinSession(found, DXPlay::GUID, player) == ServiceResult::Done;
    }, player);
    return Open(o);
  }
  // A refused create or join comes out of Play.Open as SessionAborted. Service is set only after a
  // successful open.
  bool Open(DirectOpener& o) {
    try {
      Play.Open(o);
    } catch (const SessionAborted&) {
      return false;
    }
    Service = o.Service;
    return true;
  }
  void Send(const std::string& text) {
    Play.SendMessage(0, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
};

std::vector<FoundSession> Search(const NetSettings& s, const std::string& guid = DXPlay::GUID) {
  // A separate searcher with no prompt and no wake callback. EXPECT rather than ASSERT lets the
  // list be returned even when the search fails.
  EnetService searcher(s, EnetService::Reach::Loopback, nullptr, nullptr);
  std::vector<FoundSession> found;
  EXPECT_EQ(searcher.ListSessions(guid, found), ServiceResult::Done);
  return found;
}

// Lets both sides take what arrived until `done` holds; false after 5 seconds.
bool Until(std::initializer_list<Side*> sides, const std::function<bool()>& done) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < end) {
    // Events reach the Side callbacks only through Receive, so every side is polled about every 5
    // ms until the condition holds.
    for (Side* s : sides) s->Play.Receive();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

class EnetSession : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    settings = TestSettings(port);
  }
  // A host "Anna" of session "Duel" and a joining side "Bob", talking.
  void Pair() {
    ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
    const auto found = Search(settings);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(join.Join(settings, found[0], "Bob"));
    // The join returns before the host has processed the newcomer, so Pair waits for the host's
    // Added to reach one entry.
    ASSERT_TRUE(Until({&host, &join}, [&] { return host.Added.size() == 1; }));
  }
  NetSettings settings;
  Side host, join;
};

TEST_F(EnetSession, CreateListJoinAndTalkBothWaysInOrder) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  EXPECT_TRUE(host.Play.IsHost());
  EXPECT_EQ(host.Service->ListeningPort(), settings.Port);

  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Name, "Duel");
  EXPECT_EQ(found[0].Address, "127.0.0.1");
  EXPECT_EQ(found[0].Port, settings.Port);
  EXPECT_EQ(found[0].Players, 1);
  EXPECT_EQ(found[0].MaxPlayers, 2);
  // A different game GUID finds no sessions, although this session is listening.
  EXPECT_TRUE(Search(settings, "{00000000-0000-0000-0000-000000000001}").empty()) << "another game's sessions";

  ASSERT_TRUE(join.Join(settings, found[0], "Bob"));
  EXPECT_FALSE(join.Play.IsHost());
  ASSERT_EQ(join.Play.Players().size(), 2u);
  EXPECT_EQ(join.Play.Players()[0].Name, "Bob");
  EXPECT_EQ(join.Play.Players()[1].Name, "Anna");
  EXPECT_TRUE(join.Added.empty()) << "no \"is ready\" for the host, found at joining";
  ASSERT_TRUE(Until({&host, &join}, [&] { return host.Added.size() == 1; }));
  EXPECT_EQ(host.Added[0], "Bob");
  EXPECT_EQ(host.Play.Players().size(), 2u);
  EXPECT_TRUE(host.Service->OtherPlayers().empty()) << "only those found at joining are listed without an event";

  std::vector<std::string> names;
  // A third service that is in no session lists the players from outside: the host first, then the
  // one who joined.
  EnetService looker(settings, EnetService::Reach::Loopback, nullptr, nullptr);
  ASSERT_TRUE(looker.ListPlayers(found[0], DXPlay::GUID, names));
  EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Bob"}));

  std::vector<std::string> fromHost, fromJoin;
  // 100 messages each way, interleaved. The exact expected lists below also check that order is
  // kept.
  for (int i = 0; i < 100; ++i) {
    host.Send("host " + std::to_string(i));
    join.Send("join " + std::to_string(i));
    fromHost.push_back("Anna:host " + std::to_string(i));
    fromJoin.push_back("Bob:join " + std::to_string(i));
  }
  ASSERT_TRUE(Until({&host, &join}, [&] { return host.Received.size() >= 100 && join.Received.size() >= 100; }));
  EXPECT_EQ(join.Received, fromHost);
  EXPECT_EQ(host.Received, fromJoin) << "nothing comes back to its sender";
  EXPECT_TRUE(Until({&host, &join}, [&] { return host.Completed == 100 && join.Completed == 100; }))
      << "every send is reported done once the other side has it";
  EXPECT_GT(host.Wakes + join.Wakes, 0) << "the main loop is woken when something waits";
}

TEST_F(EnetSession, AThirdPlayerIsRefused) {
  Pair();
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  // Two players fill MaxPlayers, so the third join is refused.
  EXPECT_EQ(found[0].Players, 2);
  Side third;
  EXPECT_FALSE(third.Join(settings, found[0], "Cleo"));
  EXPECT_FALSE(third.Play.Opened());
  // The pair must keep talking after the refusal, with no one added or removed.
  join.Send("still here");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty(); }));
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"}));
}

TEST_F(EnetSession, TheHostLeavesAndTheJoiningSideBecomesHost) {
  Pair();
  host.Send("last words");
  host.Play.Close();
  // Only the joining side is polled, because the host has closed.
  ASSERT_TRUE(Until({&join}, [&] { return join.BecameHost == 1; }));
  // A message sent just before Close arrives before the host's departure.
  EXPECT_EQ(join.Received, (std::vector<std::string>{"Anna:last words"})) << "what was sent before arrives first";
  EXPECT_EQ(join.Deleted, (std::vector<std::string>{"Anna"}));
  EXPECT_TRUE(join.Play.IsHost());
  EXPECT_TRUE(join.Play.Opened());
  EXPECT_EQ(join.Play.Players().size(), 1u);
}

TEST_F(EnetSession, TheJoiningSideLeavesAndAnotherCanJoin) {
  Pair();
  join.Play.Close();
  ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == 1; }));
  EXPECT_EQ(host.Deleted[0], "Bob");
  EXPECT_TRUE(host.Play.IsHost());
  EXPECT_EQ(host.Play.Players().size(), 1u);

  Side next;
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(next.Join(settings, found[0], "Cleo"));
  ASSERT_TRUE(Until({&host, &next}, [&] { return host.Added.size() == 2; }));
  EXPECT_EQ(host.Added[1], "Cleo");
}

TEST_F(EnetSession, AVanishedPeerIsNoticedAsLeaving) {
  Pair();
  const auto start = Clock::now();
  // Vanish leaves without telling the peer, so the host can only notice through the timeout. With
  // TimeoutMs 800 the limit below is 3200 ms.
  join.Service->Vanish();
  ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == 1; }));
  EXPECT_EQ(host.Deleted[0], "Bob");
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(4 * settings.TimeoutMs));
}

TEST_F(EnetSession, AVanishedHostHandsTheHostRoleOn) {
  Pair();
  host.Service->Vanish();
  ASSERT_TRUE(Until({&join}, [&] { return join.BecameHost == 1; }));
  EXPECT_EQ(join.Deleted, (std::vector<std::string>{"Anna"}));
}

TEST_F(EnetSession, ASecondSessionOnThisMachineTakesTheNextPort) {
  ASSERT_TRUE(host.Create(settings, "First", "Anna"));
  Side other;
  ASSERT_TRUE(other.Create(settings, "Second", "Bob"));
  // The first port is taken, so the second session listens on Port + 1. The third has no port
  // left, because PortCount is 2.
  EXPECT_EQ(other.Service->ListeningPort(), settings.Port + 1);
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0].Name, found[1].Name);
  Side third;
  EXPECT_FALSE(third.Create(settings, "Third", "Cleo")) << "no free port left in the range";
}

TEST_F(EnetSession, TheTcpIpProviderAsksWhereToSearch) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  Prompt prompt;
  EnetService searcher(settings, EnetService::Reach::Network, &prompt, nullptr);
  std::vector<FoundSession> found;
  // Answer is still empty here, so the question counts as cancelled.
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Cancelled) << "the question cancelled";
  prompt.Answer = "127.0.0.1";
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Done);
  EXPECT_EQ(found.size(), 1u);
  prompt.Answer = "";  // the local network: the broadcast address, pointed at this machine here
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Done);
  EXPECT_EQ(found.size(), 1u);
  // Each of the three searches asks once.
  EXPECT_EQ(prompt.Asked, 3);

  NetSettings broken = settings;
  broken.BroadcastAddress = "not an address";
  EnetService lost(broken, EnetService::Reach::Network, &prompt, nullptr);
  // A broadcast address that cannot be parsed makes the search fail rather than be cancelled. The
  // prompt answer is still empty here.
  EXPECT_EQ(lost.ListSessions(DXPlay::GUID, found), ServiceResult::Failed);
}

// A raw ENet peer on this machine that speaks whatever a test makes it say.
class RawPeer {
 public:
  // One peer, one channel, no bandwidth limits. connectData is sent as the connection's data
  // value; 77 below shows what a value other than the default 1 gets.
  explicit RawPeer(std::uint16_t port, std::uint32_t connectData = 1) {
    ENetAddress local{};
    enet_address_set_host_ip(&local, "127.0.0.1");
    host_ = enet_host_create(&local, 1, 1, 0, 0);
    host_->checksum = enet_crc32;
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = port;
    peer_ = enet_host_connect(host_, &to, 1, connectData);
  }
  ~RawPeer() { enet_host_destroy(host_); }
  // Services until connected (true) or refused (false).
  bool Connected(Side& host) { return Wait(host, ENET_EVENT_TYPE_CONNECT); }
  bool Refused(Side& host) { return Wait(host, ENET_EVENT_TYPE_DISCONNECT); }
  void Send(const std::vector<std::uint8_t>& bytes) {
    enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

 private:
  // Services the raw peer in 5 ms steps and polls the game side in between, for up to 3 s.
  // Received packets are freed. A disconnect ends the wait with false unless a disconnect is what
  // was awaited.
  bool Wait(Side& host, ENetEventType type) {
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < end) {
      ENetEvent e;
      if (enet_host_service(host_, &e, 5) > 0) {
        if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        if (e.type == type) return true;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) return false;
      }
      host.Play.Receive();
    }
    return false;
  }
  ENetHost* host_;
  ENetPeer* peer_;
};

std::vector<std::uint8_t> Hello(const std::string& guid, const std::string& name) {
  WireWriter w;
  const auto bytes = GuidBytes(guid);
  // A greeting as this test builds it: two leading bytes, the GUID's bytes, then the name limited
  // to 63.
  w.U8('H').U8(1).Raw(bytes->data(), bytes->size()).Text(name, 63);
  return w.Bytes;
}

TEST_F(EnetSession, WhatStrangersSendIsIgnored) {
  Pair();
  // Raw datagrams at the session's port: noise, an oversized one, broken searches.
  ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  ENetAddress to{};
  enet_address_set_host_ip(&to, "127.0.0.1");
  to.port = settings.Port;
  std::vector<std::vector<std::uint8_t>> garbage = {
      {}, {0}, {0xFF, 'T', 'L'}, {0xFF, 'T', 'L', 'K', 'Q'}, {0xFF, 'T', 'L', 'K', 'Q', 1},
      std::vector<std::uint8_t>(9000, 0xAB), std::vector<std::uint8_t>(1400, 0x00),
      {0x80, 0x01, 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x01}};
  // 50 more datagrams of length 1 + (i * 37) % 300, i.e. 1 to 300 bytes, filled with a fixed
  // pattern so any failure repeats exactly.
  for (int i = 0; i < 50; ++i) {
    std::vector<std::uint8_t> noise(std::size_t(1 + (i * 37) % 300));
    for (std::size_t j = 0; j < noise.size(); ++j) noise[j] = std::uint8_t(i * 131 + j * 7);
    garbage.push_back(noise);
  }
  for (auto& g : garbage) {
    ENetBuffer b{g.data(), g.size()};
    enet_socket_send(s, &to, &b, 1);
  }
  enet_socket_destroy(s);

  // ENet peers that never become members: another game's greeting, a message
  // without a greeting, a bad greeting, a connection of another protocol.
  {
    // A well-formed greeting under another game's GUID is answered with a disconnect.
    RawPeer other(settings.Port);
    ASSERT_TRUE(other.Connected(host));
    other.Send(Hello("{00000000-0000-0000-0000-000000000001}", "Mallory"));
    EXPECT_TRUE(other.Refused(host));
  }
  {
    RawPeer rude(settings.Port);
    ASSERT_TRUE(rude.Connected(host));
    // A message before any greeting, then a greeting cut short after its first two bytes.
    rude.Send({'M', 'a', 'b', 'c', 'd', 'e'});
    rude.Send({'H', 1});
    EXPECT_TRUE(rude.Refused(host));
  }
  {
    RawPeer stranger(settings.Port, 77);
    // A connection with connect data 77 passes if it is never connected, or if it is dropped once
    // connected.
    EXPECT_FALSE(stranger.Connected(host) && !stranger.Refused(host));
  }

  join.Send("after the noise");
  host.Send("and back");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty() && !join.Received.empty(); }));
  EXPECT_EQ(host.Received, (std::vector<std::string>{"Bob:after the noise"}));
  EXPECT_EQ(join.Received, (std::vector<std::string>{"Anna:and back"}));
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"}));
  EXPECT_TRUE(host.Deleted.empty());
  // After all of the above, the original pair still exchanges messages and membership is
  // unchanged.
  EXPECT_EQ(Search(settings).size(), 1u) << "the session still answers searches";
}

TEST_F(EnetSession, AGreetingNeverSentIsNotWaitedForForever) {
  NetSettings quick = settings;
  // Only the host uses the shorter wait. A peer that connects but never greets must be
  // disconnected well within RawPeer's 3 s limit.
  quick.ConnectMs = 300;
  ASSERT_TRUE(host.Create(quick, "Duel", "Anna"));
  RawPeer silent(settings.Port);
  ASSERT_TRUE(silent.Connected(host));
  EXPECT_TRUE(silent.Refused(host));
}

}  // namespace
}  // namespace tl
