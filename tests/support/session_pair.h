#pragma once
// Two whole games in one process, linked the way a session of two players
// links them: each side's blocks reach the other side's OnMessage whole, once
// and in order, between ticks.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "support/doubles.h"

namespace tl::test {

// One side's end of the session: decodes what it sends, as RecordingSession
// does, and keeps the blocks for the other side.
class LinkedSession : public RecordingSession {
 public:
  std::deque<std::vector<std::uint8_t>> Outbox;
  void SendToOthers(const std::uint8_t* data, std::size_t size) override;
};

// The main window of one side on recording doubles, created as the program
// creates it and put into two-player mode as an opened session does.
struct Side {
  RecordingSurface Display;
  RecordingSound Sound;
  HeldInput Keys;
  LinkedSession Net;
  ManualClock Time;
  RecordingBoxes Boxes;
  MainForm Form;
  Game& G;
  GameState& S;

  Side(const std::string& programDir, std::uint32_t seed, bool host);
  // One turn of the idle loop 31 ms on: due timers, then the frame tick.
  void Tick();
  // Types sent from message number `from` of Net.Sent on.
  std::vector<std::int32_t> TypesSentSince(std::size_t from) const;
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

 private:
  bool hostHere_ = true, joinerHere_ = true;
};

}  // namespace tl::test
