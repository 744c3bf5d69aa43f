// libFuzzer target: a recorded game from anywhere, as --playdemo and
// --timedemo take it: any bytes run as a script of the simulator's language
// through the main window, held to the limits of a recorded game. A script
// error is a fine answer; a crash, a leak or memory without bound is not.
// Each input starts from a fresh main window on the shipped levels and may
// run a few thousand ticks.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "play/recording/demo_playback.h"
#include "play/recording/game_script.h"
#include "support/quiet_doubles.h"

namespace {

struct ScriptedWindow {
  tl::test::QuietSurface Display;
  tl::SilentSoundList Sound;
  tl::ScriptInput Keys;
  tl::NoSession Net;
  tl::ManualClock Time;
  tl::test::QuietBoxes Boxes;
  tl::GameAssembly Form{{Display, Sound, Keys, Net, Time, Boxes, &Keys.Second}};
  std::ostringstream Dumps;
  tl::GameScript Script{Form, Keys, Time, Dumps, Limits()};

  static tl::ScriptLimits Limits() {
    tl::ScriptLimits limits = tl::RecordedGameLimits();
    limits.Ticks = 3000;
    return limits;
  }
  ScriptedWindow() {
    Form.Create("./", 1);
    Form.S.LevelsDir = TL_LEVELS_DIR;
    Form.DXDrawInitialize();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScriptedWindow window;
  std::istringstream recording(std::string(reinterpret_cast<const char*>(data), size));
  try {
    window.Script.Run(recording);
  } catch (const tl::ScriptError&) {
  }
  return 0;
}
