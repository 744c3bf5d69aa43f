#pragma once
// The one place a game is put together: its parts, the rules of every layer
// and the messenger wired to them, the key handlers and the receiver of
// messages, and the idle loop's turn with a listener (a recorder) told of
// every event after its handler ran. The program's main window, the
// simulator, the demo player, the fuzzers and the tests all use it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/assembly/game_core.h"
#include "levels/level_flow.h"
#include "media/keys.h"
#include "media/machinery/dx_play.h"
#include "play/boxes_told.h"
#include "play/chat_form.h"
#include "play/messenger.h"

namespace tl {

// What a game needs of the machine, all behind interfaces.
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

// The handlers carry the main window's names; the windows around the game
// (the title's table, the high-score entry) are the front end's, which
// overrides them.
class GameAssembly : public GameCore, public LevelFlow {
 public:
  explicit GameAssembly(Platform platform);
  GameAssembly(const GameAssembly&) = delete;
  GameAssembly& operator=(const GameAssembly&) = delete;

  // Tells the other player what happened here, in a two-player game.
  Messenger Wire;
  // The platform's boxes; the other player hears while one is up.
  BoxesTold Boxes;
  Game G;
  // The chat window, hidden until called up.
  TChatform Chatform;

  // The game's part of the main window's start-up: state, places, the seed.
  void Create(const std::string& programDir, std::uint32_t seed) { SetUp(programDir, seed); }

  void DXDrawInitialize();
  void DXDrawFinalize();
  void Activate();
  void Deactivate();

  void KeyDown(Key key, bool alt);
  void KeyUp(Key key);
  void KeyPress(char ch);

  // One turn of the idle loop: due game timers, then a frame tick if one is due.
  void Pump() { tl::Pump(G, listener_); }
  // Milliseconds the loop may sleep before something is due (nothing: wait for an event).
  std::optional<std::uint32_t> SleepBudget() { return tl::SleepBudget(G); }

  // The session component's events (DXPlay1).
  void DXPlay1AddPlayer(const TDXPlayPlayer& player);
  void DXPlay1DeletePlayer(const TDXPlayPlayer& player);
  void DXPlay1Message(const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size);
  // The host left and the session made this side the host.
  void DXPlay1BecomeHost();

  // Hears every event after its handler has run (a recorder); null for none.
  void Listen(HandledEvents* listener) { listener_ = listener; }

  bool CloseRequested() const { return closeRequested_; }
  bool FullScreenRequested() { return std::exchange(fullScreenRequested_, false); }

  // Hooks of the windows around the game.
  void CloseMainWindow() override { closeRequested_ = true; }
  void ToggleFullScreen() override { fullScreenRequested_ = true; }
  void ShowChat() override { Chatform.Show(); }
  void AppendChatLine(const std::string& line) override { Chatform.Append(line); }

 private:
  void Heard(const HandledEvent& event) {
    if (listener_) listener_->Handled(event);
  }

  bool closeRequested_ = false;
  bool fullScreenRequested_ = false;
  HandledEvents* listener_ = nullptr;
};

}  // namespace tl
