// `mode partner` in the simulator: the game of two players here with the
// computer as player 2, dumped as `mode local` is; player 2's keys and pad
// do nothing beside it; a recorded game never asks for it.
#include <gtest/gtest.h>

#include <sstream>

#include "simulator.h"

namespace tl::sim {
namespace {

std::string Simulate(const std::string& script, ScriptLimits limits = {}) {
  std::ostringstream out;
  Simulator sim(out, "./levels/", 7, limits);
  std::istringstream in(script);
  sim.Run(in);
  return out.str();
}

// The names of the fields of the last state printed, in order.
std::string FieldNames(const std::string& output) {
  const std::string state = output.substr(output.rfind("{\"event\":\"state\""));
  std::string names;
  for (std::size_t at = state.find(",\""); at != std::string::npos; at = state.find(",\"", at + 1))
    names += state.substr(at + 1, state.find('"', at + 2) - at) + " ";
  return names;
}

constexpr const char* Level =
    "setting SimultanTanks 2\nnewgame\njoybutton 4 down\ntick\njoybutton 4 up\npoke EnemyFireOdds 1\n";

TEST(PartnerMode, TheGameOfTwoHereDumpedAsModeLocal) {
  const std::string partner = Simulate(std::string("mode partner\n") + Level + "tick 300\ndump\n");
  const std::string local = Simulate(std::string("mode local\n") + Level + "tick 300\ndump\n");
  EXPECT_EQ(FieldNames(partner), FieldNames(local));
  EXPECT_NE(partner.find("\"SameComputer\":true"), std::string::npos);
  EXPECT_NE(partner.find("\"SinglePlayer\":false"), std::string::npos);
  EXPECT_EQ(partner.find("\"event\":\"send\""), std::string::npos) << "nothing goes over any network";
  // Player 2 played by itself: it fired, and its tank left the start.
  EXPECT_EQ(partner.find("\"OtherShotsFired\":0,"), std::string::npos);
  EXPECT_EQ(partner.find("\"Kind\":1,\"X\":400,\"Y\":440"), std::string::npos);
  EXPECT_NE(local.find("\"OtherShotsFired\":0,"), std::string::npos);
}

TEST(PartnerMode, PlayerTwosKeysAndPadDoNothingBesideThePartner) {
  const std::string quiet = Simulate(std::string("mode partner\n") + Level + "tick 200\ndump\n");
  const std::string keys = Simulate(std::string("mode partner\n") + Level +
                               "hold A\nkeydown LCtrl\nkeydown LShift\njoy2 1000 0\njoybutton2 1 down\ntick 100\n"
                               "keyup LCtrl\nkeyup LShift\nrelease A\njoy2 0 0\njoybutton2 1 up\ntick 100\ndump\n");
  EXPECT_EQ(keys, quiet);
}

TEST(PartnerMode, ItPlaysTheSameGameAgainFromTheSameSeed) {
  const std::string script = std::string("mode partner\n") + Level + "tick 400\ndump\n";
  EXPECT_EQ(Simulate(script), Simulate(script));
}

TEST(PartnerMode, AnotherModeTakesPlayerTwoBackFromThePartner) {
  const std::string script = std::string("mode partner\nmode local\n") + Level + "tick 200\ndump\n";
  EXPECT_EQ(Simulate(script), Simulate(std::string("mode local\n") + Level + "tick 200\ndump\n"));
}

TEST(PartnerMode, ARecordedGameNeverAsksForThePartner) {
  ScriptLimits recorded;
  recorded.RecordedGame = true;
  try {
    Simulate("mode partner\n", recorded);
    ADD_FAILURE() << "no script error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "a recorded game plays player 2 by its lines, not by 'mode partner'");
  }
}

}  // namespace
}  // namespace tl::sim
