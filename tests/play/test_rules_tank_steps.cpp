// Tank steps with the whole rules behind them: what the other side is told of turns.
#include <gtest/gtest.h>

#include "game/tanks.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

TEST(TankStep, TurningChangesFacingAndTellsTheOtherSideAfterTheMove) {
  FullWorld w;
  w.TwoPlayer(true);
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirUp);
  EXPECT_TRUE(StepTank(w.G, 0, DirRight));
  EXPECT_EQ(t.Dir, DirRight);
  EXPECT_EQ(t.X, 102);
  ASSERT_EQ(w.R.Net.Sent.size(), 1u);
  EXPECT_EQ(w.R.Net.Sent[0], (SentMessage{MsgTankMove, "0;102;100;1;"}));
  // The same direction again: no message.
  StepTank(w.G, 0, DirRight);
  EXPECT_EQ(w.R.Net.Sent.size(), 1u);
}

TEST(TankStep, AnEdgeStopEndsTheStepWithoutTurnMessage) {
  FullWorld w;
  w.TwoPlayer(true);
  TTank& t = w.Tank(0, KindSmall, 1, 100, DirUp);
  EXPECT_FALSE(StepTank(w.G, 0, DirLeft));
  EXPECT_EQ(t.Dir, DirLeft);
  EXPECT_EQ(t.X, 0);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(TankStep, OnePlayerTurnsSendNothing) {
  FullWorld w;
  w.Tank(0, KindSmall, 100, 100, DirUp);
  StepTank(w.G, 0, DirLeft);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(TankStep, EnemyMayTurnAtRandomWithoutCountingAsATurn) {
  FullWorld w;
  w.TwoPlayer(true);
  TTank& t = w.Tank(2, KindSmall, 300, 200, DirLeft);
  t.ShotInFlight = true;
  w.Queue({8, DirDown});
  EXPECT_TRUE(StepTank(w.G, 2, DirLeft));
  EXPECT_EQ(t.Dir, DirDown);
  EXPECT_EQ(t.Y, 202);
  // Sent at once, with the position before the step; no second message for a turn.
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankMove, "2;300;200;3;"}}));
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

TEST(RemoteStep, NeverTakesPowerUpsNorSetsOffMines) {
  FullWorld w;
  w.TwoPlayer(false);
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirRight);
  w.PowerUp(0, PuSpeed, 110, 100);
  w.Mine(1, 141, 110);
  EXPECT_TRUE(RemoteStepTank(w.G, 0));
  EXPECT_TRUE(w.S.PowerUps[0].Present);
  EXPECT_TRUE(w.S.Mines[1].Active);
  EXPECT_TRUE(t.Alive);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(TankStep, GroundTankOnAMineIsDestroyedWhereItStands) {
  FullWorld w;
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirRight);
  t.Armour = 9;
  t.MinesLaid = 2;
  TMine& mine = w.Mine(2, 141, 110);
  EXPECT_TRUE(StepTank(w.G, 0, DirRight));
  EXPECT_FALSE(mine.Active);
  EXPECT_EQ(w.Flow.Count("LoseLocalTank"), 1);
  EXPECT_EQ(w.S.Local().Lives, 2);
  // The tank was put back at its start line by the lost life, a fresh tank.
  EXPECT_EQ(t.X, 200);
  EXPECT_EQ(t.Armour, 1);
  EXPECT_EQ(t.MinesLaid, 0);
}

}  // namespace
}  // namespace tl::test
