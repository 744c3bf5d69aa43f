#pragma once
#include <cstddef>
#include <cstdint>

namespace tl {

// The network session as the game uses it: one message block to all other
// players, with guaranteed ordered delivery; dropped when no session is open.
class Session {
 public:
  virtual ~Session() = default;
  virtual void SendToOthers(const std::uint8_t* data, std::size_t size) = 0;
};

class NoSession : public Session {
 public:
  void SendToOthers(const std::uint8_t*, std::size_t) override {}
};

}  // namespace tl
