// A box held open on one side for five minutes of the game's own clock, with
// two sessions on this machine: the other side goes on playing, and nobody
// leaves. Every socket here is bound to and sends to 127.0.0.1.
#include "enet_sides.h"

namespace tl::test {
namespace {

// Five minutes of a player's messages: two each 31 ms tick, sent a couple of
// simulated seconds at a time, each batch once the other side's session has
// it (so that the rules' clock never runs ahead of what arrived).
constexpr std::uint32_t TickMs = 31, Ticks = 5 * 60 * 1000 / TickMs, TicksPerBatch = 64;

class EnetBoxes : public EnetSessionTest {
 protected:
  void SetUp() override {
    EnetSessionTest::SetUp();
    host.Clock = join.Clock = [this] { return simulated.load(); };
  }
  // The sessions end while the clock they read is still there.
  void TearDown() override {
    host.Play.Close();
    join.Play.Close();
  }

  // `player` plays on while `boxed` holds a box for five minutes; `during`
  // runs for the boxed side as each batch has arrived. Returns the messages sent.
  std::vector<std::string> PlayOnWhileABoxIsUp(Side& player, Side& boxed, const std::function<void()>& during) {
    std::vector<std::string> sent;
    for (std::uint32_t tick = 0; tick < Ticks;) {
      for (std::uint32_t end = std::min(Ticks, tick + TicksPerBatch); tick < end; ++tick) {
        for (const char* what : {"17;", "0;400;440;2;"}) {
          sent.push_back(player.Play.LocalPlayerName() + ":" + std::to_string(tick) + " " + what);
          player.Send(std::to_string(tick) + " " + what);
        }
        simulated += TickMs;
      }
      const auto arrived = [&] { return boxed.Received.size() + boxed.Service->Gauges().WaitingEvents >= sent.size(); };
      const bool on = Within(5, arrived, [&] {
        player.Play.Receive();
        during();
      });
      EXPECT_TRUE(on) << "after " << tick << " ticks";
      if (!on) break;
      most = std::max(most, boxed.Service->Gauges().WaitingBytes);
    }
    return sent;
  }

  std::atomic<std::uint32_t> simulated{0x7FFF0000u};
  std::size_t most = 0;  // the most that waited on the boxed side
};

// The "is ready!" box on the host, held while the player who joined plays:
// what arrives meanwhile is handled, as under the window system's modal loop.
TEST_F(EnetBoxes, WhileTheHostsBoxIsUpTheOtherSidePlaysOnAndIsHeard) {
  std::vector<std::string> sent;
  host.Play.OnAddPlayer = [&](const TDXPlayPlayer& p) {
    if (!p.Remote) return;
    host.Added.push_back(p.Name);
    sent = PlayOnWhileABoxIsUp(join, host, [&] { host.Play.Receive(); });
  };
  Pair();
  EXPECT_EQ(host.Received, sent);
  EXPECT_LT(most, 256u * 1024) << "what arrives is handled, not kept";
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_TRUE(join.Deleted.empty());
  host.Send("back");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !join.Received.empty(); }));
  EXPECT_EQ(join.Received.back(), "Anna:back");
}

// Where nothing is taken while a box is up (a box the window system shows on
// its own), a player at a game's pace is no flooder: all of it waits, within
// its bound, and arrives in order afterwards.
TEST_F(EnetBoxes, AStoppedLoopIsToldFromAFlooder) {
  Pair();
  const std::vector<std::string> sent = PlayOnWhileABoxIsUp(host, join, [] {});
  EXPECT_GT(most, EnetService::WaitingLimit) << "more than a flooder may send at once";
  EXPECT_LE(most, DoorRules{}.HoldLimit);
  ASSERT_TRUE(Until({&join}, [&] { return join.Received.size() == sent.size(); }));
  EXPECT_EQ(join.Received, sent);
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_TRUE(join.Deleted.empty());
}

}  // namespace
}  // namespace tl::test
