#include "support/doubles.h"

#include "play/protocol.h"

namespace tl::test {

const TextCall* RecordingCanvas::Find(const std::string& text) const {
  for (const TextCall& t : Texts)
    if (t.Text == text) return &t;
  return nullptr;
}

void RecordingSurface::Clear() {
  Draws.clear();
  Fills.clear();
  Waves.clear();
  Canvas.Texts.clear();
  Canvas.Lines.clear();
  Canvas.Rectangles.clear();
  Order.clear();
  Flips = 0;
  TextHolds = 0;
  DrawsWhileHeld = 0;
}

void RecordingSurface::Draw(int item, std::int32_t x, std::int32_t y) {
  if (held_) ++DrawsWhileHeld;
  Draws.push_back({item, x, y});
}

void RecordingSession::SendToOthers(const std::uint8_t* data, std::size_t size) {
  Blocks.emplace_back(data, data + size);
  if (const auto envelope = ReadEnvelope(data, size)) Sent.push_back({envelope->Type, std::string(envelope->Text)});
}

Rig::Rig(const std::string& programDir, std::uint32_t seed, FrontEnd frontEnd)
    : Form({Display, Sound, Keys, Net, Time, Boxes}, frontEnd), G(Form.G), S(Form.S) {
  Form.FormCreate(programDir, seed);
  Form.DXDrawInitialize();
}

void Rig::Ticks(int n) {
  for (int i = 0; i < n; ++i) {
    Time.Advance(31);
    Form.Pump();
  }
}

}  // namespace tl::test
