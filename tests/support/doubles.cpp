/*
 * Builds the main window over the recording doubles as the program does, then steps it frame by
 * frame.
 */
#include "support/doubles.h"

namespace tl::test {

Rig::Rig(const std::string& programDir, std::uint32_t seed, FrontEnd frontEnd)
    : Form({Display, Sound, Keys, Net, Time, Boxes}, frontEnd), G(Form.G), S(Form.S) {
  Form.FormCreate(programDir, seed);
  Form.DXDrawInitialize();
}

void Rig::Ticks(int n) {
  for (int i = 0; i < n; ++i) {
    // The clock moves 31 ms before each pump, the frame tick spacing.
    Time.Advance(31);
    Form.Pump();
  }
}

}  // namespace tl::test
