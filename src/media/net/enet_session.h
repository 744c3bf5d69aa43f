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
// The other side may be hostile. Datagrams that no copy of the game sends are
// not read; what waits for the main thread is charged by its bytes and a
// fixed cost for each event, and a peer that floods is sent away; peers that
// connect but never greet are dropped after a short while, and make room for
// a newcomer before that, the oldest first; searches are answered only when
// they carry the game's identity, and at a rationed rate.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/net/answer_limiter.h"
#include "media/net/session_frames.h"
#include "media/machinery/net_settings.h"
#include "media/session_service.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;
struct _ENetEvent;

namespace tl {

// The TCP/IP provider's own question before a search: which host to search.
// An empty answer searches the local network; nothing means cancelled.
class AddressPrompt {
 public:
  virtual ~AddressPrompt() = default;
  virtual std::optional<std::string> AskSearchHost() = 0;
};

class EnetService : public SessionService {
 public:
  enum class Reach { Network, Loopback };
  EnetService(NetSettings settings, Reach reach, AddressPrompt* prompt, std::function<void()> wake);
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

  // The program is gone without a word: no goodbye reaches the others.
  void Vanish();
  // The port this side's session host listens on (0 when none).
  std::uint16_t ListeningPort() const;
  // What waits for the main thread: events, and their charged bytes.
  std::size_t WaitingEvents() const;
  std::size_t WaitingBytes() const;
  // Connections, complete or not, of peers that are not in the session.
  std::size_t Strangers() const;
  // Frames that ENet holds for all peers: waiting for a missing one, or not
  // yet handed on.
  std::size_t HeldByEnet() const;
  // The most that may wait for the main thread from one peer: some two
  // minutes of a player's messages, while a box holds the main thread.
  static constexpr std::size_t WaitingLimit = 2 * 1024 * 1024;

  // Called by ENet from inside a service call made by this object.
  int Intercept(_ENetHost* host);
  void PacketFreed(_ENetPacket* packet);

 private:
  struct Member {
    _ENetPeer* Peer;
    PlayerId ID;
    std::string Name;
  };
  // What is known of the connection in one of ENet's peer slots.
  struct Slot {
    std::uint32_t Serial = 0;  // 0 while the slot is free; new for every connection
    std::uint32_t ConnectId = 0, Since = 0;
    bool Greeted = false;       // its one greeting was read
    std::size_t Waiting = 0;    // charged bytes of its messages not yet taken
    std::uint32_t CountFrom = 0, Frames = 0;
  };
  struct Queued {
    ServiceEvent Event;
    std::size_t Charge;
    std::size_t SlotIndex;  // the sending connection's slot, or NoSlot
    std::uint32_t Serial;
  };
  struct InFlight {
    std::uint32_t Id, Since;
  };
  static constexpr std::size_t NoSlot = std::size_t(-1);

  bool MakeHost(std::uint16_t port);
  void StartKeeper();
  void StopKeeper();
  void Shutdown(bool goodbye);
  bool Fetch();  // one ENet event turned into service events; false when none waits
  void OnConnect(_ENetPeer* peer);
  void OnPacket(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnMemberFrame(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnGreeting(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void OnDisconnect(_ENetPeer* peer);
  void DestroyHost();
  void Welcome(_ENetPeer* peer, const std::uint8_t* data, std::size_t size);
  void Queue(ServiceEvent event, _ENetPeer* from);
  void SendAway(_ENetPeer* peer, Refusal why);
  Slot& SlotOf(_ENetPeer* peer);
  void NoteSlots();
  bool IsStranger(const _ENetPeer* peer) const;
  void DropStranger(_ENetPeer* peer, bool quietly);
  void DropLateStrangers();
  void MakeRoomFor(std::uint32_t address, std::uint16_t port, std::uint32_t connectId);
  void AnswerSearch(_ENetHost* host, const std::uint8_t* data, std::size_t size);
  Member* MemberOf(_ENetPeer* peer);
  std::vector<std::uint8_t> Answer() const;
  bool Search(const std::string& guid, std::uint32_t address, std::uint16_t firstPort, std::uint16_t ports,
              bool broadcast, std::vector<FoundSession>& found, bool firstOnly);

  NetSettings settings_;
  Reach reach_;
  AddressPrompt* prompt_;
  std::function<void()> wake_;

  mutable std::mutex mutex_;  // every ENet call, and everything below
  _ENetHost* host_ = nullptr;
  bool isHost_ = false, closing_ = false;
  PlayerId localId_ = 0, nextId_ = 1;
  std::string localName_, sessionName_;
  std::vector<std::uint8_t> guid_;
  std::int32_t maxPlayers_ = 2;
  std::vector<Member> members_;
  std::vector<ServicePlayer> foundAtJoining_;
  std::vector<Slot> slots_;  // one for each of ENet's peers
  std::uint32_t nextSerial_ = 1;
  _ENetPeer* joining_ = nullptr;  // this side's own connection while it joins
  std::deque<Queued> ready_;      // made from ENet's events, handed out in order
  std::size_t readyBytes_ = 0;
  std::size_t rosterWaiting_ = 0;  // arrivals and departures among them
  AnswerLimiter answers_;
  std::deque<ServiceEvent> completions_;
  std::vector<InFlight> inFlight_;
  std::uint32_t nextMessageId_ = 1;

  std::thread keeper_;
  std::atomic<bool> stop_{false}, wakePosted_{false};
};

class NetProvider : public SessionProvider {
 public:
  NetProvider(std::string name, NetSettings settings, EnetService::Reach reach, AddressPrompt* prompt,
              std::function<void()> wake)
      : name_(std::move(name)), settings_(std::move(settings)), reach_(reach), prompt_(prompt), wake_(std::move(wake)) {}
  std::string Name() const override { return name_; }
  std::unique_ptr<SessionService> CreateService() override;

 private:
  std::string name_;
  NetSettings settings_;
  EnetService::Reach reach_;
  AddressPrompt* prompt_;
  std::function<void()> wake_;
};

// The providers the wizard offers, in its order: "TCP/IP", then "Loopback".
std::vector<std::unique_ptr<SessionProvider>> NetProviders(const NetSettings& settings, AddressPrompt& prompt,
                                                           const std::function<void()>& wake);

}  // namespace tl
