#pragma once
// A game put together on quiet doubles, created as the program creates it;
// the second player on this computer plays by SecondKeys. Header-only, so the
// benchmark program and the fuzz targets can use it.
#include <cstdint>

#include "play/assembly/game_assembly.h"
#include "support/quiet_media.h"

namespace tl::test {

struct QuietRig : QuietMedia {
  QuietKeys SecondKeys;
  GameAssembly Form{{Display, Sound, Keys, Net, Time, Boxes, &SecondKeys}};
  Game& G = Form.G;
  GameState& S = Form.S;

  explicit QuietRig(std::uint32_t seed = 1) {
    Form.Create("./", seed);
    Form.DXDrawInitialize();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Time.Advance(31);
      Form.Pump();
    }
  }
};

}  // namespace tl::test
