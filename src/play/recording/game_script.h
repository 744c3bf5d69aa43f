#pragma once
// The simulator's script language: one command a line, run against the real
// main window. tamberlock-sim runs it with printing doubles; the program runs
// recorded games with it on screen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "play/assembly/game_assembly.h"
#include "play/partner/partner.h"
#include "play/recording/recording_head.h"

namespace tl {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A checkpoint of a recorded game that the replay's state does not match:
// the replay goes another way from here.
struct ReplayDiffers : ScriptError {
  ReplayDiffers(const std::string& text, std::uint64_t tick, std::vector<std::string> fields)
      : ScriptError(text), Tick(tick), Fields(std::move(fields)) {}
  std::uint64_t Tick;
  std::vector<std::string> Fields;
};

// The second player's controls, with two players on one computer: their keys
// among those the script holds, and the second joystick.
class ScriptSecondInput : public InputSource {
 public:
  explicit ScriptSecondInput(const std::set<Key>& held) : held_(held) {}
  std::int32_t JoyX = 0, JoyY = 0;
  InputBits Buttons;
  InputBits Poll() override;

 private:
  const std::set<Key>& held_;
};

// The keyboard and the joystick as the script holds them.
class ScriptInput : public InputSource {
 public:
  std::set<Key> Held;
  std::int32_t JoyX = 0, JoyY = 0;
  InputBits Buttons;
  InputBits Poll() override;
  ScriptSecondInput Second{Held};
};

// The script's name of a key (`Left`, `F1`); nothing for a key scripts do not name.
const char* ScriptKeyName(Key key);

// What a script may ask of the game. The simulator bounds only its lines;
// a recorded game may come from anywhere, so the program (and the simulator
// on a recording) takes only the commands a recording holds and bounds what
// they may cost: every line, and the work of the whole file.
struct ScriptLimits {
  bool RecordedGame = false;  // no `load`; `poke` only of IsHost and LevelFileCount
  std::size_t LineBytes = 1 << 20;
  std::size_t Words = 1 << 19;  // as many as a line of the most bytes can hold
  std::size_t QueuedDraws = std::numeric_limits<std::size_t>::max();
  std::int64_t TicksPerLine = 100000000;  // `tick N`, `second N`
  // Frame and one-second ticks together, counted as the lines ask for them
  // (those while their timer is off too).
  std::uint64_t Ticks = std::numeric_limits<std::uint64_t>::max();
};

// The first line of every recorded game: how a file shows that it is one.
inline constexpr const char* RecordingHeader = "# Tamberlock recorded game";

// The limits a recorded game is held to: lines of at most 1 MiB (a message
// is at most 64 KiB, 128 KiB as hexadecimal), 131072 words a line, 65536
// queued draws, and ticks that ran of at most 1048576 a line and 4194304 in
// all (a day and a half of play at 32 frames a second).
ScriptLimits RecordedGameLimits();

// Told of every frame tick a script runs: a player of recorded games shows
// them at their moment and counts them.
class ScriptPace {
 public:
  virtual ~ScriptPace() = default;
  // The clock stands at the tick's time; false stops the script here.
  virtual bool BeforeTick(std::uint32_t now) = 0;
  // Whether the frame timer ticked (and a frame was painted).
  virtual void AfterTick(bool ticked) = 0;
  // Asked after every line and now and then during a long one, whatever
  // it does: false stops the script there.
  virtual bool KeepGoing() { return true; }
};

class GameScript {
 public:
  // The form must have been built on this input and this clock; dump prints to out.
  GameScript(GameAssembly& form, ScriptInput& input, ManualClock& clock, std::ostream& out, ScriptLimits limits = {});

  // Runs a whole script; throws ScriptError with the line number set.
  void Run(std::istream& script);
  // The next line of a script: counted, its CR dropped, and run.
  void Feed(std::string line);
  // One line of a script.
  void Execute(const std::string& line);
  int Line() const { return line_; }
  void SetPace(ScriptPace* pace) { pace_ = pace; }
  void SetLimits(const ScriptLimits& limits) { limits_ = limits; }
  // A pace stopped the script.
  bool Stopped() const { return stopped_; }
  // Asks the pace whether to go on (as after every line Run runs); false
  // when the script is stopped.
  bool KeepGoing();
  // Frame ticks that ran (DXTimerTimer) since the script began.
  std::uint64_t FrameTicks() const { return frames_; }
  // Checkpoints (`check`) met and found to agree.
  std::uint64_t Checkpoints() const { return checkpoints_; }

  // Told what a recording's head says the replay should know before it
  // starts (other levels, another game); the simulator prints it.
  std::function<void(const std::string&)> OnWarning;

  // Reads one line of at most limits.LineBytes bytes; false at the end of the script.
  bool ReadLine(std::istream& in, std::string& line);

 private:
  void Tick();
  void Ticks(std::int64_t n);
  void Seconds(std::int64_t n);
  void CountTicks(std::int64_t n);
  void Poke(const std::string& rest);
  void Setting(const std::string& name, const std::string& value);
  void Mode(const std::string& mode);
  void StartPartner();
  void Receive(std::int32_t type, const std::string& text);
  void Check(const std::vector<std::string>& args);
  bool Head(const std::string& cmd, const std::vector<std::string>& args, const std::string& rest);

  GameAssembly& form_;
  ScriptInput& input_;
  ManualClock& clock_;
  std::ostream& out_;
  ScriptLimits limits_;
  ScriptPace* pace_ = nullptr;
  HeadCheck head_;
  int line_ = 0;
  std::uint64_t ticks_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t checkpoints_ = 0;
  bool started_ = false;  // a command other than seed has run
  bool stopped_ = false;
  std::optional<Partner> partner_;  // player 2, in `mode partner`
};

}  // namespace tl
