/*
 * Records a short game of the main window, with its recorder writing into a string, then plays
 * that text back through DemoPlayback and checks how far it got. A played recording ends with its
 * final state Same, Different when the text was changed, or Unknown when it stops before the dump
 * line or when the pace says stop. Screen holds the quiet display, sound and boxes that the
 * playback draws on.
 */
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
  DemoPlayback Demo{Display, Sound, &Boxes, "./", "./levels/"};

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
  // The sink only gathers what the recorder writes, so the whole recording comes back as one
  // string and no file is needed.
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
  // The recorder saw 5 + 3 + 2 + 90 ticks, so 100 frames play back.
  EXPECT_EQ(r.Frames, 100u);
  EXPECT_EQ(r.FinalState, DemoResult::End::Same);
  EXPECT_TRUE(s.Demo.Form().S.Playing);

  std::string changed = recording;
  // Nine characters are replaced: the eight of the "Lives": key and the one after it. The dump
  // then no longer matches the state that playback reaches.
  changed.replace(changed.find("\"Lives\":"), 9, "\"Lives\":9");
  EXPECT_EQ(Screen().Play(changed).FinalState, DemoResult::End::Different);
  // Cut just before the first dump, the recording has nothing to compare with.
  EXPECT_EQ(Screen().Play(recording.substr(0, recording.find("dump"))).FinalState, DemoResult::End::Unknown);
}

TEST(DemoPlayback, StopsWhenThePaceSaysSo) {
  struct : ScriptPace {
    int Ticks = 0;
    // Calls 1 to 40 let the tick through and the 41st says stop. So 40 frames play and the end is
    // never compared.
    bool BeforeTick(std::uint32_t) override { return ++Ticks <= 40; }
    void AfterTick(bool) override {}
  } pace;
  Screen s;
  const DemoResult r = s.Play(RecordedGame(), &pace);
  EXPECT_TRUE(r.Stopped);
  EXPECT_EQ(r.Frames, 40u);
  EXPECT_EQ(r.FinalState, DemoResult::End::Unknown);
}

}  // namespace
}  // namespace tl
