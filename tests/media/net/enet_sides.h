#pragma once
// Two copies of the game's session component over ENet on this machine, for
// the session tests: every socket here is bound to and sends to 127.0.0.1.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "media/machinery/dx_play.h"
#include "media/net/enet_session.h"
#include "net_attack/hostile_peers.h"

namespace tl::test {

using Clock = std::chrono::steady_clock;

// A UDP port that was free a moment ago (and the one after it, for a second session).
inline std::uint16_t FreePort() {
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

inline NetSettings TestSettings(std::uint16_t port) {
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

// The wizard's part done directly: a service of the chosen provider with the
// session created or joined.
class DirectOpener : public SessionOpener {
 public:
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
  std::vector<std::string> Added, Deleted, Received, Abouts;
  int BecameHost = 0;
  std::atomic<int> Wakes{0};

  Side() {
    Play.OnAddPlayer = [this](const TDXPlayPlayer& p) {
      if (p.Remote) Added.push_back(p.Name);
    };
    Play.OnDeletePlayer = [this](const TDXPlayPlayer& p) { Deleted.push_back(p.Name); };
    Play.OnMessage = [this](const TDXPlayPlayer& from, const std::uint8_t* d, std::size_t n) {
      Received.push_back(from.Name + ":" + std::string(d, d + n));
    };
    Play.OnBecomeHost = [this] { ++BecameHost; };
    Play.OnPlayerAbout = [this](const TDXPlayPlayer& p, const std::string& about) { Abouts.push_back(p.Name + ":" + about); };
  }
  std::unique_ptr<EnetService> MakeService(const NetSettings& s, EnetService::Reach reach = EnetService::Reach::Loopback,
                                           AddressPrompt* prompt = nullptr) {
    auto service = std::make_unique<EnetService>(s, reach, prompt, [this] { ++Wakes; }, Clock);
    service->TellAbout([this] { return About; });
    return service;
  }
  // What this copy says it is.
  std::string About = "a copy";
  // The clock of the service's own rules; the real one unless a test sets it.
  EnetService::NetClock Clock;
  bool Create(const NetSettings& s, const std::string& session, const std::string& player) {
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

inline std::vector<FoundSession> Search(const NetSettings& s, const std::string& guid = DXPlay::GUID) {
  EnetService searcher(s, EnetService::Reach::Loopback, nullptr, nullptr);
  std::vector<FoundSession> found;
  EXPECT_EQ(searcher.ListSessions(guid, found), ServiceResult::Done);
  return found;
}

// Keeps `step` going until `done` holds; false after `seconds`.
inline bool Within(int seconds, const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    step();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Lets the sides take what arrived until `done` holds; false after 5 seconds.
inline bool Until(std::initializer_list<Side*> sides, const std::function<bool()>& done) {
  return Within(5, done, [&] {
    for (Side* s : sides) s->Play.Receive();
  });
}

// A connection the host ends within a few seconds.
inline bool Refused(attack::Connection& c) {
  return Within(3, [&] { return !c.Alive(); });
}

class EnetSessionTest : public ::testing::Test {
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
    ASSERT_TRUE(Until({&host, &join}, [&] { return host.Added.size() == 1; }));
  }
  NetSettings settings;
  Side host, join;
};

}  // namespace tl::test
