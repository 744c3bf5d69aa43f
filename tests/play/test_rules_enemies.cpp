// Enemies with the whole rules behind them: what the other side is told.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/frame_loop.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

struct TurnCase {
  const char* Name;
  int Facing;
  std::vector<std::int32_t> Draws;  // after the step's own "no random turn" draw
  int After;
};

class BlockedTurns : public testing::TestWithParam<TurnCase> {};

// An enemy that cannot move picks its next direction, preferring down.
TEST_P(BlockedTurns, PreferDownwards) {
  const TurnCase& c = GetParam();
  FullWorld w;
  w.TwoPlayer(true);
  TTank& t = w.Tank(5, KindSmall, 300, 200, c.Facing);
  t.ShotInFlight = true;
  // Boxed in by four touching stones.
  w.Block(BlockStone, 260, 200);
  w.Block(BlockStone, 340, 200);
  w.Block(BlockStone, 300, 160);
  w.Block(BlockStone, 300, 240);
  w.Queue({0});
  for (std::int32_t d : c.Draws) w.Rnd.Queue(d);
  EnemyStep(w.G, 5);
  EXPECT_EQ(t.Dir, c.After);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
  ASSERT_FALSE(w.R.Net.Sent.empty());
  EXPECT_EQ(w.R.Net.Sent.back(), (SentMessage{MsgTankMove, Fields({5, t.X, t.Y, c.After})}));
}

INSTANTIATE_TEST_SUITE_P(Enemies, BlockedTurns,
                         testing::Values(TurnCase{"LeftTurnsDownOnSix", DirLeft, {6}, DirDown},
                                         TurnCase{"RightTurnsDownOnNine", DirRight, {9}, DirDown},
                                         TurnCase{"UpOnFiveTakesAnyDirection", DirUp, {5, 1}, DirRight},
                                         TurnCase{"LeftOnZeroMayKeepItsWay", DirLeft, {0, 0}, DirLeft},
                                         TurnCase{"DownTakesAnyDirection", DirDown, {2}, DirUp},
                                         TurnCase{"DownMayStayDown", DirDown, {3}, DirDown}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.Name); });

TEST(SpawnEnemy, OnlyTheHostOfATwoPlayerGameTellsTheEntry) {
  FullWorld one;
  one.S.QuotaBauta = 1;
  SpawnEnemy(one.G, 2);
  EXPECT_TRUE(one.R.Net.Sent.empty());
  FullWorld host;
  host.TwoPlayer(true);
  host.S.QuotaBauta = 1;
  host.Queue({2, 4});
  SpawnEnemy(host.G, 2);
  // The other side brings it in facing down; this one faces as its slot did.
  EXPECT_EQ(host.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "2;600;0;3;4;1;1;"}, {MsgTankMove, "2;600;0;0;"}}));
  FullWorld down;
  down.TwoPlayer(true);
  down.S.QuotaBauta = 1;
  down.S.Tanks[2].Dir = DirDown;
  down.Queue({2, 4});
  SpawnEnemy(down.G, 2);
  EXPECT_EQ(down.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "2;600;0;3;4;1;1;"}}));
}

TEST(EnemyStep, AMovingEnemyKeepsItsWayAndSendsNothing) {
  FullWorld w;
  w.TwoPlayer(true);
  TTank& t = w.Tank(5, KindFast, 300, 200, DirRight);
  t.ShotInFlight = true;
  w.Queue({0});
  EnemyStep(w.G, 5);
  EXPECT_EQ(t.X, 303);
  EXPECT_EQ(t.Dir, DirRight);
  EXPECT_TRUE(w.R.Net.Sent.empty());
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

}  // namespace
}  // namespace tl::test
