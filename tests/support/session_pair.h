#pragma once
// Two whole games in one process, linked the way a session of two players
// links them: each side's blocks reach the other side's OnMessage whole, once
// and in order, between ticks.
#include <cstdint>
#include <string>
#include <vector>

#include "support/rules_rig.h"

namespace tl::test {

// The rules of one side on recording doubles, put into two-player mode as an
// opened session does.
struct Side : RulesRig {
  Side(const std::string& programDir, std::uint32_t seed, bool host);
  // One turn of the idle loop 31 ms on: due timers, then the frame tick.
  void Tick();
  // Types sent from message number `from` of Net.Sent on.
  std::vector<std::int32_t> TypesSentSince(std::size_t from) const;
  // The blocks sent that the other side has not been handed yet.
  std::size_t Delivered = 0;
};

class SessionPair {
 public:
  SessionPair(const std::string& programDir, std::uint32_t hostSeed, std::uint32_t joinSeed);

  Side Host;
  Side Join;

  // The host's turn, then the joining side's, then every waiting block is
  // delivered both ways, answers included, until both sides are quiet. A side
  // that has left no longer runs, and what the other sends reaches no one.
  void Tick();
  void Ticks(int n);
  void Deliver();
  // The host's program ends: what it had sent still arrives, then the joining
  // side hears that it left and the session makes it the host.
  void HostLeaves(const std::string& hostName);
  // The joining side's program ends: what it had sent still arrives, then the
  // host hears that it left.
  void JoinerLeaves(const std::string& joinerName);
  // A player joins the host's session on the joining side's copy (after it
  // left, or as it first comes): what the host sent meanwhile reached no one,
  // and the host hears of the player.
  void JoinerJoins(const std::string& joinerName);
  // The host's copy joins again the session that the joining side took over
  // as host when it left.
  void HostRejoins(const std::string& hostName);

 private:
  bool hostHere_ = true, joinerHere_ = true;
};

}  // namespace tl::test
