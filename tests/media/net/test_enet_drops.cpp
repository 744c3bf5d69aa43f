// A connection that drops for a while, through a cable on this machine that
// the test pulls: up to the silence limit it is a reconnect into the same
// place, and nothing sent either way is lost. Every socket here is bound to
// and sends to 127.0.0.1.
#include "enet_sides.h"
#include "media/net/session_frames.h"
#include "net_attack/relay.h"

namespace tl::test {
namespace {

class EnetDrops : public EnetSessionTest {
 protected:
  void SetUp() override {
    EnetSessionTest::SetUp();
    settings.TimeoutMs = 600;
    ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
    cable = std::make_unique<attack::Relay>(settings.Port);
    FoundSession through;
    through.Name = "Duel";
    through.Address = "127.0.0.1";
    through.Port = cable->Port();
    ASSERT_TRUE(join.Join(settings, through, "Bob"));
    // Each side has said what it is: from now on both can resume.
    ASSERT_TRUE(Until({&host, &join}, [&] { return host.Abouts.size() == 1 && join.Abouts.size() == 1; }));
  }

  // Both players play on, a message each every 31 ms, for `ms`.
  void PlayFor(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      const std::string n = std::to_string(sent++);
      host.Send("host " + n);
      join.Send("join " + n);
      expectHost.push_back("Bob:join " + n);
      expectJoin.push_back("Anna:host " + n);
      host.Play.Receive();
      join.Play.Receive();
      std::this_thread::sleep_for(std::chrono::milliseconds(31));
    }
  }

  std::unique_ptr<attack::Relay> cable;
  int sent = 0;
  std::vector<std::string> expectHost, expectJoin;
};

// ENet makes good a drop shorter than its resends' growing gaps on its own;
// one of twice the silence limit is always counted gone, and the player comes
// back into its place.
TEST_F(EnetDrops, AShortDropIsAReconnectAndNothingIsLost) {
  const int limit = int(settings.TimeoutMs);
  for (const int drop : {limit / 2, limit, 2 * limit}) {
    SCOPED_TRACE(std::to_string(drop) + " ms without a word");
    PlayFor(200);
    cable->Cut(true);
    PlayFor(drop);
    cable->Cut(false);
    PlayFor(2 * limit + 500);
    ASSERT_TRUE(Until({&host, &join}, [&] {
      return host.Received.size() >= expectHost.size() && join.Received.size() >= expectJoin.size();
    }));
    EXPECT_EQ(host.Received, expectHost);
    EXPECT_EQ(join.Received, expectJoin);
    EXPECT_TRUE(host.Deleted.empty());
    EXPECT_TRUE(join.Deleted.empty());
    EXPECT_EQ(join.BecameHost, 0);
  }
  EXPECT_GE(host.Service->Gauges().ComeBack, 1u) << "the player came back into its place";
  EXPECT_GE(join.Service->Gauges().ComeBack, 1u);
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"})) << "the same player in the same place, not a newcomer";
}

// Only the player, with the secret the host gave it, comes back into its
// place: a stranger who names it is sent away, and the player stays.
TEST_F(EnetDrops, AStrangerCannotComeBackInAPlayersPlace) {
  const PlayerId bob = join.Service->LocalPlayer();
  for (const std::uint64_t guess : {std::uint64_t(0), std::uint64_t(1), ~std::uint64_t(0)}) {
    attack::Connection mallory(settings.Port);
    ASSERT_TRUE(mallory.Connected(3000));
    mallory.Send(ResumeFrame(*GuidBytes(DXPlay::GUID), Resume{bob, guess, 0}), true);
    EXPECT_TRUE(Refused(mallory));
    EXPECT_EQ(mallory.EndedWith().value_or(Goodbye), std::uint32_t(NoGreeting));
  }
  PlayFor(200);
  ASSERT_TRUE(Until({&host, &join}, [&] { return host.Received.size() >= expectHost.size(); }));
  EXPECT_EQ(host.Received, expectHost);
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_EQ(host.Service->Gauges().ComeBack, 0u);
}

TEST_F(EnetDrops, ALongerSilenceIsADeparture) {
  PlayFor(200);
  cable->Cut(true);
  ASSERT_TRUE(Within(10, [&] { return host.Deleted.size() == 1 && join.BecameHost == 1; }, [&] {
    host.Play.Receive();
    join.Play.Receive();
  }));
  EXPECT_EQ(host.Deleted, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(join.Deleted, (std::vector<std::string>{"Anna"}));
}

}  // namespace
}  // namespace tl::test
