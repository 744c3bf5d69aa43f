/*
 * Looks up recorded canvas text, empties every recording on the surface and records draws,
 * counting those made while held_ is set.
 */
#include "support/media_doubles.h"

namespace tl::test {

const TextCall* RecordingCanvas::Find(const std::string& text) const {
  // Returns the first match, or null when no text matches.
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

}  // namespace tl::test
