#pragma once
// The network providers on ENet: "TCP/IP" for the local network or a named
// host, and "Loopback" for two copies of the game on one machine.
//
// A session is one ENet host on a UDP port of NetSettings' range; the side
// that joins connects to it. Everything goes on one reliable, ordered channel.
// The same port answers searches: a datagram that starts with the search
// magic never reaches ENet.
//
// A helper thread services ENet: it greets joining players, keeps the
// connection alive (acknowledgements, resends, pings) even while the main
// thread is held by a modal box, turns what arrives into events, and calls
// `wake` when one is waiting. The main thread takes them with Receive, so the
// game sees everything on its own thread. Both threads call ENet only under
// one lock.
//
// Each copy tells the other what it is (version and levels, for the game to
// compare) and whether it can resume. Between two that can, a connection
// that ends without a word is a drop, not a departure: the player keeps its
// place, the side that joined connects again, and what either side lacks is
// sent again (enet_drops.cpp). When the host has left, the side that remains
// moves to the game's ports, to be found and joined like any host.
//
// The other side may be hostile. Datagrams that no copy of the game sends are
// not read; what waits for the main thread is charged by its bytes and a
// fixed cost for each event, and a peer that floods is sent away; peers that
// connect but never greet are dropped after a short while, and make room for
// a newcomer before that, the oldest first; searches are answered only when
// they carry the game's identity, and at a rationed rate.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/net/doorman.h"
#include "media/net/inbox.h"
#include "media/net/lobby.h"
#include "media/net/roster.h"
#include "media/net/session_frames.h"
#include "media/machinery/net_settings.h"
#include "media/session_service.h"

struct _ENetHost;
struct _ENetPeer;

namespace tl {

// The TCP/IP provider's own question before a search: which host to search.
// An empty answer searches the local network; nothing means cancelled.
class AddressPrompt {
 public:
  virtual ~AddressPrompt() = default;
  virtual std::optional<std::string> AskSearchHost() = 0;
};

// What the service holds at one moment, for the tests and the attack tool.
struct ServiceGauges {
  std::uint16_t Port = 0;         // where this side's session host listens (0 when none)
  std::size_t WaitingEvents = 0;  // what waits for the main thread
  std::size_t WaitingBytes = 0;   // and its charge
  std::size_t Strangers = 0;      // connections, complete or not, of peers that are not in the session
  std::size_t HeldByEnet = 0;     // frames ENet holds for all peers, waiting for a missing one or not yet handed on
  std::size_t ComeBack = 0;       // times a player came back after a drop
};

// The session host: one ENet host and the one lock under which both threads
// call ENet, the helper thread, and the inbox of events. It holds the roster
// of players, the doorman and the lobby, and does what they say.
class EnetService : public SessionService {
 public:
  enum class Reach { Network, Loopback };
  // The clock of the service's own rules (floods, greetings, searches
  // answered), in milliseconds; ENet keeps connections on the real one.
  using NetClock = std::function<std::uint32_t()>;
  EnetService(NetSettings settings, Reach reach, AddressPrompt* prompt, std::function<void()> wake,
              NetClock clock = {});
  ~EnetService() override;
  EnetService(const EnetService&) = delete;
  EnetService& operator=(const EnetService&) = delete;

  ServiceResult CreateSession(const SessionDescription& session, const std::string& playerName) override;
  ServiceResult ListSessions(const std::string& guid, std::vector<FoundSession>& sessions) override;
  bool ListPlayers(const FoundSession& session, const std::string& guid, std::vector<std::string>& names) override;
  ServiceResult JoinSession(const FoundSession& session, const std::string& guid,
                            const std::string& playerName) override;
  PlayerId LocalPlayer() const override;
  std::vector<ServicePlayer> OtherPlayers() const override;
  void Send(PlayerId to, const std::uint8_t* data, std::size_t size) override;
  bool Receive(ServiceEvent& event) override;
  void Close() override;

  // What this copy tells the others about itself once in a session (its
  // version and levels), asked when the session opens.
  void TellAbout(std::function<std::string()> about) { about_ = std::move(about); }
  // The program is gone without a word: no goodbye reaches the others.
  void Vanish();
  ServiceGauges Gauges() const;
  // How far a peer's messages waiting for the main thread may run ahead of
  // what a game sends.
  static constexpr std::size_t WaitingLimit = 2 * 1024 * 1024;

  // Called by ENet from inside a service call made by this object.
  int Intercept(_ENetHost* host);

 private:
  bool MakeHost(std::uint16_t port);
  bool MakeHostInRange();
  void Rehome();
  void StartKeeper();
  void StopKeeper();
  void Shutdown(bool goodbye);
  void DestroyHost();
  bool AwaitWelcome(_ENetPeer* peer, const std::string& name);
  bool Fetch();  // one ENet event turned into service events; false when none waits
  void OnConnect(_ENetPeer* peer);
  void OnMessageFrame(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnMemberFrame(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnGreeting(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnDisconnect(_ENetPeer* peer, std::uint32_t why);
  void Depart(const std::vector<ServicePlayer>& gone);
  void SendAway(_ENetPeer* peer, Refusal why);
  // A short drop: the player keeps its place while the side that joined
  // connects again (enet_drops.cpp).
  void Introduce(_ENetPeer* peer, std::uint64_t token);
  void OnAbout(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void KeepLinks();
  void ConnectAgain();
  Resume ComingBack();
  void OnComingBack(_ENetPeer* peer, const Resume& back);
  void OnBackIn(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void SendKept(_ENetPeer* peer, const std::vector<MessageLink::Frame>& frames);
  static std::uint64_t NewToken();
  std::uint32_t HoldAwayMs() const;
  void DropLateStrangers();
  std::size_t SlotOf(const _ENetPeer* peer) const;
  Source SourceOf(_ENetPeer* peer);
  std::vector<Caller> Callers() const;

  NetSettings settings_;
  Reach reach_;
  AddressPrompt* prompt_;
  std::function<void()> wake_;
  NetClock clock_;

  mutable std::mutex mutex_;  // every ENet call, and everything below
  _ENetHost* host_ = nullptr;
  bool isHost_ = false;
  bool rehome_ = false;  // the host role came to this side: it moves to the game's ports
  std::string sessionName_;
  std::vector<std::uint8_t> guid_;
  std::int32_t maxPlayers_ = 2;
  _ENetPeer* joining_ = nullptr;  // this side's own connection while it joins, or comes back
  std::uint32_t hostAddress_ = 0;  // where the side that joined reaches the host again
  std::uint16_t hostPort_ = 0;
  std::uint32_t nextTry_ = 0, nextTelling_ = 0;
  std::size_t comeBack_ = 0;
  std::function<std::string()> about_;
  std::string aboutText_;  // asked on the main thread as the session opens
  Roster roster_;
  Doorman doorman_;
  Lobby lobby_;
  Inbox inbox_;

  std::thread keeper_;
  std::atomic<bool> stop_{false}, wakePosted_{false};
};

class NetProvider : public SessionProvider {
 public:
  NetProvider(std::string name, NetSettings settings, EnetService::Reach reach, AddressPrompt* prompt,
              std::function<void()> wake, std::function<std::string()> about)
      : name_(std::move(name)),
        settings_(std::move(settings)),
        reach_(reach),
        prompt_(prompt),
        wake_(std::move(wake)),
        about_(std::move(about)) {}
  std::string Name() const override { return name_; }
  std::unique_ptr<SessionService> CreateService() override;

 private:
  std::string name_;
  NetSettings settings_;
  EnetService::Reach reach_;
  AddressPrompt* prompt_;
  std::function<void()> wake_;
  std::function<std::string()> about_;
};

// The providers the wizard offers, in its order: "TCP/IP", then "Loopback".
// Their sessions tell the others what `about` says of this copy.
std::vector<std::unique_ptr<SessionProvider>> NetProviders(const NetSettings& settings, AddressPrompt& prompt,
                                                           const std::function<void()>& wake,
                                                           const std::function<std::string()>& about = {});

}  // namespace tl
