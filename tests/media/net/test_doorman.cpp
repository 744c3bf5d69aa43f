// The doorman alone: what it decides about the slots it is shown, on a clock
// of the test's own.
#include "media/net/doorman.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

// The identity Hello and Resume frames carry; frames built from a different identity are refused
// below.
const std::vector<std::uint8_t> Identity(IdentityBytes, 0x5A);

// A connected caller that has not yet greeted; connectId and port tell one connection attempt from
// another at the same address.
Caller Stranger(std::uint32_t address, std::uint32_t connectId = 1, std::uint16_t port = 9000) {
  Caller c;
  c.Present = c.Stranger = c.Connected = true;
  c.Address = address;
  c.Port = port;
  c.ConnectId = connectId;
  return c;
}

// Same as Stranger, but already greeted, so no greeting deadline or stranger rules apply.
Caller Player(std::uint32_t address) {
  Caller c = Stranger(address);
  c.Stranger = false;
  return c;
}

// Greeting deadline 1000 ms, two slots per address, flood at more than 10 frames per 1000 ms.
DoorRules Rules() {
  DoorRules r;
  r.GreetingMs = 1000;
  r.AddressSlots = 2;
  r.FloodFrames = 10;
  r.FloodWindowMs = 1000;
  return r;
}

TEST(Doorman, AStrangerWhoDoesNotGreetInTimeMustGo) {
  Doorman door(3, Rules());
  // Near the end of the millisecond clock, so that it wraps on the way.
  const std::uint32_t t = 0xFFFFFE00u;
  std::vector<Caller> slots{Stranger(7), Player(8), Caller{}};
  slots[2].Present = slots[2].Asking = true;  // this side's own connection out
  // Nothing is noted first, so Overdue itself starts each stranger's clock at the first time it
  // sees the slot.
  EXPECT_TRUE(door.Overdue(slots, t).empty());
  EXPECT_TRUE(door.Overdue(slots, t + 999).empty());
  // Exactly GreetingMs after first sight the stranger is overdue; 999 ms is not.
  EXPECT_EQ(door.Overdue(slots, t + 1000), (std::vector<std::size_t>{0}));
  // Slot 0 is not reported again for the same connection.
  EXPECT_TRUE(door.Overdue(slots, t + 5000).empty()) << "the player and this side's own connection never";

  // A new connection in the slot has a clock of its own.
  slots[0] = Stranger(7, 2);
  EXPECT_TRUE(door.Overdue(slots, t + 5000).empty());
  EXPECT_EQ(door.Overdue(slots, t + 6000), (std::vector<std::size_t>{0}));
}

struct Crowd {
  const char* What;
  std::vector<std::pair<Caller, std::uint32_t>> Slots;  // each with the time it was first seen
  std::uint32_t Address;
  // The slot index MakeRoomFor should free, or nullopt when the newcomer fits or nobody is sent
  // away.
  std::optional<std::size_t> Goes;
};

// MakeRoomFor is called with address, port 4000, connectId 77 and time 100. In the second case the
// oldest stranger is slot 1, first seen at 10 against 50. In the fourth, address 5 already holds
// two slots, its share, so its older one (seen at 5) goes. In the fifth, the Asking slot does not
// count against address 9. In the sixth, slot 0 matches address, port and connectId, so it is a
// repeat.
TEST(Doorman, ANewcomerMakesRoomWhereItIsCrowded) {
  Caller free;
  Caller ours = Stranger(9);
  ours.Stranger = false;
  ours.Asking = true;
  const Crowd crowds[] = {
      {"a free slot", {{Stranger(1), 0}, {free, 0}, {Player(2), 0}}, 3, std::nullopt},
      {"every slot taken: the oldest stranger", {{Stranger(1), 50}, {Stranger(4), 10}, {Player(2), 0}}, 3, 1},
      {"no stranger to make room", {{Player(1), 0}, {Player(4), 0}, {Player(2), 0}}, 3, std::nullopt},
      {"the address holds its share: its oldest, though slots are free",
       {{Stranger(5, 1, 1), 10}, {Stranger(6), 0}, {Stranger(5, 2, 2), 5}, {free, 0}}, 5, 2},
      {"this side's own connection out is not the address's",
       {{Stranger(9, 3, 3), 0}, {ours, 0}, {free, 0}}, 9, std::nullopt},
      {"the same request again is no newcomer", {{Stranger(3, 77, 4000), 0}, {Stranger(4), 0}}, 3, std::nullopt},
  };
  for (const Crowd& c : crowds) {
    Doorman door(c.Slots.size(), Rules());
    std::vector<Caller> callers;
    for (std::size_t i = 0; i < c.Slots.size(); ++i) {
      callers.push_back(c.Slots[i].first);
      // Note records each slot's caller with its first-seen time, which MakeRoomFor compares to
      // pick the oldest.
      door.Note(i, c.Slots[i].first, c.Slots[i].second);
    }
    EXPECT_EQ(door.MakeRoomFor(callers, c.Address, 4000, 77, 100), c.Goes) << c.What;
  }
}

std::vector<std::uint8_t> Hello(std::uint8_t version, const std::vector<std::uint8_t>& guid, const std::string& name) {
  std::vector<std::uint8_t> frame = HelloFrame(guid, name);
  // Byte 1 of the frame carries the version, so overwriting it makes a greeting from another
  // version.
  frame[1] = version;
  return frame;
}

struct Greeted {
  const char* What;
  std::vector<std::uint8_t> Frame;
  Door At;
  Entry::Kind Is;
  Refusal Why;
};

TEST(Doorman, EachConnectionGreetsOnce) {
  // A host that knows Identity with Players at 1 and no roster waiting; full, busy and notHost
  // each change one field.
  const Door open{true, &Identity, 1, 2, false};
  Door full = open, busy = open, notHost = open;
  full.Players = 2;
  busy.RosterWaiting = true;
  notHost.IsHost = false;
  const std::vector<std::uint8_t> hello = HelloFrame(Identity, "Bob");
  const Greeted greetings[] = {
      {"a player's", hello, open, Entry::Kind::Welcome, Goodbye},
      {"on a side that is not the host", hello, notHost, Entry::Kind::Refuse, NoGreeting},
      {"another version of the game", Hello(ProtocolVersion + 1, Identity, "Bob"), open, Entry::Kind::Refuse, OtherGame},
      {"another game", HelloFrame(std::vector<std::uint8_t>(IdentityBytes, 1), "Bob"), open, Entry::Kind::Refuse,
       NoGreeting},
      {"no greeting", {FrameMessage, 1, 2, 3}, open, Entry::Kind::Refuse, NoGreeting},
      {"a greeting cut short", std::vector<std::uint8_t>(hello.begin(), hello.end() - 1), open, Entry::Kind::Refuse,
       NoGreeting},
      {"into a full session", hello, full, Entry::Kind::Refuse, SessionFull},
      {"while the game has not heard of the last arrival", hello, busy, Entry::Kind::Refuse, SessionFull},
      {"a player coming back, into a full session", ResumeFrame(Identity, Resume{2, 77, 5}), full, Entry::Kind::Back,
       Goodbye},
      {"a player coming back to another game", ResumeFrame(std::vector<std::uint8_t>(IdentityBytes, 1), Resume{2, 77, 5}),
       open, Entry::Kind::Refuse, NoGreeting},
      {"a player coming back, to a side that is not the host", ResumeFrame(Identity, Resume{2, 77, 5}), notHost,
       Entry::Kind::Refuse, NoGreeting},
  };
  for (const Greeted& g : greetings) {
    Doorman door(1, Rules());
    door.Note(0, Stranger(1), 0);
    const Entry e = door.Greet(0, g.Frame.data(), g.Frame.size(), g.At);
    EXPECT_EQ(e.Is, g.Is) << g.What;
    // Why is compared only for refusals; every other kind leaves it at Goodbye, and likewise Name
    // only on Welcome and Back.Token only on Back.
    EXPECT_EQ(e.Why, e.Is == Entry::Kind::Refuse ? g.Why : Goodbye) << g.What;
    EXPECT_EQ(e.Name, e.Is == Entry::Kind::Welcome ? "Bob" : "") << g.What;
    EXPECT_EQ(e.Back.Token, e.Is == Entry::Kind::Back ? 77u : 0u) << g.What;
    // After any first greeting, welcomed or refused, the slot's next greeting is ignored.
    EXPECT_EQ(door.Greet(0, hello.data(), hello.size(), open).Is, Entry::Kind::Ignore) << "a second greeting";
  }
}

TEST(Doorman, MoreFramesInASecondThanAPlayerSendsAreAFlood) {
  Doorman door(1, Rules());
  const std::uint32_t t = 0xFFFFFF00u;
  door.Note(0, Player(1), t);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(door.TooManyFrames(0, t + std::uint32_t(i)));
  // The window opened at Note time t; ten frames fit, and an eleventh before t + 1000 is a flood.
  EXPECT_TRUE(door.TooManyFrames(0, t + 999));
  EXPECT_FALSE(door.TooManyFrames(0, t + 1000)) << "a new second";
}

struct Pace {
  const char* What;
  std::size_t FirstBytes;     // sent at once at the start (a level file)
  std::size_t BytesPerTick;   // then this much charged every 31 ms
  bool Taken;                 // whether the main thread takes what waits
  std::uint32_t Seconds;      // for this long
  std::optional<std::uint32_t> FloodAfter;  // the second it counts as a flood, if it does
};

// Messages charged at some 230 bytes each as they wait; a game sends about
// two each 31 ms tick, and a busy one a few more.
TEST(Doorman, APeerAtAGamesPaceIsNoFloodHoweverLongTheMainThreadTakesNothing) {
  const DoorRules rules;
  // `flood` charges per 31 ms tick twice what GameBytesPerSecond allows.
  const std::size_t game = 2 * 230, busy = 8 * 230, flood = 2 * rules.GameBytesPerSecond * 31 / 1000;
  const Pace paces[] = {
      {"a game, nothing taken for five minutes (a box up)", 0, game, false, 300, std::nullopt},
      {"a busy game, taken as it comes, for an hour", 0, busy, true, 3600, std::nullopt},
      {"a level file, then a busy game, nothing taken for a minute", 60 * 1024, busy, false, 60, std::nullopt},
      {"twice what any game sends, taken as it comes", 0, flood, true, 60, 16},
      {"a game, nothing taken for twenty minutes", 0, game, false, 1200, 565},
  };
  for (const Pace& p : paces) {
    Doorman door(1, rules);
    const std::uint32_t start = 0xFFFF0000u;
    door.Note(0, Player(1), start);
    std::size_t waiting = 0;
    std::optional<std::uint32_t> flooded;
    bool first = true;
    // One 31 ms tick per step, stopping at the first flood or after Seconds.
    for (std::uint32_t ms = 0; ms < p.Seconds * 1000 && !flooded; ms += 31) {
      const std::size_t charge = first ? p.FirstBytes + p.BytesPerTick : p.BytesPerTick;
      first = false;
      // TooMuchWaiting sees the bytes already waiting and this tick's charge; the first tick adds
      // FirstBytes.
      if (door.TooMuchWaiting(0, waiting, charge, start + ms)) flooded = ms / 1000;
      // When Taken the main thread empties the queue each tick; otherwise every charge stays
      // waiting.
      waiting = p.Taken ? 0 : waiting + charge;
    }
    if (p.FloodAfter) {
      ASSERT_TRUE(flooded) << p.What;
      // The flood second comes from truncating ms / 1000, so one second either way is accepted.
      EXPECT_NEAR(double(*flooded), double(*p.FloodAfter), 1.0) << p.What;
    } else {
      EXPECT_FALSE(flooded) << p.What << ", after " << flooded.value_or(0) << " s";
    }
  }
}

}  // namespace
}  // namespace tl
