#pragma once
// Searches and their answers. A search is one datagram to each port of the
// game's range; the session's host answers on the session's own port, before
// ENet sees the datagram.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "media/net/answer_limiter.h"
#include "media/net/session_frames.h"

namespace tl {

// The answering side: only the host answers (it is the session's address),
// only the game's own query of full length, and only as often as the asker's
// ration allows.
class Lobby {
 public:
  explicit Lobby(AnswerRates rates = {}) : answers_(rates) {}
  // The answer to a datagram that starts with the search magic; nothing when
  // it goes unanswered. `listing` is the session, or nothing on a side that
  // is not its host.
  std::optional<std::vector<std::uint8_t>> AnswerTo(const std::uint8_t* data, std::size_t size, std::uint32_t from,
                                                    std::uint32_t now, const std::vector<std::uint8_t>& guid,
                                                    const Listing* listing);

 private:
  AnswerLimiter answers_;
};

// Whether a datagram is for the lobby rather than for ENet.
bool IsSearchDatagram(const std::uint8_t* data, std::size_t size);

// Where and how long the searching side looks.
struct SearchPlan {
  std::uint32_t Address = 0;  // ENet's form of the IPv4 address
  std::uint16_t FirstPort = 0, Ports = 1;
  bool Broadcast = false;
  bool LoopbackOnly = false;  // the searching socket lies on 127.0.0.1
  std::uint32_t WaitMs = 1000;
  std::size_t Most = 32;  // stop once this many sessions are found
};

// Asks every port of the plan and gathers the answers that name the game, one
// for each address and port. False when no query could be sent.
bool SearchSessions(const std::vector<std::uint8_t>& guid, const SearchPlan& plan, std::vector<FoundSession>& found);

}  // namespace tl
