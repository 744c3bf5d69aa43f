#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "frontend/handled_events.h"
#include "frontend/storage/high_scores.h"
#include "frontend/input_box.h"
#include "frontend/play_type.h"
#include "frontend/storage/store.h"
#include "game/game.h"
#include "levels/level_flow.h"
#include "media/machinery/dx_play.h"
#include "media/keys.h"
#include "play/chat_form.h"
#include "play/messenger.h"

namespace tl {

// What the main window needs of the machine, all behind interfaces.
struct Platform {
  Surface& Display;
  SoundList& Sound;
  InputSource& Keys;
  Session& Net;
  Clock& Time;
  MessageBoxes& Boxes;
  // The second player's keys and joystick, for two players on this computer.
  InputSource* SecondKeys = nullptr;
};

// The windows and the store of the front end. Left out, nothing is stored
// and no box can be shown.
struct FrontEnd {
  Store* Registry = nullptr;
  InputBox* NameBox = nullptr;  // the high-score entry's boxes
};

// The main window: owns the game state, the timers and the input component,
// and carries the event handlers. Handlers are short; the rules live below.
class MainForm : public LevelFlow {
 public:
  explicit MainForm(Platform platform, FrontEnd frontEnd = {});

  GameState S;
  Random Rnd;
  FrameTimer DXTimer;
  GameTimer Timer1{5000};
  GameTimer Timer2{1000};
  InputDevice DXInput;
  InputDevice SecondInput;  // the second player's, with two players on this computer
  HighScoreTable HighScores;
  DisplaySettings DXDraw;
  // Tells the other player what happened here, in a two-player game.
  Messenger Wire;
  Game G;

  // Start-up of the main window: state, the high-score table, places, the
  // random seed. The settings dialog follows (see PlayType).
  void FormCreate(const std::string& programDir, std::uint32_t seed);
  // Closing the main window by any means writes the high-score table.
  void FormClose();

  void DXDrawInitialize();
  void DXDrawFinalize();
  void Activate();
  void Deactivate();

  void KeyDown(Key key, bool alt);
  void KeyUp(Key key);
  void KeyPress(char ch);

  // One turn of the idle loop: due game timers, then a frame tick if one is due.
  void Pump();
  // Milliseconds the loop may sleep before something is due (nothing: wait for an event).
  std::optional<std::uint32_t> SleepBudget();

  // The session component's events (DXPlay1).
  void DXPlay1AddPlayer(const TDXPlayPlayer& player);
  void DXPlay1DeletePlayer(const TDXPlayPlayer& player);
  void DXPlay1Message(const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size);
  // The host left and the session made this side the host.
  void DXPlay1BecomeHost();

  // The chat window, hidden until called up.
  TChatform Chatform;

  // Hears every event after its handler has run (a recorder); null for none.
  void Listen(HandledEvents* listener) { listener_ = listener; }

  bool CloseRequested() const { return closeRequested_; }
  bool FullScreenRequested() { return std::exchange(fullScreenRequested_, false); }

  // Hooks of the front end.
  void PaintTitle() override;
  void CloseMainWindow() override { closeRequested_ = true; }
  void ToggleFullScreen() override { fullScreenRequested_ = true; }
  void ShowChat() override { Chatform.Show(); }
  void AppendChatLine(const std::string& line) override { Chatform.Append(line); }
  bool OfferHighScore(int slot) override;

 private:
  void Heard(const HandledEvent& event) {
    if (listener_) listener_->Handled(event);
  }

  NoStore noStore_;
  NoInputBox noBoxes_;
  Store& registry_;
  InputBox& nameBox_;
  bool closeRequested_ = false;
  bool fullScreenRequested_ = false;
  HandledEvents* listener_ = nullptr;
};

// "levels/" beside the program; ProgramDir always ends in one separator.
std::string WithTrailingSeparator(const std::string& dir);

}  // namespace tl
