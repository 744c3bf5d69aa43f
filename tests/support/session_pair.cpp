#include "support/session_pair.h"

#include <stdexcept>

#include "play/protocol.h"
#include "play/messages_in.h"
#include "play/two_player.h"

namespace tl::test {

void LinkedSession::SendToOthers(const std::uint8_t* data, std::size_t size) {
  RecordingSession::SendToOthers(data, size);
  Outbox.emplace_back(data, data + size);
}

Side::Side(const std::string& programDir, std::uint32_t seed, bool host)
    : Form({Display, Sound, Keys, Net, Time, Boxes}), G(Form.G), S(Form.S) {
  Form.FormCreate(programDir, seed);
  Form.DXDrawInitialize();
  StartTwoPlayer(G, host);
}

void Side::Tick() {
  Time.Advance(31);
  Form.Pump();
}

std::vector<std::int32_t> Side::TypesSentSince(std::size_t from) const {
  std::vector<std::int32_t> types;
  for (std::size_t i = from; i < Net.Sent.size(); ++i) types.push_back(Net.Sent[i].Type);
  return types;
}

SessionPair::SessionPair(const std::string& programDir, std::uint32_t hostSeed, std::uint32_t joinSeed)
    : Host(programDir, hostSeed, true), Join(programDir, joinSeed, false) {}

void SessionPair::Tick() {
  if (hostHere_) Host.Tick();
  if (joinerHere_) Join.Tick();
  Deliver();
}

void SessionPair::Ticks(int n) {
  for (int i = 0; i < n; ++i) Tick();
}

void SessionPair::Deliver() {
  // Answers come back within a round or two (a lost life's re-entry, the
  // results scores); a longer chain means the sides keep answering each other.
  for (int round = 0; round < 16; ++round) {
    if (Host.Net.Outbox.empty() && Join.Net.Outbox.empty()) return;
    for (auto [from, to] : {std::pair{&Host, &Join}, std::pair{&Join, &Host}}) {
      while (!from->Net.Outbox.empty()) {
        const std::vector<std::uint8_t> block = std::move(from->Net.Outbox.front());
        from->Net.Outbox.pop_front();
        if (hostHere_ && joinerHere_) OnMessage(to->G, block.data(), block.size(), from == &Host ? "Host" : "Guest");
      }
    }
  }
  throw std::logic_error("the two sides keep answering each other");
}

void SessionPair::HostLeaves(const std::string& hostName) {
  Deliver();
  hostHere_ = false;
  OtherPlayerLeft(Join.G, hostName);
  BecomeHost(Join.G);
}

void SessionPair::JoinerLeaves(const std::string& joinerName) {
  Deliver();
  joinerHere_ = false;
  OtherPlayerLeft(Host.G, joinerName);
}

}  // namespace tl::test
