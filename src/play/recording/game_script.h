#pragma once
// The simulator's script language: one command a line, run against the real
// main window. tamberlock-sim runs it with printing doubles; the program runs
// recorded games with it on screen.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include "play/assembly/game_assembly.h"
#include "play/partner/partner.h"

namespace tl {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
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

// What a script may ask of the game. The simulator leaves everything open;
// the program plays recorded games from files it did not write itself, so it
// takes only the commands a recording holds and bounds what they may cost.
struct ScriptLimits {
  bool RecordedGame = false;  // no `load`; `poke` only of IsHost and LevelFileCount
  std::size_t LineBytes = std::numeric_limits<std::size_t>::max();
  std::size_t QueuedDraws = std::numeric_limits<std::size_t>::max();
  std::uint64_t Ticks = std::numeric_limits<std::uint64_t>::max();  // frame and one-second ticks together
};

// Told of every frame tick a script runs: a player of recorded games shows
// them at their moment and counts them.
class ScriptPace {
 public:
  virtual ~ScriptPace() = default;
  // The clock stands at the tick's time; false stops the script here.
  virtual bool BeforeTick(std::uint32_t now) = 0;
  // Whether the frame timer ticked (and a frame was painted).
  virtual void AfterTick(bool ticked) = 0;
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
  // A pace stopped the script.
  bool Stopped() const { return stopped_; }

  // Reads one line of at most limits.LineBytes bytes; false at the end of the script.
  bool ReadLine(std::istream& in, std::string& line);

 private:
  void Tick();
  void Second();
  void CountTick();
  void Poke(const std::string& rest);
  void Setting(const std::string& name, const std::string& value);
  void Mode(const std::string& mode);
  void StartPartner();
  void Receive(std::int32_t type, const std::string& text);

  GameAssembly& form_;
  ScriptInput& input_;
  ManualClock& clock_;
  std::ostream& out_;
  ScriptLimits limits_;
  ScriptPace* pace_ = nullptr;
  int line_ = 0;
  std::uint64_t ticks_ = 0;
  bool started_ = false;  // a command other than seed has run
  bool stopped_ = false;
  std::optional<Partner> partner_;  // player 2, in `mode partner`
};

}  // namespace tl
