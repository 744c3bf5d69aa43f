/*
 * Scripts a network for the session component: each FakeNetwork helper builds one ServiceEvent and
 * appends it to Events, which FakeService::Receive hands out first in, first out. The service,
 * provider and wizard write a line to Log for each call and return the results set up on the
 * network, so a test sets answers beforehand and checks the log afterwards.
 */
#include "support/session_doubles.h"

namespace tl::test {

// Copies each character of the text as one byte, with no terminator.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void FakeNetwork::Message(PlayerId from, const std::vector<std::uint8_t>& data) {
  ServiceEvent e;
  e.Type = ServiceEvent::Kind::Message;
  e.Player.ID = from;
  e.Data = data;
  Events.push_back(e);
}

void FakeNetwork::Joined(PlayerId id, const std::string& name) {
  ServiceEvent e;
  e.Type = ServiceEvent::Kind::PlayerCreated;
  e.Player = {id, name};
  Events.push_back(e);
}

void FakeNetwork::Left(PlayerId id) {
  ServiceEvent e;
  e.Type = ServiceEvent::Kind::PlayerDestroyed;
  e.Player.ID = id;
  Events.push_back(e);
}

void FakeNetwork::Became(ServiceEvent::Kind kind) {
  ServiceEvent e;
  e.Type = kind;
  // Only the type is set; player and data keep their default values.
  Events.push_back(e);
}

void FakeNetwork::Told(PlayerId from, const std::string& about) {
  ServiceEvent e;
  e.Type = ServiceEvent::Kind::About;
  e.Player.ID = from;
  e.Data = Bytes(about);
  Events.push_back(e);
}

ServiceResult FakeService::CreateSession(const SessionDescription& session, const std::string& playerName) {
  // Example: session Game, max 2, both MigrateHost and KeepAlive set, player Anna, logs "create
  // Game/Anna max 2 migrate keep-alive"; with either flag off the suffix is left out.
  net_.Log.push_back("create " + session.Name + "/" + playerName + " max " + std::to_string(session.MaxPlayers) +
                     (session.MigrateHost && session.KeepAlive ? " migrate keep-alive" : ""));
  return net_.CreateResult;
}

ServiceResult FakeService::ListSessions(const std::string&, std::vector<FoundSession>& sessions) {
  net_.Log.push_back("list");
  // Sessions are handed over only when listing is set to succeed; otherwise the caller's vector is
  // left as it was.
  if (net_.ListResult == ServiceResult::Done) sessions = net_.Sessions;
  return net_.ListResult;
}

bool FakeService::ListPlayers(const FoundSession& session, const std::string&, std::vector<std::string>& names) {
  net_.Log.push_back("players " + session.Name);
  names = session.PlayerNames;
  return net_.PlayersAnswer;
}

ServiceResult FakeService::JoinSession(const FoundSession& session, const std::string&, const std::string& playerName) {
  net_.Log.push_back("join " + session.Name + "/" + playerName);
  return net_.JoinResult;
}

void FakeService::Send(PlayerId to, const std::uint8_t* data, std::size_t size) {
  net_.Sends.push_back({to, std::vector<std::uint8_t>(data, data + size)});
}

bool FakeService::Receive(ServiceEvent& event) {
  // An empty queue returns false without touching event.
  if (net_.Events.empty()) return false;
  event = net_.Events.front();
  net_.Events.pop_front();
  return true;
}

std::unique_ptr<SessionService> FakeProvider::CreateService() {
  net_.Log.push_back("start " + name_);
  // The start is logged even when the provider is set to fail.
  if (!starts_) return nullptr;
  ++net_.Services;
  return std::make_unique<FakeService>(net_);
}

bool ScriptedOpener::Run(OpenedSession& opened) {
  ++Runs;
  if (!completes_) return false;
  opened.Service = std::make_unique<FakeService>(net_);
  opened.PlayerName = player_;
  opened.ProviderName = "Loopback";
  opened.SessionName = "Game";
  return true;
}

}  // namespace tl::test
