#pragma once
// The main window as a fuzz target drives it: the real rules and the real
// painting into an off-screen back surface, with doubles that keep nothing.
#include <cstdint>
#include <string>

#include "play/assembly/game_assembly.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"
#include "support/quiet_media.h"

namespace tl::fuzz {

// One back surface with the sprites, made once per process: what is painted
// never feeds back into the rules, so every game may paint on the same one.
inline SpriteSurface& SharedDisplay() {
  static SpriteList sprites;
  static NoFontCanvas canvas;
  static SpriteSurface surface = (MakeSprites(sprites), SpriteSurface(sprites, canvas));
  return surface;
}

// A game put together as the program puts it together: the bare game, or
// the program's main window with its table and store around it.
template <class Window>
struct FuzzGameOf {
  SpriteSurface& Display = SharedDisplay();
  SilentSoundList Sound;
  test::QuietKeys Keys;
  NoSession Net;
  ManualClock Time;
  test::QuietBoxes Boxes;
  Window Form;
  Game& G = Form.G;
  GameState& S = Form.S;

  template <class... FrontEnd>
  explicit FuzzGameOf(const std::string& levelsDir, FrontEnd... frontEnd)
      : Form(Platform{Display, Sound, Keys, Net, Time, Boxes}, frontEnd...) {
    if constexpr (requires { Form.FormCreate("./", 1u); })
      Form.FormCreate("./", 1);
    else
      Form.Create("./", 1);
    S.LevelsDir = WithTrailingSeparator(levelsDir);
    Form.DXDrawInitialize();
  }

  // Frame ticks as the idle loop delivers them, 31 ms apart, with the game
  // timers firing when their time comes.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Time.Advance(31);
      Form.Pump();
    }
  }
};
using FuzzGame = FuzzGameOf<GameAssembly>;

}  // namespace tl::fuzz
