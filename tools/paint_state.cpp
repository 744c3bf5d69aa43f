// Paints a game state into a PNG, for looking at what a player sees:
//   tamberlock-paint [--levels DIR] [--seed N] COMMAND... OUT.png
// Commands run in order on the real main window with the real sprites and font:
//   --newgame          start a new game (level intro)
//   --load FILE        load a level file (level intro)
//   --level N          set the level number
//   --start            ask to start (ends the intro on the next tick)
//   --ticks N          run N frame ticks
//   --seconds N        run N one-second ticks
//   --showcase         a play frame with every block, tank, overlay, shot, mine and power-up
//   --results | --results2   a level tally (one-player or two-player)
//   --gameover         the game-over screen
//   --still            paint the current screen once without moving the world
//   --script FILE      run a tamberlock-sim script on the game (its dumps are not printed)
// The picture written is the back surface after the last command.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>

#include "demo_state.h"
#include "play/recording/game_script.h"
#include "frontend/main_form.h"
#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "media/sdl/png_writer.h"
#include "media/sdl/ttf_canvas.h"
#include "media/machinery/sprite_surface.h"

namespace {

class QuietBoxes : public tl::MessageBoxes {
 public:
  void ShowMessage(const std::string& t) override { std::fprintf(stderr, "message: %s\n", t.c_str()); }
  void ShowError(const std::string& t) override { std::fprintf(stderr, "error: %s\n", t.c_str()); }
};

int Usage() {
  std::fprintf(stderr, "usage: tamberlock-paint [--levels DIR] [--seed N] COMMAND... OUT.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  tl::SpriteList sprites;
  tl::MakeSprites(sprites);
  tl::TtfCanvas canvas;
  tl::SpriteSurface surface(sprites, canvas);
  canvas.SetTarget(&surface.Back());
  tl::SilentSoundList sound;
  tl::ScriptInput keys;
  tl::NoSession net;
  tl::ManualClock clock;
  QuietBoxes boxes;
  tl::MainForm form({surface, sound, keys, net, clock, boxes, &keys.Second});
  char* base = SDL_GetBasePath();
  form.FormCreate(base ? base : "./", 1);
  SDL_free(base);
  form.DXDrawInitialize();
  tl::GameState& s = form.S;

  const std::string out = argv[argc - 1];
  for (int i = 1; i < argc - 1; ++i) {
    const std::string a = argv[i];
    const auto next = [&]() -> std::string {
      if (i + 1 >= argc - 1) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--levels") {
      s.LevelsDir = tl::WithTrailingSeparator(next());
    } else if (a == "--seed") {
      form.Rnd.Seed(static_cast<std::uint32_t>(std::stoul(next())));
    } else if (a == "--newgame") {
      form.NewGame();
    } else if (a == "--load") {
      form.LoadLevel(next());
    } else if (a == "--level") {
      s.LevelNumber = std::stoi(next());
    } else if (a == "--start") {
      s.StartRequested = true;
    } else if (a == "--ticks") {
      for (int n = std::stoi(next()); n > 0; --n) {
        clock.Advance(31);
        if (form.DXTimer.Poll(clock.Milliseconds())) tl::DXTimerTimer(form.G);
      }
    } else if (a == "--seconds") {
      for (int n = std::stoi(next()); n > 0; --n) tl::Timer2Timer(form.G);
    } else if (a == "--showcase") {
      tl::demo::ShowcaseState(s);
      surface.Fill(tl::Black);
      tl::PaintPlayFrame(form.G);
      const auto tanks = s.Tanks;
      s.Tanks = tl::demo::ShowcaseExtraTanks();
      tl::PaintTanks(form.G);
      s.Tanks = tanks;
      const auto powerUps = s.PowerUps;
      s.PowerUps = tl::demo::ShowcaseExtraPowerUps();
      tl::PaintPowerUps(form.G);
      s.PowerUps = powerUps;
    } else if (a == "--results" || a == "--results2") {
      tl::demo::ResultsState(s, a == "--results2");
      tl::DXTimerTimer(form.G);
      tl::DXTimerTimer(form.G);  // the second frame has the sizes the screen leaves behind
      s.StartRequested = false;
    } else if (a == "--gameover") {
      s.GameOver = true;
      s.Local().TotalScore = s.Local().TotalScore ? s.Local().TotalScore : 12345;
      tl::StartBones(form.G);
      for (int n = 0; n < 80; ++n) tl::DXTimerTimer(form.G);
    } else if (a == "--script") {
      const std::string file = next();
      std::ifstream in(file);
      std::ostringstream dumps;
      tl::GameScript script(form, keys, clock, dumps);
      try {
        script.Run(in);
      } catch (const tl::ScriptError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), script.Line(), e.what());
        return 2;
      }
    } else if (a == "--still") {
      surface.Fill(tl::Black);
      if (tl::LevelInPlay(s))
        tl::PaintPlayFrame(form.G);
      else
        tl::DXTimerTimer(form.G);
    } else {
      std::fprintf(stderr, "unknown command %s\n", a.c_str());
      return Usage();
    }
  }
  if (!tl::WritePng(surface.Back(), out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
