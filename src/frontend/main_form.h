#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "frontend/high_scores.h"
#include "game/game.h"
#include "levels/level_flow.h"
#include "media/keys.h"

namespace tl {

// What the main window needs of the machine, all behind interfaces.
struct Platform {
  Surface& Display;
  SoundList& Sound;
  InputSource& Keys;
  Session& Net;
  Clock& Time;
  MessageBoxes& Boxes;
};

// The main window: owns the game state, the timers and the input component,
// and carries the event handlers. Handlers are short; the rules live below.
class MainForm : public LevelFlow {
 public:
  explicit MainForm(Platform platform);

  GameState S;
  Random Rnd;
  FrameTimer DXTimer;
  GameTimer Timer1{5000};
  GameTimer Timer2{1000};
  InputDevice DXInput;
  HighScoreTable HighScores;
  Game G;

  // Start-up of the main window: state, places, the random seed.
  void FormCreate(const std::string& programDir, std::uint32_t seed);
  void FormClose();

  void DXDrawInitialize() { G.EnableFrameTimer(true); }
  void DXDrawFinalize() { G.EnableFrameTimer(false); }
  void Activate() { DXTimer.Activate(G.Now()); }
  void Deactivate() { DXTimer.Deactivate(); }

  void KeyDown(Key key, bool alt);
  void KeyUp(Key key);
  void KeyPress(char ch);

  // One turn of the idle loop: due game timers, then a frame tick if one is due.
  void Pump();
  // Milliseconds the loop may sleep before something is due (nothing: wait for an event).
  std::optional<std::uint32_t> SleepBudget();

  bool CloseRequested() const { return closeRequested_; }
  bool FullScreenRequested() { return std::exchange(fullScreenRequested_, false); }

  // Hooks of the front end.
  void PaintTitle() override;
  void CloseMainWindow() override { closeRequested_ = true; }
  void ToggleFullScreen() override { fullScreenRequested_ = true; }

 private:
  bool closeRequested_ = false;
  bool fullScreenRequested_ = false;
};

// "levels/" beside the program; ProgramDir always ends in one separator.
std::string WithTrailingSeparator(const std::string& dir);

}  // namespace tl
