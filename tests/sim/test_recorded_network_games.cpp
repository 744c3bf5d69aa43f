// Two programs in one session, each recording its own side: the session
// component (DXPlay) on a scripted network service carries every message
// and every arrival and departure, as in the program. Each side's recording
// plays again in the simulator to the state that side ended in.
#include <gtest/gtest.h>

#include <sstream>

#include "frontend/two_player_start.h"
#include "recorded_game.h"
#include "support/session_doubles.h"

namespace tl {
namespace {

using test::TextSink;

// One program: its main window on the session, recording from the moment
// its window is shown.
struct Program {
  test::QuietSurface Display;
  SilentSoundList Sound;
  test::HeldInput Devices;
  RecordedInput Keys{Devices};
  test::FakeNetwork Network;
  DXPlay Session;
  ManualClock Time;
  test::RecordingBoxes Boxes;
  MainForm Form{{Display, Sound, Keys, Session, Time, Boxes}};
  TextSink Sink;
  GameRecorder Recorder{Sink, Keys};
  bool Running = true;

  Program(std::uint32_t seed, PlayerId id, std::vector<ServicePlayer> found, const std::string& name) {
    Form.FormCreate("./", seed);
    Form.S.LevelsDir = "./levels/";
    Time.Set(5000 + seed);
    ConnectSession(Session, Form);
    Network.Local = id;
    Network.Others = std::move(found);
    test::ScriptedOpener wizard(Network, true, name);
    OpenTwoPlayerSession(Session, wizard, Form);
    Form.DXDrawInitialize();
    Recorder.Start(Form, "levels ./levels/");
  }
  void Hold(Key k, bool down) {
    const InputBits bits = KeyboardStates([&](Key x) { return x == k; });
    if (down) Devices.Held |= bits;
    else Devices.Held &= ~bits;
    if (down) Form.KeyDown(k, false);
    else Form.KeyUp(k);
  }
  void Frame() {
    Time.Advance(31);
    Form.Pump();
    Session.Receive();
  }
  std::string Finish() {
    Recorder.Finish();
    Running = false;
    return Sink.Text;
  }
};

// What one program sent reaches the other's network, from its player.
void Relay(Program& from, PlayerId sender, Program& to) {
  for (const auto& sent : from.Network.Sends)
    if (to.Running) to.Network.Message(sender, sent.Data);
  from.Network.Sends.clear();
}

struct Duel {
  Program Host{31, 1, {}, "Anna"};
  Program Guest{77, 2, {{1, "Anna"}}, "Bob"};

  Duel() {
    Host.Network.Joined(2, "Bob");
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (Host.Running) Host.Frame();
      Relay(Host, 1, Guest);
      if (Guest.Running) Guest.Frame();
      Relay(Guest, 2, Host);
    }
  }
};

// The last state the simulator prints for the recording, and whether it ran through.
std::string ReplayedEnd(const std::string& recording) {
  std::ostringstream out;
  sim::Simulator sim(out, "./levels/", 1);
  std::istringstream in(recording);
  sim.Run(in);
  const std::string text = out.str();
  const std::size_t at = text.rfind("{\"event\":\"state\"");
  return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

// A player leaves while steering: the side that stays never hears that the
// tank stopped, and its recording says when the player left.
TEST(RecordedNetworkGame, BothSidesReplayToTheirEndsWhenAPlayerLeaves) {
  for (const bool hostLeaves : {false, true}) {
    SCOPED_TRACE(hostLeaves ? "the host leaves" : "the guest leaves");
    Duel d;
    d.Host.Hold(Key::F1, true);
    d.Host.Hold(Key::F1, false);
    d.Frames(5);
    d.Host.Hold(Key::Enter, true);
    d.Host.Hold(Key::Enter, false);
    d.Frames(30);
    Program& leaving = hostLeaves ? d.Host : d.Guest;
    Program& staying = hostLeaves ? d.Guest : d.Host;
    d.Guest.Hold(Key::Space, true);
    d.Frames(3);
    d.Guest.Hold(Key::Space, false);
    leaving.Hold(Key::Left, true);
    d.Frames(10);
    ASSERT_TRUE(staying.Form.S.OtherPlayerMoving) << "the other tank drives on this side";

    const std::string left = leaving.Finish();
    staying.Network.Left(hostLeaves ? 1 : 2);
    if (hostLeaves) staying.Network.Became(ServiceEvent::Kind::BecameHost);
    d.Frames(200);
    const std::string stayed = staying.Finish();

    EXPECT_FALSE(staying.Form.S.OtherPlayerMoving);
    EXPECT_EQ(staying.Boxes.Messages.back(), std::string(hostLeaves ? "Anna" : "Bob") + " left the game...");
    EXPECT_NE(stayed.find(hostLeaves ? "\nleave Anna\n" : "\nleave Bob\n"), std::string::npos);
    EXPECT_NE(d.Host.Sink.Text.find("\narrive Bob\n"), std::string::npos);
    EXPECT_EQ(ReplayedEnd(left), StateLine(leaving.Form));
    EXPECT_EQ(ReplayedEnd(stayed), StateLine(staying.Form));
  }
}

}  // namespace
}  // namespace tl
