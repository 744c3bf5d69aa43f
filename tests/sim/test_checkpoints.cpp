// What a recording says it needs and where it must be: its head (the game,
// the level files, the players) and a checkpoint every few seconds of play.
// A replay on other levels is told so before it starts; a replay that goes
// another way is named at the first checkpoint that differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "play/recording/demo_playback.h"
#include "play/recording/state_digest.h"
#include "recorded_game.h"
#include "support/scratch_dir.h"

namespace tl {
namespace {

using test::RecordedGame;

TEST(Checkpoint, TheDigestTellsTheFieldsOfTheStateApart) {
  // Commas, brackets and braces inside strings and the escaped quote in E must not split or end a
  // field, and the event field is not counted, so A, B, C and E make four.
  const std::string line = R"({"event":"state","A":[1,{"x":"a,b]}"}],"B":2,"C":{"D":true},"E":"q\"}"})";
  const StateDigest d = DigestOf(line);
  ASSERT_EQ(d.Fields.size(), 4u);
  EXPECT_EQ(d.Fields[0].Name, "A");
  EXPECT_EQ(d.Fields[3].Name, "E");
  const std::string check = CheckLine(160, d);
  // A check line is "check", the tick, 16 characters for the whole state, a space, then 4
  // characters for each field.
  EXPECT_EQ(check.size(), std::string("check 160 ").size() + 16 + 1 + 4 * 4);

  struct Case {
    std::string other;
    std::uint64_t replayTick;
    std::string text;
  };
  // An equal state says nothing; changed fields are named in order; a replay at another tick says
  // how far it ran; an extra field is named along with both field counts.
  const Case cases[] = {
      {line, 160, ""},
      {R"({"event":"state","A":[1,{"x":"a,b]}"}],"B":3,"C":{"D":true},"E":"q\"}"})", 160, "differs at tick 160: B"},
      {R"({"event":"state","A":[1,{"x":"a,b]}"}],"B":2,"C":{"D":false},"E":"r"})", 160, "differs at tick 160: C, E"},
      {line, 150, "differs at tick 160: the replay has run 150 ticks"},
      {R"({"event":"state","A":[1,{"x":"a,b]}"}],"B":2,"C":{"D":true},"E":"q\"}","F":0})", 160,
       "differs at tick 160: F; the state has 5 fields, the recording 4"},
  };
  // The whole digest sits at 10, after "check 160 ", and the field digests at 27, after its 16
  // characters and a space.
  const std::string whole = check.substr(10, 16), fields = check.substr(27);
  for (const Case& c : cases) EXPECT_EQ(Difference(160, whole, fields, c.replayTick, DigestOf(c.other)).Text, c.text);
}

// A game of some twenty seconds: the first level, the player drives left for
// a second after the first checkpoint, and fires now and then.
std::string TwentySeconds() {
  RecordedGame g(2468);
  // Five frames on the title, F1, five frames of intro, then Enter.
  g.StartLevelOne(5, 5);
  // These frames put the drive left after the first checkpoint at 160 and before the second at
  // 320, which the altered-recording test relies on.
  g.Frames(170);
  g.Down(Key::Left);
  g.Frames(32);
  g.Up(Key::Left);
  // Each round is a two-frame tap of Space and 40 frames, 504 frames in all.
  for (int i = 0; i < 12; ++i) {
    g.Tap(Key::Space);
    g.Frames(40);
  }
  return g.Finish();
}

// Empty when the replay runs to its end; a ReplayDiffers yields its text and, when asked, its tick
// and fields; a ScriptError is prefixed so the two kinds can be told apart.
std::string ReplayError(const std::string& recording, std::uint64_t* tick = nullptr,
                        std::vector<std::string>* fields = nullptr) {
  std::ostringstream out;
  sim::Simulator sim(out, "./levels/", 1);
  std::istringstream in(recording);
  try {
    sim.Run(in);
  } catch (const ReplayDiffers& e) {
    if (tick) *tick = e.Tick;
    if (fields) *fields = e.Fields;
    return e.what();
  } catch (const ScriptError& e) {
    return std::string("script error: ") + e.what();
  }
  return {};
}

TEST(Checkpoint, ARecordingHoldsOneEveryFewSecondsAndTheReplayChecksEach) {
  const std::string recording = TwentySeconds();
  std::vector<std::string> ticks;
  // The tick is the first word after "check ".
  for (const std::string& line : test::LinesStarting(recording, "check ")) ticks.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(ticks, (std::vector<std::string>{"160", "320", "480", "640"}));
  EXPECT_EQ(ReplayError(recording), "");

  test::QuietSurface screen;
  SilentSoundList quiet;
  DemoPlayback demo{screen, quiet, nullptr, "./", "./levels/"};
  std::istringstream in(recording);
  // The program's own player, with no pace object, must agree: no error, four checkpoints passed
  // and an end state the same as the recording's.
  const DemoResult r = demo.Play(in, nullptr);
  EXPECT_EQ(r.Error, "");
  EXPECT_EQ(r.Checkpoints, 4u);
  EXPECT_EQ(r.FinalState, DemoResult::End::Same);
}

TEST(Checkpoint, ARecordingAlteredInItsMiddleIsNamedAtItsTick) {
  std::string recording = TwentySeconds();
  // The player drove right, not left, a second after the first checkpoint.
  for (const char* key : {"keydown Left\n", "keyup Left\n"}) {
    const std::size_t at = recording.find(key);
    ASSERT_NE(at, std::string::npos);
    // Only the first keydown Left and keyup Left lines change; the checkpoint lines stay as
    // recorded, so the replay must disagree with them.
    recording.replace(at, std::string(key).size(), std::string(key).replace(std::string(key).find("Left"), 4, "Right"));
  }
  std::uint64_t tick = 0;
  std::vector<std::string> fields;
  const std::string error = ReplayError(recording, &tick, &fields);
  // The checkpoint at 160 still matches, since the drive comes after it; the tanks first differ at
  // 320.
  EXPECT_EQ(tick, 320u);
  EXPECT_EQ(error.rfind("differs at tick 320: Tanks", 0), 0u) << error;
  EXPECT_EQ(fields.front(), "Tanks");

  // The program's own player says the same, and plays no further.
  test::QuietSurface screen;
  SilentSoundList quiet;
  DemoPlayback demo{screen, quiet, nullptr, "./", "./levels/"};
  std::istringstream in(recording);
  const DemoResult r = demo.Play(in, nullptr);
  EXPECT_TRUE(r.Differs);
  EXPECT_EQ(r.Error, error);
  EXPECT_EQ(r.Checkpoints, 1u);
  // It stops at the first differing checkpoint, having played at most 320 frames.
  EXPECT_LE(r.Frames, 320u);
}

TEST(RecordingHead, SaysTheGameTheLevelsAndThePlayers) {
  RecordedGame g(9);
  g.Time.Advance(40);
  g.Form.DXDrawInitialize();
  g.Recorder.Start(g.Form, "levels ./levels/", {{0, "Anna"}, {1, "Bob\nthe second"}});
  const std::string recording = g.Finish();
  // The head lists levels 1 through 30 of ./levels/ and none beyond.
  EXPECT_NE(recording.find("\nseed 9\nversion 2 Tamberlock 1.6c\nlevel 1 "), std::string::npos);
  EXPECT_NE(recording.find("\nlevel 30 "), std::string::npos);
  EXPECT_EQ(recording.find("\nlevel 31 "), std::string::npos);
  // The newline in a player's name is written as '?', so each player stays on one line.
  EXPECT_NE(recording.find("\nplayer 0 Anna\nplayer 1 Bob?the second\nmode single\n"), std::string::npos);
  // A recording that is only a head replays without error.
  EXPECT_EQ(ReplayError(recording), "");
}

TEST(RecordingHead, AReplayOnOtherLevelsIsToldBeforeItStarts) {
  test::ScratchDir other;
  for (const auto& level : std::filesystem::directory_iterator("./levels"))
    std::filesystem::copy_file(level.path(), other.Path() / level.path().filename());
  // Level 2 gets an appended comment line and level 7 is removed, so the head's descriptions of
  // the two no longer match.
  std::ofstream(other.Path() / "level2.tlv", std::ios::app) << "\n; changed\n";
  std::filesystem::remove(other.Path() / "level7.tlv");

  const std::string recording = TwentySeconds();
  std::ostringstream out;
  sim::Simulator sim(out, other.Str(), 1);
  std::istringstream in(recording);
  sim.Run(in);
  const std::string said = out.str();
  const std::string warning =
      R"({"event":"warning","text":"played on other levels than recorded (level 2 differs, level 7 is not there): the game may go another way"})";
  // The warning comes first, before any state line.
  EXPECT_EQ(said.rfind(warning + "\n", 0), 0u) << said.substr(0, 300);

  test::QuietSurface screen;
  SilentSoundList quiet;
  DemoPlayback demo{screen, quiet, nullptr, "./", other.Str()};
  std::istringstream again(recording);
  std::vector<std::string> told;
  // The third argument to Play receives the same text, without the JSON around it.
  demo.Play(again, nullptr, [&](const std::string& text) { told.push_back(text); });
  EXPECT_EQ(told, std::vector<std::string>{
                      "played on other levels than recorded (level 2 differs, level 7 is not there): the game may go "
                      "another way"});
}

TEST(RecordingHead, ARecordingOfANewerFormIsRefusedBeforeItStarts) {
  const std::string head = std::string(RecordingHeader) + "\nseed 1\n";
  // A newer form is a script error and nothing is played.
  EXPECT_EQ(ReplayError(head + "version 3 Tamberlock 2.0\nmode single\n"),
            "script error: recorded by 'Tamberlock 2.0' in form 3: Tamberlock 1.6c plays form 2 and older");
  std::ostringstream out;
  sim::Simulator sim(out, "./levels/", 1);
  std::istringstream in(head + "version 2 Tamberlock 1.6b\nnewgame\n");
  sim.Run(in);
  // The same form from another build only warns, and the game goes on.
  EXPECT_EQ(out.str().rfind(R"({"event":"warning","text":"recorded by 'Tamberlock 1.6b', played by Tamberlock 1.6c: the game may go another way"})", 0), 0u);
}

}  // namespace
}  // namespace tl
