#pragma once
// A game played through the main window's handlers with the recorder on, on
// quiet doubles, its input and clock as the machine would give them; and
// the recording played again in the simulator.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "media/machinery/keyboard_map.h"
#include "play/recording/game_recorder.h"
#include "play/recording/state_json.h"
#include "simulator.h"
#include "support/media_doubles.h"
#include "support/quiet_doubles.h"
#include "support/wire_doubles.h"

namespace tl::test {

class TextSink : public RecordingSink {
 public:
  std::string Text;
  void Write(const std::string& lines) override { Text += lines; }
};

inline InputBits KeyBits(Key key) {
  return KeyboardStates([&](Key k) { return k == key; });
}
inline InputBits SecondKeyBits(Key key) {
  return SecondKeyboardStates([&](Key k) { return k == key; });
}

// The program's main window on quiet doubles, its input and clock as the
// machine would give them, and the recorder listening.
struct RecordedGame {
  test::QuietSurface Display;
  SilentSoundList Sound;
  test::HeldInput Devices;  // what the keyboard and joystick report
  RecordedInput Keys{Devices};
  test::HeldInput SecondDevices;  // the second player's keys and joystick
  RecordedInput SecondKeys{SecondDevices};
  test::RecordingSession Net;
  ManualClock Time;
  test::QuietBoxes Boxes;
  GameAssembly Form{{Display, Sound, Keys, Net, Time, Boxes, &SecondKeys}};
  TextSink Sink;
  GameRecorder Recorder{Sink, Keys, &SecondKeys};
  std::minstd_rand Jitter{11};

  explicit RecordedGame(std::uint32_t seed) {
    Form.Create("./", seed);
    Time.Set(987654);  // the machine's clock is anywhere when the program starts
  }
  // The window is shown and its display initialised; from here on it is recorded.
  void Show() {
    Time.Advance(40);
    Form.DXDrawInitialize();
    Recorder.Start(Form, "levels ./levels/");
  }
  // Shown, then a new game from the title and its intro cut short by Enter.
  void StartLevelOne(int onTitle, int inIntro) {
    Show();
    Frames(onTitle);
    Tap(Key::F1);
    Frames(inIntro);
    Tap(Key::Enter);
  }
  // One turn of the idle loop, ms later.
  void Wait(std::uint32_t ms) {
    Time.Advance(ms);
    Form.Pump();
  }
  // Frames as the idle loop delivers them: never early, often a little late,
  // now and then after a poll that came too soon.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      const auto due = Form.DXTimer.MillisecondsToNextTick(Time.Milliseconds());
      if (!due) {  // not ticking: the loop sleeps on
        Wait(31);
        continue;
      }
      if (*due > 7 && Jitter() % 5 == 0) Wait(7);
      Wait(Form.DXTimer.MillisecondsToNextTick(Time.Milliseconds()).value_or(0) + Jitter() % 3);
    }
  }
  void Down(Key k) {
    Devices.Held |= KeyBits(k);
    Form.KeyDown(k, false);
  }
  void Up(Key k) {
    Devices.Held &= ~KeyBits(k);
    Form.KeyUp(k);
  }
  void Tap(Key k) {
    Down(k);
    Frames(2);
    Up(k);
  }
  // The second player's keys, with two players on one computer.
  void Down2(Key k) {
    SecondDevices.Held |= SecondKeyBits(k);
    Form.KeyDown(k, false);
  }
  void Up2(Key k) {
    SecondDevices.Held &= ~SecondKeyBits(k);
    Form.KeyUp(k);
  }
  void Type(const std::string& text) {
    for (char c : text) Form.KeyPress(c);
  }
  std::string Finish() {
    Recorder.Finish();
    return Sink.Text;
  }
};

inline std::vector<std::string> LinesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) lines.push_back(line.substr(start.size()));
  return lines;
}

// The recording run through the simulator: the state lines it printed.
inline std::vector<std::string> Replay(const std::string& recording) {
  std::ostringstream out;
  sim::Simulator sim(out, "./levels/", 1);
  std::istringstream in(recording);
  sim.Run(in);
  std::vector<std::string> states;
  for (const std::string& line : LinesStarting(out.str(), "{\"event\":\"state\""))
    states.push_back("{\"event\":\"state\"" + line);
  return states;
}

// Every state the recording says its dumps must print, checkpoints and the end.
inline std::vector<std::string> Checked(const std::string& recording) {
  std::vector<std::string> states;
  std::istringstream in(recording);
  for (std::string line; std::getline(in, line);)
    for (const char* mark : {"# state ", "# end "})
      if (line.rfind(mark, 0) == 0) states.push_back(line.substr(std::string(mark).size()));
  return states;
}

inline std::string EndLine(const std::string& recording) {
  const auto ends = LinesStarting(recording, "# end ");
  return ends.empty() ? "" : ends.back();
}

}  // namespace tl::test
