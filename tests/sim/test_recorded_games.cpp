// A game played through the main window's handlers with the recorder on, the
// recording played again in the simulator: the same final state, every field.
#include <gtest/gtest.h>

#include "levels/level_files.h"
#include "play/envelope.h"
#include "play/partner/partner.h"
#include "play/protocol.h"
#include "play/recording/demo_playback.h"
#include "play/two_player.h"
#include "recorded_game.h"

namespace tl {
namespace {

using namespace tl::test;

TEST(RecordedGame, PlaysAgainToTheSameStateThroughEverythingThePlayerDoes) {
  RecordedGame g(424242);
  g.Form.S.SimultanTanks = 4;
  g.Form.S.RandomLevels = true;
  g.Form.S.LevelFileCount = CountLevelFiles(g.Form.S);
  g.StartLevelOne(20, 10);
  g.Type("kvrt");  // a stronger tank, so the game lasts
  g.Tap(Key::Enter);
  g.Frames(10);
  g.Down(Key::Left);
  g.Frames(15);
  g.Tap(Key::Space);
  g.Up(Key::Left);
  // The numeric pad and a joystick: input without key events for the window.
  g.Devices.Held.set(IsUp);
  g.Frames(10);
  g.Devices.Held.set(IsLeft).set(IsRight).set(std::size_t(Button(3)));
  g.Frames(3);
  g.Devices.Held.reset();
  g.Frames(3);
  // A key let go while the chat window had the keyboard: the game window
  // never hears it go up.
  g.Down(Key::Right);
  g.Frames(5);
  g.Devices.Held.reset();
  g.Frames(5);
  g.Type("x!");
  // Paused for three seconds of the idle loop's polls.
  g.Tap(Key::Pause);
  for (int i = 0; i < 30; ++i) g.Wait(100);
  g.Tap(Key::Pause);
  g.Frames(40);
  g.Recorder.Checkpoint();
  // Another application took the focus for a while.
  g.Form.Deactivate();
  for (int i = 0; i < 10; ++i) g.Wait(150);
  g.Form.Activate();
  g.Frames(40);
  g.Recorder.Checkpoint();
  // Full screen and back: the display is finalised and initialised again.
  g.Form.DXDrawFinalize();
  g.Time.Advance(300);
  g.Form.DXDrawInitialize();
  g.Frames(40);
  g.Recorder.Checkpoint();
  // A slow stretch: 25 frames a second, which the game answers with a 30 ms interval.
  for (int i = 0; i < 80; ++i) {
    if (i % 20 == 0) g.Down(Key::Space);
    g.Wait(40);
    if (i % 20 == 0) g.Up(Key::Space);
  }
  g.Recorder.Checkpoint();
  g.Frames(600);
  g.Tap(Key::Escape);
  const std::string recording = g.Finish();

  EXPECT_EQ(g.Form.DXTimer.Interval(), 30) << "the slow stretch was counted";
  EXPECT_GT(g.Form.S.LevelTime, 20) << "the game was played";
  const std::string final = StateLine(g.Form);
  EXPECT_EQ(EndLine(recording), final);
  EXPECT_EQ(Replay(recording), Checked(recording));
  EXPECT_EQ(Checked(recording).size(), 5u);
  for (const char* line : {"\nseed 424242\n", "\nmode single\n", "\nsetting SimultanTanks 4\n", "\nclock ",
                           "\nrelease Right\n", "\njoy 0 -1000\n", "\nhold Right\n", "\njoybutton 3 down\n",
                           "\ndeactivate\n", "\nactivate\n", "\ndisplay off\n", "\ndisplay on\n", "\ntype kvrt\n",
                           "\ntype x!\n", "\nsecond\n", "\nkeydown Escape\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line;
  EXPECT_EQ(recording.rfind(RecordingHeader, 0), 0u);
}

// The recording ends in the game's state, and plays again to every state it
// checks, in the simulator and in the program's own player of recorded games.
void ExpectPlayedAgainToItsEnd(const std::string& recording, GameAssembly& game) {
  EXPECT_EQ(EndLine(recording), StateLine(game));
  EXPECT_EQ(Replay(recording), Checked(recording));
  test::QuietSurface screen;
  SilentSoundList quiet;
  test::QuietBoxes boxes;
  DemoPlayback demo{screen, quiet, &boxes, "./", "./levels/"};
  std::istringstream in(recording);
  EXPECT_EQ(demo.Play(in, nullptr).FinalState, DemoResult::End::Same);
}

TEST(RecordedGame, TwoPlayersOnThisComputerPlayAgainToTheSameState) {
  RecordedGame g(31337);
  StartTwoPlayersHere(g.Form.G);
  g.StartLevelOne(5, 10);
  g.Frames(5);
  g.Type("kvrt");
  g.Tap(Key::Enter);
  // Both steer at once, each with their own keys.
  g.Down(Key::Left);
  g.Down2(Key::W);
  g.Frames(15);
  g.Down2(Key::LCtrl);
  g.Frames(2);
  g.Up2(Key::LCtrl);
  g.Up(Key::Left);
  g.Up2(Key::W);
  g.Down2(Key::LShift);
  g.Frames(2);
  g.Up2(Key::LShift);
  // The second joystick: input without key events, both ways on one axis.
  g.SecondDevices.Held.set(IsRight);
  g.Frames(10);
  g.SecondDevices.Held.set(IsUp).set(IsDown).set(std::size_t(Button(1)));
  g.Frames(3);
  g.SecondDevices.Held.reset();
  g.Frames(3);
  // Player 2's Tab key: their start button, which the script gives as the second joystick's.
  g.SecondDevices.Held |= SecondKeyBits(Key::Tab);
  g.Form.KeyDown(Key::Tab, false);
  g.Frames(2);
  g.SecondDevices.Held.reset();
  g.Form.KeyUp(Key::Tab);
  g.Recorder.Checkpoint();
  for (int i = 0; i < 20; ++i) {
    g.Down(Key::Space);
    g.Down2(Key::LCtrl);
    g.Down2(i % 2 ? Key::A : Key::D);
    g.Frames(10);
    g.Up(Key::Space);
    g.Up2(Key::LCtrl);
    g.Up2(i % 2 ? Key::A : Key::D);
    g.Frames(20);
  }
  g.Tap(Key::Escape);
  const std::string recording = g.Finish();

  EXPECT_GT(g.Form.S.Other().ShotsFired, 5) << "player 2 played";
  ExpectPlayedAgainToItsEnd(recording, g.Form);
  for (const char* line : {"\nmode local\n", "\nkeydown W\n", "\nkeyup W\n", "\nkeydown LCtrl\n", "\nkeydown LShift\n",
                           "\njoy2 1000 0\n", "\nhold S\n", "\njoybutton2 1 down\n", "\njoybutton2 4 down\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line;
}

// With the computer partner, the recording holds player 2's commands as the
// second joystick's: the replay needs no partner, and plays player 2's keys
// as the game did, as nothing.
TEST(RecordedGame, AGameWithTheComputerPartnerPlaysAgainToTheSameState) {
  RecordedGame g(2718);
  Partner partner(g.Form.S, 1, 2718);
  g.SecondKeys.SetSource(partner);
  StartPartnerHere(g.Form.G);
  g.StartLevelOne(5, 10);
  for (int i = 0; i < 40; ++i) {
    g.Down(i % 2 ? Key::Left : Key::Up);
    g.Down2(i % 2 ? Key::W : Key::A);
    g.Down2(Key::LCtrl);
    g.Frames(15);
    g.Up(i % 2 ? Key::Left : Key::Up);
    g.Up2(i % 2 ? Key::W : Key::A);
    g.Up2(Key::LCtrl);
    g.Frames(15);
    if (i == 20) g.Recorder.Checkpoint();
  }
  g.Tap(Key::Escape);
  const std::string recording = g.Finish();

  EXPECT_GT(g.Form.S.Other().ShotsFired, 5) << "the partner played";
  ExpectPlayedAgainToItsEnd(recording, g.Form);
  for (const char* line : {"\nmode local\n", "\n# player 2 is the computer partner", "\njoy2 ", "\njoybutton2 1 down\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line;
  for (const char* line : {"\nkeydown W\n", "\nkeydown A\n", "\nkeydown LCtrl\n", "\nhold "})
    EXPECT_EQ(recording.find(line), std::string::npos) << line;
}

TEST(RecordedGame, TicksOnTimeFoldAndALateTickCarriesItsDelay) {
  RecordedGame g(5);
  g.Show();
  for (int i = 0; i < 37; ++i) g.Wait(31);
  g.Wait(33);
  for (int i = 0; i < 3; ++i) g.Wait(31);
  g.Wait(20);  // too soon: no tick
  g.Wait(11);
  const std::string recording = g.Finish();
  const std::size_t body = recording.find("setting ShowBackground 0\n");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(recording.substr(body).substr(0, recording.substr(body).find("dump")),
            "setting ShowBackground 0\ntick 37\nclock 2\ntick 5\n");
  EXPECT_EQ(Replay(recording), std::vector<std::string>{StateLine(g.Form)});
}

// Two sides of one session, each recording its own view: what the other
// side sent arrives as `recv`.
TEST(RecordedGame, EachSideOfATwoPlayerGameRecordsItsOwnView) {
  RecordedGame host(31), join(77);
  StartTwoPlayer(host.Form.G, true);
  StartTwoPlayer(join.Form.G, false);
  host.Show();
  join.Show();
  const auto deliver = [](RecordedGame& from, RecordedGame& to) {
    for (const auto& block : from.Net.Blocks) to.Form.DXPlay1Message({0, "other", true}, block.data(), block.size());
    from.Net.Blocks.clear();
  };
  const auto both = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      host.Frames(1);
      deliver(host, join);
      join.Frames(1);
      deliver(join, host);
    }
  };
  host.Tap(Key::F1);
  both(5);
  host.Tap(Key::Enter);
  both(30);
  join.Down(Key::Up);
  both(20);
  join.Up(Key::Up);
  join.Tap(Key::Space);
  both(20);
  host.Tap(Key::Pause);
  both(10);
  host.Tap(Key::Pause);
  both(40);
  host.Recorder.Checkpoint();
  join.Recorder.Checkpoint();
  // Texts a line cannot carry, and a block that is no message.
  for (const std::string& text : {std::string("two\nlines"), std::string("ends in CR\r"), std::string()}) {
    const auto block = BuildEnvelope(MsgChat, text);
    join.Form.DXPlay1Message({0, "other", true}, block.data(), block.size());
  }
  const std::uint8_t junk[] = {1, 2, 3};
  join.Form.DXPlay1Message({0, "other", true}, junk, sizeof junk);
  // The host leaves: the joining side decides from now on.
  join.Form.DXPlay1BecomeHost();
  join.Frames(60);

  for (RecordedGame* side : {&host, &join}) {
    const std::string recording = side->Finish();
    EXPECT_EQ(Replay(recording), Checked(recording));
    EXPECT_EQ(EndLine(recording), StateLine(side->Form));
    EXPECT_NE(recording.find("\nrecv "), std::string::npos) << "the other side's messages";
  }
  const std::string joined = join.Sink.Text;
  for (const char* line : {"\nmode join\n", "\nrecvhex 23 74776f0a6c696e6573\n", "\nrecvhex 23 656e647320696e2043520d\n",
                           "\nrecv 23\n", "\n# 3 bytes from the other player that are no message, ignored\n",
                           "\npoke IsHost true\n"})
    EXPECT_NE(joined.find(line), std::string::npos) << line;
  EXPECT_NE(host.Sink.Text.find("\nmode host\n"), std::string::npos);
}

}  // namespace
}  // namespace tl
