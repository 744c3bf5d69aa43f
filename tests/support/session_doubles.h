#pragma once
// A scripted network service for the session component and the wizard: what
// it answers is set up front in a FakeNetwork, and every call is written to
// its log, which outlives the service objects.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "media/machinery/dx_play.h"
#include "media/session_service.h"

namespace tl::test {

struct FakeNetwork {
  ServiceResult CreateResult = ServiceResult::Done;
  ServiceResult ListResult = ServiceResult::Done;
  ServiceResult JoinResult = ServiceResult::Done;
  bool PlayersAnswer = true;
  std::vector<FoundSession> Sessions;  // their PlayerNames are what ListPlayers gives
  PlayerId Local = 1;
  std::vector<ServicePlayer> Others;  // found in the session at joining
  std::deque<ServiceEvent> Events;    // waiting for Receive

  struct Sent {
    PlayerId To;
    std::vector<std::uint8_t> Data;
  };
  std::vector<Sent> Sends;
  std::vector<std::string> Log;  // "create Game/Anna", "list", "players Game", "join Game/Bob", "close"
  int Services = 0;              // service objects made
  int Alive = 0;                 // service objects not yet destroyed

  void Message(PlayerId from, const std::vector<std::uint8_t>& data);
  void Joined(PlayerId id, const std::string& name);
  void Left(PlayerId id);
  void Became(ServiceEvent::Kind kind);
  // What the player's copy says it is.
  void Told(PlayerId from, const std::string& about);
};

class FakeService : public SessionService {
 public:
  explicit FakeService(FakeNetwork& net) : net_(net) { ++net_.Alive; }
  ~FakeService() override { --net_.Alive; }
  ServiceResult CreateSession(const SessionDescription& session, const std::string& playerName) override;
  ServiceResult ListSessions(const std::string& guid, std::vector<FoundSession>& sessions) override;
  bool ListPlayers(const FoundSession& session, const std::string& guid, std::vector<std::string>& names) override;
  ServiceResult JoinSession(const FoundSession& session, const std::string& guid,
                            const std::string& playerName) override;
  PlayerId LocalPlayer() const override { return net_.Local; }
  std::vector<ServicePlayer> OtherPlayers() const override { return net_.Others; }
  void Send(PlayerId to, const std::uint8_t* data, std::size_t size) override;
  bool Receive(ServiceEvent& event) override;
  void Close() override { net_.Log.push_back("close"); }

 private:
  FakeNetwork& net_;
};

class FakeProvider : public SessionProvider {
 public:
  FakeProvider(std::string name, FakeNetwork& net, bool starts = true)
      : name_(std::move(name)), net_(net), starts_(starts) {}
  std::string Name() const override { return name_; }
  std::unique_ptr<SessionService> CreateService() override;

 private:
  std::string name_;
  FakeNetwork& net_;
  bool starts_;
};

// The wizard as a script: hands over a fake service with the session open, or cancels.
class ScriptedOpener : public SessionOpener {
 public:
  ScriptedOpener(FakeNetwork& net, bool completes, std::string player = "Anna")
      : net_(net), completes_(completes), player_(std::move(player)) {}
  bool Run(OpenedSession& opened) override;
  int Runs = 0;

 private:
  FakeNetwork& net_;
  bool completes_;
  std::string player_;
};

std::vector<std::uint8_t> Bytes(const std::string& text);

}  // namespace tl::test
