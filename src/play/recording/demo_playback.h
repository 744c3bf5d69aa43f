#pragma once
// A recorded game played back through the main window on the program's own
// display and sound: the keyboard, the joystick, the clock and the other
// player's messages are the recording's. The file may come from anywhere, so
// only what a recording holds is taken, within bounds.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <sstream>
#include <string>

#include "play/assembly/game_assembly.h"
#include "play/recording/game_script.h"

namespace tl {

struct DemoResult {
  std::uint64_t Frames = 0;  // frame ticks that painted a frame
  bool Stopped = false;      // stopped by the pace before the end
  int ErrorLine = 0;         // the recording's error: its line and text
  std::string Error;
  bool ErrorBox = false;     // the error is an error box the game showed
  bool Differs = false;      // the error is a checkpoint the replay does not match
  std::uint64_t Checkpoints = 0;  // checkpoints met and matched
  std::string Warning;            // what the recording's head said before the game started
  enum class End { Unknown, Same, Different } FinalState = End::Unknown;  // against the recording's "# end"
};

// The game's boxes during a replay: shown where someone watches. Played as
// fast as it goes nobody does: no box waits, and the first error box ends
// the replay with its text.
class ReplayBoxes : public MessageBoxes {
 public:
  explicit ReplayBoxes(MessageBoxes* watched) : watched_(watched) {}
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  const std::string& Error() const { return error_; }

 private:
  MessageBoxes* watched_;
  std::string error_;
};

// Puts together the game a recording plays on: the program's own paints the
// title with the player's table around it. Without one, the bare game.
using AssemblyMaker = std::function<std::unique_ptr<GameAssembly>(const Platform&)>;

class DemoPlayback : private ScriptPace {
 public:
  // watched: where the game's boxes are shown; none when played as fast as it goes.
  DemoPlayback(Surface& display, SoundList& sound, MessageBoxes* watched, const std::string& programDir,
               const std::string& levelsDir, const AssemblyMaker& make = {},
               const ScriptLimits& limits = RecordedGameLimits());
  GameAssembly& Form() { return *form_; }

  // Plays the recording to its end; pace (or none) is asked before each
  // tick. What its head says before the game starts (other levels, another
  // game) is told to warn as well.
  DemoResult Play(std::istream& recording, ScriptPace* pace,
                  const std::function<void(const std::string&)>& warn = {});

 private:
  bool BeforeTick(std::uint32_t now) override;
  void AfterTick(bool ticked) override;
  bool KeepGoing() override;

  ScriptInput input_;
  ManualClock clock_;
  NoSession net_;
  ReplayBoxes boxes_;
  std::unique_ptr<GameAssembly> form_;
  std::ostringstream dumps_;
  GameScript script_;
  ScriptPace* outer_ = nullptr;
  std::uint64_t frames_ = 0;
};

}  // namespace tl
