#pragma once
// A recorded game: everything the main window handled, written as a
// tamberlock-sim script that plays the game again to the same state.
//
// The clock is part of the game: the frame timer counts the frame rate from
// it (and the rate may change the frame interval). A script's `tick` lets one
// interval pass, so a tick that came later is preceded by `clock MS` with the
// milliseconds it was late, and when the frame timer starts ticking afresh
// (resumed, the window activated, the display back) the clock is first moved
// to that moment. Nothing else in the game reads the clock.
//
// The input the game reads is written as the keys the window saw; whatever
// they do not explain (the numeric pad, a joystick, a game controller, a key
// let go in another window) is written with the joystick's commands and
// `hold`/`release`, just before the event that read it.
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "play/recording/game_script.h"
#include "play/recording/recording_head.h"
#include "game/assembly/handled_events.h"
#include "play/assembly/game_assembly.h"

namespace tl {

// Where the lines of a recorded game go.
class RecordingSink {
 public:
  virtual ~RecordingSink() = default;
  virtual void Write(const std::string& lines) = 0;
  // What has been written goes where it survives the program (a file's
  // disk); told at every checkpoint.
  virtual void Flush() {}
};

// The comment a recording holds from the moment a level is first shown: a
// recording cut short (by a crash) without it holds no game worth keeping.
inline constexpr const char* GameUnderWay = "# a game is under way";

// The keyboard and joystick as the game reads them, passed through; the
// recorder takes each reading.
class RecordedInput : public InputSource {
 public:
  explicit RecordedInput(InputSource& source) : source_(&source) {}
  InputBits Poll() override {
    const InputBits bits = source_->Poll();
    if (!reading_) reading_ = bits;  // one reading per event: nothing reads the devices again inside a handler
    return bits;
  }
  std::optional<InputBits> TakeReading() { return std::exchange(reading_, std::nullopt); }
  // Another source read from now on (the computer partner in place of player 2's devices).
  void SetSource(InputSource& source) { source_ = &source; }

 private:
  InputSource* source_;
  std::optional<InputBits> reading_;
};

// The lines that make the script's input read what the devices read, and the
// script's input brought to it: the first player's devices, and the second
// player's with two players on one computer.
std::string InputLines(ScriptInput& script, const InputBits& reading);
std::string SecondInputLines(ScriptInput& script, const InputBits& reading);

class GameRecorder : public HandledEvents {
 public:
  // second: the second player's devices, with two players on one computer.
  GameRecorder(RecordingSink& sink, RecordedInput& input, RecordedInput* second = nullptr)
      : sink_(sink), input_(input), second_(second) {}

  // Writes the start (the seed, the head: the game, its level files and the
  // players' names; then the mode and the settings in force) and from now on
  // hears the form's events. Called once the main window is shown; the note
  // becomes a comment.
  void Start(GameAssembly& form, const std::string& note = {}, const std::vector<PlayerName>& players = {});
  // Every event as its line; every few seconds of play (CheckpointTicks
  // frame ticks) a checkpoint of the state after the tick, and the lines so
  // far are flushed.
  void Handled(const HandledEvent& event) override;
  // A `dump` and, as a comment after it, the state it must print
  // ("# state ..."): a recording checked part-way.
  void Checkpoint();
  // Ends the script with `dump` and the final state as a comment ("# end
  // ..."); the form is no longer heard.
  void Finish();
  // Whether a game was played (a level loaded) at any time.
  bool Played() const { return played_; }

 private:
  std::string EventLine(const HandledEvent& event);
  void Put(const std::string& before, const std::string& line, bool repeatable);
  void Flush();
  void CheckpointAfterTick();

  RecordingSink& sink_;
  RecordedInput& input_;
  RecordedInput* second_;
  GameAssembly* form_ = nullptr;
  // What the script has made of the simulator so far: its clock (in the
  // program's milliseconds), the frame interval, and the input it reads.
  std::uint32_t clock_ = 0;
  std::int32_t interval_ = 0;
  ScriptInput script_;
  // Repeated ticks are folded into one line (`tick 37`).
  std::string repeated_;
  std::uint64_t repeats_ = 0;
  std::string typed_;  // characters typed one after the other become one `type` line
  std::uint64_t frames_ = 0;  // frame ticks heard
  bool played_ = false;
};

}  // namespace tl
