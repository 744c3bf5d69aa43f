#pragma once
// The main window on recording doubles, created as the program creates it.
#include <cstdint>
#include <string>

#include "frontend/main_form.h"
#include "support/media_doubles.h"
#include "support/wire_doubles.h"

namespace tl::test {

struct Rig {
  RecordingSurface Display;
  RecordingSound Sound;
  HeldInput Keys;
  RecordingSession Net;
  ManualClock Time;
  RecordingBoxes Boxes;
  MainForm Form;
  Game& G;
  GameState& S;

  explicit Rig(const std::string& programDir = "./", std::uint32_t seed = 1, FrontEnd frontEnd = {});
  // Runs frame ticks as the frame timer delivers them, 31 ms apart.
  void Ticks(int n);
};

}  // namespace tl::test
