#pragma once
// The network service under the session component: one object per chosen
// provider ("TCP/IP", "Loopback"). It finds, creates and joins sessions of an
// application identity, and reports joins, departures and messages as events
// that the session component takes on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tl {

using PlayerId = std::uint32_t;

// Names are cut to this many bytes before they are sent.
constexpr std::size_t MaxNameBytes = 63;
// The largest message block a side sends or accepts.
constexpr std::size_t MaxMessageBytes = 64 * 1024;

struct ServicePlayer {
  PlayerId ID = 0;
  std::string Name;
};

// What a new session is created with.
struct SessionDescription {
  std::string Name;
  std::string Guid;  // the application identity
  std::int32_t MaxPlayers = 2;
  bool MigrateHost = true;  // the host role passes on when the host leaves
  bool KeepAlive = true;    // a player who vanishes is noticed and removed
};

// A session found on the network.
struct FoundSession {
  std::string Name;
  std::string Address;  // where it answered, as the provider writes it
  std::uint16_t Port = 0;
  std::int32_t Players = 0, MaxPlayers = 0;
  std::vector<std::string> PlayerNames;
};

struct ServiceEvent {
  // About: what the other player's copy says it is (its version and levels),
  // once, soon after it is in the session; copies that say nothing are older.
  enum class Kind { PlayerCreated, PlayerDestroyed, Message, SessionLost, BecameHost, About };
  Kind Type = Kind::Message;
  ServicePlayer Player;  // who joined or left; for a message or what it is, its sender
  std::vector<std::uint8_t> Data;
};

enum class ServiceResult { Done, Cancelled, Failed };

class SessionService {
 public:
  virtual ~SessionService() = default;
  // Opens a new session with this side's player in it; this side is its host.
  virtual ServiceResult CreateSession(const SessionDescription& session, const std::string& playerName) = 0;
  // The sessions of an application identity. The provider may ask where to
  // search first; a cancel there is Cancelled.
  virtual ServiceResult ListSessions(const std::string& guid, std::vector<FoundSession>& sessions) = 0;
  // The names of the players now in a found session.
  virtual bool ListPlayers(const FoundSession& session, const std::string& guid, std::vector<std::string>& names) = 0;
  // Joins a found session with this side's player.
  virtual ServiceResult JoinSession(const FoundSession& session, const std::string& guid,
                                    const std::string& playerName) = 0;

  // While a session is open: this side's player and the others found at joining.
  virtual PlayerId LocalPlayer() const = 0;
  virtual std::vector<ServicePlayer> OtherPlayers() const = 0;
  // A guaranteed, ordered send to one player, or to all others with `to` 0.
  virtual void Send(PlayerId to, const std::uint8_t* data, std::size_t size) = 0;
  // The next waiting event; false when none is waiting. Never blocks.
  virtual bool Receive(ServiceEvent& event) = 0;
  // Leaves the session with a goodbye to the others.
  virtual void Close() = 0;
};

class SessionProvider {
 public:
  virtual ~SessionProvider() = default;
  virtual std::string Name() const = 0;
  // A service object for this provider; nothing when it cannot start.
  virtual std::unique_ptr<SessionService> CreateService() = 0;
};

}  // namespace tl
