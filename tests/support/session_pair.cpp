/*
 * Runs two complete games in one process and carries the blocks each side's recording session
 * collects into the other side's OnMessage. Delivered indexes the next unsent block, so each block
 * is handed over once and in order. Leaving and joining flush pending blocks first, then flip the
 * flags deciding whether a side ticks and whether its blocks reach anyone.
 */
#include "support/session_pair.h"

#include <stdexcept>

#include "play/messages_in.h"
#include "play/two_player.h"

namespace tl::test {

Side::Side(const std::string& programDir, std::uint32_t seed, bool host) : RulesRig(programDir, seed) {
  // Puts the side into two-player mode as host or joiner once the rig is built.
  StartTwoPlayer(G, host);
}

void Side::Tick() {
  Time.Advance(31);
  Pump(G);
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
    // Returns as soon as neither record holds an undelivered block; sixteen rounds without
    // reaching that end in the exception below.
    if (Host.Delivered == Host.Net.Blocks.size() && Join.Delivered == Join.Net.Blocks.size()) return;
    for (auto [from, to] : {std::pair{&Host, &Join}, std::pair{&Join, &Host}}) {
      while (from->Delivered < from->Net.Blocks.size()) {
        // A copy: the answer may add blocks to the same side's record.
        const std::vector<std::uint8_t> block = from->Net.Blocks[from->Delivered++];
        // Blocks sent while the partner is away still advance Delivered, so they are dropped
        // rather than sent later.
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
  // The joiner hears the host has gone before it is made host.
  BecomeHost(Join.G);
}

void SessionPair::JoinerLeaves(const std::string& joinerName) {
  Deliver();
  joinerHere_ = false;
  OtherPlayerLeft(Host.G, joinerName);
}

void SessionPair::JoinerJoins(const std::string& joinerName) {
  Deliver();
  joinerHere_ = true;
  OtherPlayerJoined(Host.G, joinerName);
}

void SessionPair::HostRejoins(const std::string& hostName) {
  Deliver();
  hostHere_ = true;
  // The returning copy comes back as a joiner, because the other side took over hosting.
  StartTwoPlayer(Host.G, false);
  OtherPlayerJoined(Join.G, hostName);
}

}  // namespace tl::test
