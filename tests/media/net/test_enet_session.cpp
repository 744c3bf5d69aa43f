// Sessions over ENet on this machine only: every socket here is bound to and
// sends to 127.0.0.1.
#include "enet_sides.h"
#include "media/net/session_frames.h"

namespace tl::test {
namespace {

// Answers each search-host question with whatever Answer holds and counts the questions; the
// provider test shows an empty optional makes the listing report Cancelled.
class Prompt : public AddressPrompt {
 public:
  // Handed back unchanged on every question: nullopt cancels the search, and an empty string
  // searches the local network through the broadcast address.
  std::optional<std::string> Answer;
  // Lets the provider test check that each ListSessions call asks the question again, three times
  // for its three listings.
  int Asked = 0;
  std::optional<std::string> AskSearchHost() override {
    ++Asked;
    return Answer;
  }
};

using EnetSession = EnetSessionTest;

// Follows one session from start to end: the host creates it, a search lists it with one of two
// places taken, and a second side joins. Then 100 messages go each way, and each must arrive in
// sending order, prefixed with the sender's name and a colon.
TEST_F(EnetSession, CreateListJoinAndTalkBothWaysInOrder) {
  // The two About texts differ so each side's Abouts can show it got the other side's text and not
  // its own.
  host.About = "Tamberlock 1.6c\nlevels 20";
  join.About = "Tamberlock 1.6b\nlevels 18";
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  EXPECT_TRUE(host.Play.IsHost());
  // The first session on the machine takes the configured port itself; the next-port test shows
  // that a second session takes Port + 1.
  EXPECT_EQ(host.Service->Gauges().Port, settings.Port);

  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Name, "Duel");
  EXPECT_EQ(found[0].Address, "127.0.0.1");
  EXPECT_EQ(found[0].Port, settings.Port);
  EXPECT_EQ(found[0].Players, 1);
  EXPECT_EQ(found[0].MaxPlayers, 2);
  // Searching under a different game identity finds nothing, so listings are filtered by the
  // game's GUID.
  EXPECT_TRUE(Search(settings, "{00000000-0000-0000-0000-000000000001}").empty()) << "another game's sessions";

  ASSERT_TRUE(join.Join(settings, found[0], "Bob"));
  EXPECT_FALSE(join.Play.IsHost());
  ASSERT_EQ(join.Play.Players().size(), 2u);
  // The joining side lists itself first, then the players its welcome named.
  EXPECT_EQ(join.Play.Players()[0].Name, "Bob");
  EXPECT_EQ(join.Play.Players()[1].Name, "Anna");
  EXPECT_TRUE(join.Added.empty()) << "no \"is ready\" for the host, found at joining";
  // Until drives both sides until the condition holds; the host learns of the joiner only through
  // an event, so it has to be polled.
  ASSERT_TRUE(Until({&host, &join}, [&] { return host.Added.size() == 1; }));
  EXPECT_EQ(host.Added[0], "Bob");
  EXPECT_EQ(host.Play.Players().size(), 2u);
  EXPECT_TRUE(host.Service->OtherPlayers().empty()) << "only those found at joining are listed without an event";

  std::vector<std::string> names;
  // A service that never joins can still ask the host for its player names; the host's name comes
  // first, then the joiner's.
  EnetService looker(settings, EnetService::Reach::Loopback, nullptr, nullptr);
  ASSERT_TRUE(looker.ListPlayers(found[0], DXPlay::GUID, names));
  EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Bob"}));

  std::vector<std::string> fromHost, fromJoin;
  // Sends from the two sides are interleaved; each expected list records the text as its receiver
  // will see it, with the sender's name and a colon before it.
  for (int i = 0; i < 100; ++i) {
    host.Send("host " + std::to_string(i));
    join.Send("join " + std::to_string(i));
    fromHost.push_back("Anna:host " + std::to_string(i));
    fromJoin.push_back("Bob:join " + std::to_string(i));
  }
  // Uses >= rather than == so that extra arrivals show up in the equality checks below instead of
  // stalling the wait.
  ASSERT_TRUE(Until({&host, &join}, [&] { return host.Received.size() >= 100 && join.Received.size() >= 100; }));
  EXPECT_EQ(join.Received, fromHost);
  EXPECT_EQ(host.Received, fromJoin) << "nothing comes back to its sender";
  EXPECT_EQ(host.Abouts, (std::vector<std::string>{"Bob:Tamberlock 1.6b\nlevels 18"})) << "each copy says what it is";
  EXPECT_EQ(join.Abouts, (std::vector<std::string>{"Anna:Tamberlock 1.6c\nlevels 20"}));
  EXPECT_GT(host.Wakes + join.Wakes, 0) << "the main loop is woken when something waits";
}

// The listing already shows two of two places taken, so a third join must fail without opening
// anything and without disturbing the pair: one arrival and no departure on the host.
TEST_F(EnetSession, AThirdPlayerIsRefused) {
  Pair();
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Players, 2);
  Side third;
  EXPECT_FALSE(third.Join(settings, found[0], "Cleo"));
  EXPECT_FALSE(third.Play.Opened());
  // A message sent after the refused join shows that the pair's link still works.
  join.Send("still here");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty(); }));
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"}));
}

// When the host closes, the host role passes to the joiner; a message sent just before closing is
// delivered before the departure, and the joiner ends alone as host.
TEST_F(EnetSession, TheHostLeavesAndTheJoiningSideBecomesHost) {
  Pair();
  host.Send("last words");
  // Close comes right after Send; the checks below show the queued message still reaches the
  // joiner first.
  host.Play.Close();
  ASSERT_TRUE(Until({&join}, [&] { return join.BecameHost == 1; }));
  EXPECT_EQ(join.Received, (std::vector<std::string>{"Anna:last words"})) << "what was sent before arrives first";
  EXPECT_EQ(join.Deleted, (std::vector<std::string>{"Anna"}));
  EXPECT_TRUE(join.Play.IsHost());
  EXPECT_TRUE(join.Play.Opened());
  EXPECT_EQ(join.Play.Players().size(), 1u);
}

// The player who remains is the host, and can be found and joined on the
// game's ports as a host that created the session, whether the host left
// with a goodbye or vanished.
TEST_F(EnetSession, AfterTheHostLeavesAnotherPlayerFindsAndJoinsTheOneWhoRemains) {
  // Runs the whole scenario twice with fresh sides, so a goodbye and a silent loss are held to the
  // same outcome; SCOPED_TRACE labels any failure with the case.
  for (const bool vanishes : {false, true}) {
    SCOPED_TRACE(vanishes ? "the host vanished" : "the host left");
    Side anna, bob, cleo;
    ASSERT_TRUE(anna.Create(settings, "Duel", "Anna"));
    const auto found = Search(settings);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(bob.Join(settings, found[0], "Bob"));
    // The joiner does not hold the configured port, yet once it is host it must answer searches
    // from a port inside the game's range, as checked below.
    EXPECT_NE(bob.Service->Gauges().Port, settings.Port);
    if (vanishes) anna.Service->Vanish();
    else anna.Play.Close();
    ASSERT_TRUE(Until({&bob}, [&] { return bob.BecameHost == 1; }));

    const auto again = Search(settings);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_GE(again[0].Port, settings.Port) << "a port of the game's range";
    EXPECT_LT(again[0].Port, settings.Port + settings.PortCount);
    EXPECT_EQ(again[0].Name, "Duel");
    // The listing now names only the player who remains.
    EXPECT_EQ(again[0].PlayerNames, (std::vector<std::string>{"Bob"}));
    ASSERT_TRUE(cleo.Join(settings, again[0], "Cleo"));
    ASSERT_TRUE(Until({&bob, &cleo}, [&] { return bob.Added.size() == 1; }));
    EXPECT_EQ(bob.Added[0], "Cleo");
    ASSERT_EQ(cleo.Play.Players().size(), 2u);
    // In the newcomer's list, index 1 is the host, after the newcomer itself, as in the first
    // test.
    EXPECT_EQ(cleo.Play.Players()[1].Name, "Bob");
    cleo.Send("hello");
    bob.Send("welcome");
    ASSERT_TRUE(Until({&bob, &cleo}, [&] { return !bob.Received.empty() && !cleo.Received.empty(); }));
    EXPECT_EQ(bob.Received, (std::vector<std::string>{"Cleo:hello"}));
    EXPECT_EQ(cleo.Received, (std::vector<std::string>{"Bob:welcome"}));
  }
}

// After the joiner closes, the host stays host with only itself, and its free place can be taken
// again.
TEST_F(EnetSession, TheJoiningSideLeavesAndAnotherCanJoin) {
  Pair();
  join.Play.Close();
  ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == 1; }));
  EXPECT_EQ(host.Deleted[0], "Bob");
  EXPECT_TRUE(host.Play.IsHost());
  EXPECT_EQ(host.Play.Players().size(), 1u);

  Side next;
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(next.Join(settings, found[0], "Cleo"));
  // Added keeps every arrival over the session's life, so the second joiner is its second entry.
  ASSERT_TRUE(Until({&host, &next}, [&] { return host.Added.size() == 2; }));
  EXPECT_EQ(host.Added[1], "Cleo");
}

TEST_F(EnetSession, AVanishedPeerIsNoticedAsLeaving) {
  Pair();
  // Timing starts at the vanish, so the bound below measures only how long it takes to notice the
  // loss.
  const auto start = Clock::now();
  // Vanish drops the joiner with no goodbye, so the host can learn of it only by timeout.
  join.Service->Vanish();
  ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == 1; }));
  EXPECT_EQ(host.Deleted[0], "Bob");
  // Silent up to twice the limit before ENet counts it gone, then its place
  // is held as long again in case it comes back.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(5 * settings.TimeoutMs));
}

// A host lost without a goodbye still hands the host role on, and the joiner records the old host
// as deleted.
TEST_F(EnetSession, AVanishedHostHandsTheHostRoleOn) {
  Pair();
  host.Service->Vanish();
  ASSERT_TRUE(Until({&join}, [&] { return join.BecameHost == 1; }));
  EXPECT_EQ(join.Deleted, (std::vector<std::string>{"Anna"}));
}

// Each created session takes the next free port; the fixture's range is full after two, so a third
// Create fails.
TEST_F(EnetSession, ASecondSessionOnThisMachineTakesTheNextPort) {
  ASSERT_TRUE(host.Create(settings, "First", "Anna"));
  Side other;
  ASSERT_TRUE(other.Create(settings, "Second", "Bob"));
  EXPECT_EQ(other.Service->Gauges().Port, settings.Port + 1);
  const auto found = Search(settings);
  // One search finds both sessions, each under its own name.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0].Name, found[1].Name);
  Side third;
  EXPECT_FALSE(third.Create(settings, "Third", "Cleo")) << "no free port left in the range";
}

// With Network reach the service asks the prompt for a host on every listing: no answer cancels,
// an address searches there, and an empty answer searches by broadcast.
TEST_F(EnetSession, TheTcpIpProviderAsksWhereToSearch) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  Prompt prompt;
  EnetService searcher(settings, EnetService::Reach::Network, &prompt, nullptr);
  std::vector<FoundSession> found;
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Cancelled) << "the question cancelled";
  prompt.Answer = "127.0.0.1";
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Done);
  // found holds one entry after this listing and still one after the next, which is the only
  // session.
  EXPECT_EQ(found.size(), 1u);
  prompt.Answer = "";  // the local network: the broadcast address, pointed at this machine here
  EXPECT_EQ(searcher.ListSessions(DXPlay::GUID, found), ServiceResult::Done);
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(prompt.Asked, 3);

  // A copy of the settings with only the broadcast address broken; prompt.Answer is still empty,
  // so this listing goes to that address and fails.
  NetSettings broken = settings;
  broken.BroadcastAddress = "not an address";
  EnetService lost(broken, EnetService::Reach::Network, &prompt, nullptr);
  EXPECT_EQ(lost.ListSessions(DXPlay::GUID, found), ServiceResult::Failed);
}

// Strangers at the session's port, both raw datagrams and ENet peers without a proper greeting,
// must leave the pair, its roster and its answers to searches as they were.
TEST_F(EnetSession, WhatStrangersSendIsIgnored) {
  Pair();
  // Raw datagrams at the session's port: noise, an oversized one, broken searches.
  ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  ENetAddress to{};
  enet_address_set_host_ip(&to, "127.0.0.1");
  to.port = settings.Port;
  std::vector<std::vector<std::uint8_t>> garbage = {
      {}, {0}, {0xFF, 'T', 'L'}, {0xFF, 'T', 'L', 'K', 'Q'}, {0xFF, 'T', 'L', 'K', 'Q', 1},
      std::vector<std::uint8_t>(9000, 0xAB), std::vector<std::uint8_t>(1400, 0x00),
      {0x80, 0x01, 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x01}};
  // Adds fifty more datagrams of 1 to 300 bytes, each filled from its index so every run is the
  // same; for example, i = 9 gives 1 + 333 % 300 = 34 bytes.
  for (int i = 0; i < 50; ++i) {
    std::vector<std::uint8_t> noise(std::size_t(1 + (i * 37) % 300));
    for (std::size_t j = 0; j < noise.size(); ++j) noise[j] = std::uint8_t(i * 131 + j * 7);
    garbage.push_back(noise);
  }
  for (auto& g : garbage) {
    ENetBuffer b{g.data(), g.size()};
    // Each datagram is sent once and no reply is awaited; the socket is destroyed right after the
    // loop.
    enet_socket_send(s, &to, &b, 1);
  }
  enet_socket_destroy(s);

  // ENet peers that never become members: another game's greeting, a message
  // without a greeting, a bad greeting, a connection of another protocol.
  {
    attack::Connection other(settings.Port);
    // The connection must succeed first, so the refusal checked below comes from what was sent and
    // not from a failed connect.
    ASSERT_TRUE(other.Connected(3000));
    other.Send(HelloFrame(*GuidBytes("{00000000-0000-0000-0000-000000000001}"), "Mallory"), true);
    EXPECT_TRUE(Refused(other));
  }
  {
    attack::Connection rude(settings.Port);
    ASSERT_TRUE(rude.Connected(3000));
    rude.Send({'M', 'a', 'b', 'c', 'd', 'e'}, true);
    rude.Send({'H', 1}, true);
    EXPECT_TRUE(Refused(rude));
  }
  {
    // The extra constructor argument gives this connection another protocol; the check passes
    // whether it never connects or is refused once connected.
    attack::Connection stranger(settings.Port, 77);
    EXPECT_FALSE(stranger.Connected(3000) && !Refused(stranger));
  }

  // After all of this the pair still talks both ways, with no extra arrival or departure recorded.
  join.Send("after the noise");
  host.Send("and back");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty() && !join.Received.empty(); }));
  EXPECT_EQ(host.Received, (std::vector<std::string>{"Bob:after the noise"}));
  EXPECT_EQ(join.Received, (std::vector<std::string>{"Anna:and back"}));
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"}));
  EXPECT_TRUE(host.Deleted.empty());
  EXPECT_EQ(Search(settings).size(), 1u) << "the session still answers searches";
}

}  // namespace
}  // namespace tl::test
