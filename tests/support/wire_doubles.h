#pragma once
// A session that records every block handed to it, decoded.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "media/session.h"

namespace tl::test {

struct SentMessage {
  std::int32_t Type;
  std::string Text;
  bool operator==(const SentMessage&) const = default;
};
// How a test failure shows a message: its type and text.
inline void PrintTo(const SentMessage& m, std::ostream* os) { *os << "{" << m.Type << ", \"" << m.Text << "\"}"; }

// Decodes every envelope handed to it.
class RecordingSession : public Session {
 public:
  std::vector<SentMessage> Sent;
  std::vector<std::vector<std::uint8_t>> Blocks;
  void SendToOthers(const std::uint8_t* data, std::size_t size) override;
};

}  // namespace tl::test
