#pragma once
// The session component of the main window (DXPlay1): open and close, the
// players with the local player first, IsHost, the send rules, and the events
// by which joins, departures and messages reach the game. Everything here runs
// on the main thread; the service only queues what arrives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/session.h"
#include "media/session_opener.h"
#include "media/session_service.h"

namespace tl {

struct TDXPlayPlayer {
  PlayerId ID = 0;
  std::string Name;
  bool Remote = false;
};

// A failure of the session layer, with the text to show.
class SessionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The wizard was cancelled.
class SessionAborted : public std::runtime_error {
 public:
  SessionAborted() : std::runtime_error("Operation aborted") {}
};

class DXPlay : public Session {
 public:
  static constexpr std::int32_t MaxPlayers = 2;
  static constexpr const char* GUID = "{00000000-0000-0000-0000-000000000000}";

  DXPlay() = default;
  ~DXPlay() override;
  DXPlay(const DXPlay&) = delete;
  DXPlay& operator=(const DXPlay&) = delete;

  std::function<void(const TDXPlayPlayer&)> OnAddPlayer, OnDeletePlayer;
  std::function<void(const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size)> OnMessage;
  std::function<void()> OnOpen, OnClose, OnSessionLost;
  // The game keeps its own copy of IsHost; this tells it when the host role
  // has passed to this side.
  std::function<void()> OnBecomeHost;
  // What another player's copy says it is (its version and levels), once,
  // soon after it is in the session; older copies say nothing.
  std::function<void(const TDXPlayPlayer&, const std::string& about)> OnPlayerAbout;

  // Closes any open session, then opens one through the wizard. Throws
  // SessionAborted when the wizard is cancelled.
  void Open(SessionOpener& wizard);
  void Close();

  // Nothing while closed; "The message form is illegal" below 4 bytes; to the
  // local player's identifier it reaches this side's own OnMessage, to 0 all
  // other players and never the sender.
  void SendMessage(PlayerId to, const std::uint8_t* data, std::size_t size);
  void SendToOthers(const std::uint8_t* data, std::size_t size) override { SendMessage(0, data, size); }

  // The receive procedure: hands every waiting event to the handlers. A box
  // a handler shows may run it again while the box is up, as the window
  // system's modal loop did: the other side goes on, and what it sends is
  // handled. Boxes inside boxes run it only so deep; below that, events wait.
  void Receive();
  static constexpr int MaxReceiveDepth = 3;

  bool Opened() const { return opened_; }
  bool IsHost() const { return isHost_; }
  // The local player is item 0 while a session is open.
  const std::vector<TDXPlayPlayer>& Players() const { return players_; }
  std::string LocalPlayerName() const { return players_.empty() ? std::string() : players_.front().Name; }
  const std::string& ProviderName() const { return providerName_; }
  const std::string& SessionName() const { return sessionName_; }

 private:
  const TDXPlayPlayer* Find(PlayerId id) const;
  void Handle(ServiceEvent& event);

  std::unique_ptr<SessionService> service_;
  std::vector<TDXPlayPlayer> players_;
  std::string providerName_, sessionName_;
  bool opened_ = false;
  bool isHost_ = false;
  int depth_ = 0;  // receive procedures running, one inside the other
};

}  // namespace tl
