// The session's players and its answers to searches, without a socket.
#include <gtest/gtest.h>

#include "media/net/lobby.h"
#include "media/net/roster.h"

namespace tl {
namespace {

// Any identity IdentityBytes long; the tests compare it with one filled with a different byte.
const std::vector<std::uint8_t> GameIdentity(IdentityBytes, 0x5A);

// The slots a message to `to` goes through.
std::vector<std::size_t> Through(Roster& r, PlayerId to) {
  std::vector<std::size_t> slots;
  // A member who is away after a drop has no slot, so its former slot Was is reported instead.
  for (const Roster::Member* m : r.To(to)) slots.push_back(m->AwaySince ? m->Was : m->Slot);
  return slots;
}

// The host takes ID 1 and admits the others with IDs counting up from 2, welcoming each with the
// players already there, in the order they were admitted.
TEST(Roster, TheHostNumbersItsPlayersAndWelcomesEachWithThoseThere) {
  Roster r;
  r.Create("Anna");
  EXPECT_EQ(r.LocalId(), 1u);
  const Welcome bob = r.Admit(3, "Bob", 11);
  EXPECT_EQ(bob.ID, 2u);
  ASSERT_EQ(bob.Players.size(), 1u);
  EXPECT_EQ(bob.Players[0].Name, "Anna");
  const Welcome cleo = r.Admit(5, "Cleo", 12);
  EXPECT_EQ(cleo.ID, 3u);
  ASSERT_EQ(cleo.Players.size(), 2u);
  EXPECT_EQ(cleo.Players[1].Name, "Bob");
  // Three players are in, yet with 2 as the second argument only the first two are named.
  EXPECT_EQ(r.ListingOf("Duel", 2).PlayerNames, (std::vector<std::string>{"Anna", "Bob"})) << "a pair, not a mesh";

  // To(0) reaches every other member, through slots 3 and 5; To(3) reaches player 3, who was
  // admitted at slot 5.
  EXPECT_EQ(Through(r, 0), (std::vector<std::size_t>{3, 5}));
  EXPECT_EQ(Through(r, 3), (std::vector<std::size_t>{5}));
  const std::vector<ServicePlayer> gone = r.Leave(3);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].Name, "Bob");
  EXPECT_EQ(r.At(3), nullptr);
  // Slot 3 is free again after Leave, yet the next ID is 4 and not 2.
  EXPECT_EQ(r.Admit(3, "Dora", 13).ID, 4u) << "an identifier is never given twice";
}

TEST(Roster, TheSideThatJoinedReachesEveryoneThroughTheHost) {
  Roster r;
  // The joining side takes its own ID from the welcome and reaches every player it found there
  // through the host's slot, 0.
  r.Join("Bob", 0, Welcome{7, {{1, "Anna"}, {9, "Cleo"}}});
  EXPECT_EQ(r.LocalId(), 7u);
  EXPECT_EQ(r.FoundAtJoining().size(), 2u);
  ASSERT_EQ(r.To(0).size(), 1u) << "one send through the host's slot";
  EXPECT_EQ(r.To(9).front(), r.At(0)) << "the first player reached through a slot carries its count";
  // Losing the host's slot removes every player reached through it: both players found at joining.
  EXPECT_EQ(r.Leave(0).size(), 2u);
  EXPECT_EQ(r.Others(), 0u);
}

// A player away after a drop is reached through no slot, keeps its place
// (and its count), and either comes back through another slot or is gone
// once its time is up.
TEST(Roster, APlayerAwayKeepsItsPlaceUntilItsTimeIsUp) {
  Roster r;
  r.Create("Anna");
  r.Admit(3, "Bob", 11);
  r.Admit(4, "Cleo", 12);
  r.At(3)->Link.Received();
  // Going away at time 1000 frees slot 3 for someone else, while the member itself is kept.
  r.GoAway(3, 1000);
  EXPECT_EQ(r.At(3), nullptr) << "its slot may hold a stranger now";
  EXPECT_TRUE(r.AnyAway());
  EXPECT_EQ(Through(r, 0), (std::vector<std::size_t>{3, 4})) << "what is sent to it is still counted";
  // With an allowance of 1000, at 1999 only 999 has passed, so nobody leaves.
  EXPECT_TRUE(r.LeaveAwaySince(1999, 1000).empty());
  // Player ID 2 comes back at slot 6 and keeps the received count it had.
  r.Return(2, 6);
  ASSERT_NE(r.At(6), nullptr);
  EXPECT_EQ(r.At(6)->Player.Name, "Bob");
  EXPECT_EQ(r.At(6)->Link.ReceivedCount(), 1u);
  EXPECT_FALSE(r.AnyAway());

  r.GoAway(4, 5000);
  // Away since 5000, at 6000 a full 1000 has passed, which is enough for the player to be gone.
  const std::vector<ServicePlayer> gone = r.LeaveAwaySince(6000, 1000);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].Name, "Cleo");
  EXPECT_EQ(r.Others(), 1u);
  EXPECT_EQ(r.ListingOf("Duel", 2).PlayerNames, (std::vector<std::string>{"Anna", "Bob"}));
}

TEST(SessionFrames, WelcomesAndAnswersReadBackAsWritten) {
  const Welcome w{7, {{1, "Anna"}, {9, std::string(80, 'x')}}};
  const auto welcome = ReadWelcome(WelcomeFrame(w).data(), WelcomeFrame(w).size());
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->ID, 7u);
  EXPECT_EQ(welcome->Players[1].Name, std::string(MaxNameBytes, 'x')) << "names are cut as they are sent";
  // A welcome with ID 0, or with no players, is refused on reading.
  for (const Welcome& bad : {Welcome{0, {{1, "Anna"}}}, Welcome{7, {}}}) {
    const auto frame = WelcomeFrame(bad);
    EXPECT_FALSE(ReadWelcome(frame.data(), frame.size()));
  }

  const Listing l{2, "Duel", {"Anna", "Bob"}};
  const auto answer = AnswerFrame(GameIdentity, l);
  // This answer fits within QueryBytes.
  EXPECT_LE(answer.size(), QueryBytes);
  const auto read = ReadAnswer(answer.data(), answer.size(), GameIdentity);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->SessionName, "Duel");
  EXPECT_EQ(read->PlayerNames, l.PlayerNames);
  EXPECT_FALSE(ReadAnswer(answer.data(), answer.size(), std::vector<std::uint8_t>(IdentityBytes, 1)));
  // Reading needs both the same identity and the full length.
  EXPECT_FALSE(ReadAnswer(answer.data(), answer.size() - 1, GameIdentity));
}

TEST(Lobby, OnlyTheHostAnswersTheGamesQueryAndAsOftenAsTheAskersRationAllows) {
  Lobby lobby({2, 1, 100, 100, 8});
  const Listing l{2, "Duel", {"Anna"}};
  const auto query = SearchQuery(GameIdentity);
  EXPECT_FALSE(lobby.AnswerTo(query.data(), query.size(), 1, 0, GameIdentity, nullptr)) << "not the host";
  const auto other = SearchQuery(std::vector<std::uint8_t>(IdentityBytes, 1));
  EXPECT_FALSE(lobby.AnswerTo(other.data(), other.size(), 1, 0, GameIdentity, &l)) << "another game";
  EXPECT_FALSE(lobby.AnswerTo(query.data(), query.size() - 1, 1, 0, GameIdentity, &l)) << "shorter than an answer";
  // Address 1 gets two answers and then none, because its ration is used up; address 2 starts with
  // a ration of its own.
  const auto answer = lobby.AnswerTo(query.data(), query.size(), 1, 0, GameIdentity, &l);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, AnswerFrame(GameIdentity, l));
  EXPECT_TRUE(lobby.AnswerTo(query.data(), query.size(), 1, 0, GameIdentity, &l));
  EXPECT_FALSE(lobby.AnswerTo(query.data(), query.size(), 1, 0, GameIdentity, &l)) << "the address's ration is used up";
  EXPECT_TRUE(lobby.AnswerTo(query.data(), query.size(), 2, 0, GameIdentity, &l)) << "another address has its own";
  // IsSearchDatagram accepts a whole query and refuses three bytes of an answer.
  EXPECT_TRUE(IsSearchDatagram(query.data(), query.size()));
  EXPECT_FALSE(IsSearchDatagram(answer->data(), 3));
}

}  // namespace
}  // namespace tl
