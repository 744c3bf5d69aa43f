#include <gtest/gtest.h>

#include <sstream>

#include "play/recording/demo_playback.h"
#include "play/recording/game_recorder.h"
#include "support/quiet_doubles.h"

namespace tl {
namespace {

struct Screen {
  test::QuietSurface Display;
  SilentSoundList Sound;
  test::QuietBoxes Boxes;
  DemoPlayback Demo{Display, Sound, Boxes, "./", "./levels/"};

  DemoResult Play(const std::string& recording, ScriptPace* pace = nullptr) {
    std::istringstream in(recording);
    return Demo.Play(in, pace);
  }
};

// A short game of the real main window with the recorder on.
std::string RecordedGame() {
  test::QuietRig rig(2024);
  rig.Form.S.LevelsDir = "./levels/";
  test::QuietKeys& keys = rig.Keys;
  RecordedInput input(keys);
  rig.Form.DXInput.SetSource(input);
  struct : RecordingSink {
    std::string Text;
    void Write(const std::string& lines) override { Text += lines; }
  } sink;
  GameRecorder recorder(sink, input);
  recorder.Start(rig.Form);
  rig.Ticks(5);
  rig.Form.KeyUp(Key::F1);
  rig.Ticks(3);
  keys.Held.set(std::size_t(Button(4)));
  rig.Ticks(2);
  keys.Held.reset();
  rig.Ticks(90);
  recorder.Finish();
  return sink.Text;
}

TEST(DemoPlayback, PlaysARecordingToItsEndAndComparesTheFinalState) {
  const std::string recording = RecordedGame();
  Screen s;
  const DemoResult r = s.Play(recording);
  EXPECT_EQ(r.Error, "");
  EXPECT_EQ(r.Frames, 100u);
  EXPECT_EQ(r.FinalState, DemoResult::End::Same);
  EXPECT_TRUE(s.Demo.Form().S.Playing);

  std::string changed = recording;
  changed.replace(changed.find("\"Lives\":"), 9, "\"Lives\":9");
  EXPECT_EQ(Screen().Play(changed).FinalState, DemoResult::End::Different);
  EXPECT_EQ(Screen().Play(recording.substr(0, recording.find("dump"))).FinalState, DemoResult::End::Unknown);
}

TEST(DemoPlayback, StopsWhenThePaceSaysSo) {
  struct : ScriptPace {
    int Ticks = 0;
    bool BeforeTick(std::uint32_t) override { return ++Ticks <= 40; }
    void AfterTick(bool) override {}
  } pace;
  Screen s;
  const DemoResult r = s.Play(RecordedGame(), &pace);
  EXPECT_TRUE(r.Stopped);
  EXPECT_EQ(r.Frames, 40u);
  EXPECT_EQ(r.FinalState, DemoResult::End::Unknown);
}

// A file from anywhere: whatever it holds ends in the script error, never in a crash.
TEST(DemoPlayback, ADamagedOrHostileRecordingEndsInItsScriptError) {
  struct Case {
    std::string recording;
    int line;
    std::string error;
  };
  std::string manyDraws = "random";
  for (int i = 0; i < 70000; ++i) manyDraws += " 0";
  const Case cases[] = {
      {"seed 1\nload /etc/passwd\n", 2, "a recorded game does not load files"},
      {"poke tank 0 Kind 9\n", 1, "a recorded game pokes only IsHost and LevelFileCount"},
      {"poke Lives 99\n", 1, "a recorded game pokes only IsHost and LevelFileCount"},
      {"poke IsHost true\npoke LevelFileCount 3\ntick 2\n", 0, ""},
      {"tick\n" + std::string(2 << 20, 'x') + "\n", 2, "a line longer than 1048576 bytes"},
      {manyDraws + "\n", 1, "more than 65536 queued draws"},
      {"\x7f\x45LF\x02\x01\x01\xff\n", 1, "unknown command '\x7f\x45LF\x02\x01\x01\xff'"},
      {"tick 3\nkeydown Tab\n", 2, "unknown key 'Tab'"},
      {"newgame\nrandom 900\njoybutton 4 down\ntick 2\n", 4, "queued value 900 is not below 5"},
  };
  for (const Case& c : cases) {
    const DemoResult r = Screen().Play(c.recording);
    EXPECT_EQ(r.Error, c.error) << c.recording.substr(0, 60);
    EXPECT_EQ(r.ErrorLine, c.error.empty() ? 0 : c.line) << c.recording.substr(0, 60);
  }
}

}  // namespace
}  // namespace tl
