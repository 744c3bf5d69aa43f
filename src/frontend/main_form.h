#pragma once
// The program's main window: the game put together, with the front end's
// part around it — the high-score table (read at start-up, written when the
// window closes, shown on the title, offered to a player whose game ended),
// the display settings and the store.
#include <cstdint>
#include <string>

#include "frontend/input_box.h"
#include "frontend/input_box_told.h"
#include "frontend/play_type.h"
#include "frontend/storage/high_scores.h"
#include "frontend/storage/store.h"
#include "play/assembly/game_assembly.h"

namespace tl {

// The windows and the store of the front end. Left out, nothing is stored
// and no box can be shown.
struct FrontEnd {
  Store* Registry = nullptr;
  InputBox* NameBox = nullptr;  // the high-score entry's boxes
};

class MainForm : public GameAssembly {
 public:
  explicit MainForm(Platform platform, FrontEnd frontEnd = {});

  HighScoreTable HighScores;
  DisplaySettings DXDraw;

  // Start-up of the main window: the game's state, places and seed, and the
  // high-score table. The settings dialog follows (see PlayType).
  void FormCreate(const std::string& programDir, std::uint32_t seed);
  // Closing the main window by any means writes the high-score table.
  void FormClose();

  // Hooks of the front end.
  void PaintTitle() override;
  bool OfferHighScore(int slot) override;

 private:
  NoStore noStore_;
  NoInputBox noBoxes_;
  Store& registry_;
  InputBoxTold nameBox_;
};

}  // namespace tl
