// A hostile peer against a session on this machine: a member that floods,
// strangers that hold connections open, forged searches. Every socket here is
// bound to and sends to 127.0.0.1.
#include <deque>
#include <functional>

#include "enet_sides.h"
#include "media/net/session_frames.h"

namespace tl::test {
namespace {

using EnetAttack = EnetSessionTest;

// What waited at most, for the host's main thread and inside ENet, while a
// flood ran.
struct Watch {
  std::size_t Bytes = 0, Events = 0, Held = 0;
  void Look(const EnetService& s) {
    const ServiceGauges g = s.Gauges();
    Bytes = std::max(Bytes, g.WaitingBytes);
    Events = std::max(Events, g.WaitingEvents);
    Held = std::max(Held, g.HeldByEnet);
  }
};

struct Flood {
  const char* What;
  std::vector<std::uint8_t> Frame;
  std::size_t Count;
};

std::vector<std::uint8_t> BigMessage() {
  std::vector<std::uint8_t> frame(60000, '7');
  frame[0] = FrameMessage;
  return frame;
}

// The host's main thread takes nothing while a member floods it with frames
// sent as the game sends its own (as when a box is up): what waits stays
// within its charge, the member is sent away, and afterwards a real player
// joins and plays.
TEST_F(EnetAttack, AFloodingMemberIsSentAwayAndWhatWaitsStaysBounded) {
  const Flood floods[] = {
      {"empty frames", {FrameMessage}, 300000},
      {"frames of no kind", {'X'}, 300000},
      {"short messages", {FrameMessage, '1', ';', '2', ';'}, 100000},
      {"large messages", BigMessage(), 60},
  };
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  std::vector<std::string> flooders;
  for (const Flood& f : floods) {
    SCOPED_TRACE(f.What);
    flooders.push_back("Mallory " + std::to_string(flooders.size() + 1));
    attack::Member mallory(settings.Port, flooders.back());
    ASSERT_TRUE(mallory.Join(3000));
    Watch most;
    for (std::size_t sent = 0; sent < f.Count && mallory.Alive();) {
      sent += mallory.Flood(f.Frame, 512, true);
      most.Look(*host.Service);
    }
    EXPECT_TRUE(Within(10, [&] {
      most.Look(*host.Service);
      return !mallory.Alive();
    })) << "sent away";
    EXPECT_EQ(mallory.EndedWith().value_or(Goodbye), std::uint32_t(Flooding));
    EXPECT_LE(most.Bytes, 2 * EnetService::WaitingLimit);
    EXPECT_LE(most.Events * sizeof(ServiceEvent), 2 * EnetService::WaitingLimit) << "every event is charged";
    ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == flooders.size(); }));
  }
  EXPECT_EQ(host.Added, flooders);
  EXPECT_EQ(host.Deleted, flooders);
  EXPECT_EQ(host.Service->Gauges().WaitingBytes, 0u);

  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(join.Join(settings, found[0], "Bob"));
  join.Send("still playing");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty(); }));
  EXPECT_EQ(host.Received, (std::vector<std::string>{"Bob:still playing"}));
}

struct Crafting {
  const char* What;
  std::function<void(attack::Member&)> Send;
};

// A copy of the game sends every frame reliably, puts no more in a datagram
// than ENet does and never runs far ahead of what the host has received.
// Frames sent otherwise are not read, or only as many as a player could have
// on the way: neither the game nor ENet keeps more of them. The member stays,
// and what it then sends as a player arrives.
TEST_F(EnetAttack, WhatNoCopyOfTheGameSendsIsNotKept) {
  using C = attack::Member::Crafted;
  const std::size_t fullDatagram = (ENET_PROTOCOL_MAXIMUM_MTU - 8) / 9;
  const Crafting craftings[] = {
      {"empty frames, unsequenced", [](attack::Member& m) { m.Flood({FrameMessage}, 2000, false); }},
      {"datagrams packed full", [&](attack::Member& m) { m.FloodCrafted(C::Unsequenced, 16, fullDatagram); }},
      {"unreliable frames behind one never sent", [](attack::Member& m) { m.FloodCrafted(C::AfterAGap, 64, 32); }},
      {"reliable frames beyond one never sent", [](attack::Member& m) { m.FloodCrafted(C::BeyondAGap, 64, 32); }},
  };
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  for (const Crafting& c : craftings) {
    SCOPED_TRACE(c.What);
    attack::Member mallory(settings.Port, "Mallory");
    ASSERT_TRUE(mallory.Join(3000));
    Watch most;
    for (int i = 0; i < 50; ++i) {
      c.Send(mallory);
      mallory.Alive();
      most.Look(*host.Service);
    }
    EXPECT_LE(most.Events, 1u) << "only the arrival waits for the game";
    EXPECT_LE(most.Held, 1100u) << "ENet keeps no more than a player could have on the way";
    mallory.Send({FrameMessage, 'l', 'a', 's', 't'}, true);
    ASSERT_TRUE(Until({&host}, [&] {
      mallory.Alive();
      return !host.Received.empty();
    }));
    EXPECT_EQ(host.Received, (std::vector<std::string>{"Mallory:last"}));
    mallory.Leave();
    ASSERT_TRUE(Until({&host}, [&] { return !host.Deleted.empty(); }));
    host.Received.clear();
    host.Deleted.clear();
  }
}

// Every arrival and departure is a box the host's player must see: while the
// host's main thread is held, a peer that floods, is sent away and comes back
// gets in only once.
TEST_F(EnetAttack, APeerThatComesBackCannotPileUpArrivals) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  int welcomed = 0;
  for (int i = 0; i < 5; ++i) {
    attack::Member mallory(settings.Port, "Mallory");
    if (!mallory.Join(2000)) continue;
    ++welcomed;
    mallory.Flood({FrameMessage}, 20000, true);
    EXPECT_TRUE(Refused(mallory));
  }
  EXPECT_EQ(welcomed, 1);
  ASSERT_TRUE(Until({&host}, [&] { return host.Deleted.size() == 1; }));
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Mallory"}));
  attack::Member again(settings.Port, "Mallory");
  EXPECT_TRUE(again.Join(2000)) << "once the game has heard of it all";
}

// A player's messages that pile up while the host's main thread is held are
// no flood: all of them arrive, in order, once it takes them again.
TEST_F(EnetAttack, APlayersBurstWhileTheHostIsHeldIsNoFlood) {
  Pair();
  std::vector<std::string> sent;
  for (int i = 0; i < 3000; ++i) {
    sent.push_back("Bob:burst " + std::to_string(i));
    join.Send("burst " + std::to_string(i));
  }
  ASSERT_TRUE(Within(10, [&] { return host.Service->Gauges().WaitingEvents >= sent.size(); }))
      << "the host's side has them all";
  ASSERT_TRUE(Until({&host}, [&] { return host.Received.size() == sent.size(); }));
  EXPECT_EQ(host.Received, sent);
  EXPECT_TRUE(host.Deleted.empty());
}

// Connections that never complete, and ones that never greet, are forgotten
// once the greeting is overdue.
TEST_F(EnetAttack, StrangersAreDroppedWhenTheirGreetingIsOverdue) {
  settings.GreetingMs = 500;
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  attack::HalfOpen first(settings.Port), second(settings.Port);
  attack::Connection silent(settings.Port);
  ASSERT_TRUE(silent.Connected(3000));
  EXPECT_TRUE(Within(3, [&] { return host.Service->Gauges().Strangers == 3; }));
  EXPECT_TRUE(Within(10, [&] { return host.Service->Gauges().Strangers == 0; }, [&] { silent.Alive(); }));
  EXPECT_TRUE(Refused(silent));
  EXPECT_EQ(silent.EndedWith().value_or(Goodbye), std::uint32_t(NoGreeting));
}

// A real player tries as a player would, again after a failure, for up to
// ten seconds.
bool JoinsWithin10Seconds(Side& side, const NetSettings& settings) {
  return Within(10, [&] {
    const auto found = Search(settings);
    return !found.empty() && side.Join(settings, found[0], "Bob");
  });
}

TEST_F(EnetAttack, APlayerIsWelcomedWhileStrangersHoldConnections) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  std::vector<std::unique_ptr<attack::HalfOpen>> halfOpen;
  std::vector<std::unique_ptr<attack::Connection>> silent;
  for (int i = 0; i < 4; ++i) halfOpen.push_back(std::make_unique<attack::HalfOpen>(settings.Port));
  for (int i = 0; i < 4; ++i) {
    silent.push_back(std::make_unique<attack::Connection>(settings.Port));
    silent.back()->Connected(1000);
  }
  ASSERT_TRUE(JoinsWithin10Seconds(join, settings));
  join.Send("in at last");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty(); }));
  EXPECT_EQ(host.Added, (std::vector<std::string>{"Bob"}));
}

TEST_F(EnetAttack, APlayerIsWelcomedUnderATrickleOfStrangers) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    std::deque<attack::HalfOpen> halfOpen;
    std::deque<attack::Connection> silent;
    while (!stop) {
      halfOpen.emplace_back(settings.Port);
      silent.emplace_back(settings.Port);
      if (halfOpen.size() > 16) halfOpen.pop_front();
      if (silent.size() > 16) silent.pop_front();
      for (int i = 0; i < 4; ++i) {
        for (attack::Connection& c : silent) c.Alive();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
  });
  const bool joined = JoinsWithin10Seconds(join, settings);
  stop = true;
  trickle.join();
  ASSERT_TRUE(joined);
  join.Send("in at last");
  ASSERT_TRUE(Until({&host, &join}, [&] { return !host.Received.empty(); }));
}

struct Query {
  const char* What;
  std::vector<std::uint8_t> Bytes;
  bool Answered;
};

std::vector<std::uint8_t> Resized(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST_F(EnetAttack, OnlyTheGamesOwnQueryIsAnswered) {
  const Query queries[] = {
      {"the game's own", attack::QueryWithIdentity(), true},
      {"another game's", attack::QueryOfAnotherGame(), false},
      {"one that names no game", attack::QueryWithoutIdentity(), false},
      {"the earlier version's, not padded", attack::UnpaddedQuery(), false},
      {"the game's own, a byte short", Resized(attack::QueryWithIdentity(), QueryBytes - 1), false},
      {"the game's own, a byte long", Resized(attack::QueryWithIdentity(), QueryBytes + 1), false},
  };
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  for (const Query& q : queries) {
    attack::Searcher searcher(settings.Port);
    searcher.Send(q.Bytes);
    EXPECT_EQ(searcher.Answers(300) > 0, q.Answered) << q.What;
  }
}

TEST_F(EnetAttack, NoAnswerIsLongerThanItsQuery) {
  const std::string longest(MaxNameBytes, 'W');
  ASSERT_TRUE(host.Create(settings, longest, longest));
  const auto found = Search(settings);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(join.Join(settings, found[0], longest + "and more"));
  attack::Searcher searcher(settings.Port);
  searcher.Send(attack::QueryWithIdentity());
  ASSERT_EQ(searcher.Answers(500), 1);
  EXPECT_LE(searcher.LargestAnswer(), QueryBytes);
}

TEST_F(EnetAttack, AnswersToOneAddressAreRationed) {
  ASSERT_TRUE(host.Create(settings, "Duel", "Anna"));
  attack::Searcher searcher(settings.Port);
  for (int i = 0; i < 100; ++i) searcher.Send(attack::QueryWithIdentity());
  const int answered = searcher.Answers(1000);
  EXPECT_GE(answered, 1);
  EXPECT_LE(answered, 10) << "a few at once, then a few a second";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(Search(settings).size(), 1u) << "after a pause the address is answered again";
}

}  // namespace
}  // namespace tl::test
