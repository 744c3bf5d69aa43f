/*
 * Keeps every block raw in Blocks and, when it decodes as an envelope, its type and text in Sent.
 */
#include "support/wire_doubles.h"

#include "play/envelope.h"

namespace tl::test {

void RecordingSession::SendToOthers(const std::uint8_t* data, std::size_t size) {
  Blocks.emplace_back(data, data + size);
  if (const auto envelope = ReadEnvelope(data, size)) Sent.push_back({envelope->Type, std::string(envelope->Text)});
}

}  // namespace tl::test
