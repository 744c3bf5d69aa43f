// The play tick with the whole rules behind it: what the other side is told of the local player's steering.
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

TEST(PlayTick, TwoPlayerEngineMessages) {
  FullWorld w;
  w.TwoPlayer(false);
  w.Tank(1, KindSmall, 400, 440, DirUp);
  w.Hold({});
  PlayFrame(w.G);
  PlayFrame(w.G);
  // Standing still: messages 17 and 0 in every tick.
  const std::vector<SentMessage> idle = {{MsgEngineOff, "1;"}, {MsgTankMove, "1;400;440;2;"}};
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{idle[0], idle[1], idle[0], idle[1]}));
  w.ClearRecords();
  w.Hold({IsUp});
  PlayFrame(w.G);
  PlayFrame(w.G);
  // Message 16 only when the engine starts.
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgEngineOn, "1;"}}));
}

TEST(PlayTick, NoLocalControlWhileOutOrWithoutATank) {
  for (bool out : {true, false}) {
    FullWorld w;
    w.TwoPlayer(true);
    TTank& t = w.Tank(0, KindSmall, 300, 300, DirUp);
    w.S.Local().Out = out;
    t.Alive = out;  // out with a tank, or in without one
    w.Hold({Button(1), IsLeft});
    PlayFrame(w.G);
    EXPECT_FALSE(w.S.Shots[0].Active);
    EXPECT_EQ(t.X, 300);
    EXPECT_TRUE(w.R.Net.Sent.empty());
  }
}

TEST(WorldUpdate, TheJoiningSideOnlyRemoteStepsAndFlies) {
  FullWorld w;
  w.TwoPlayer(false);
  w.Block(BlockStone, 300, 60);
  TTank& blocked = w.Tank(2, KindSmall, 300, 100, DirUp);
  TTank& free = w.Tank(3, KindFast, 500, 100, DirLeft);
  w.Shot(4, 120, 100, DirDown, 5);
  w.Tank(0, KindSmall, 100, 100, DirUp);
  const std::uint64_t draws = w.Rnd.Draws();
  WorldUpdate(w.G);
  // Enemies never turn here by themselves: the blocked one waits for a message.
  EXPECT_EQ(blocked.Dir, DirUp);
  EXPECT_EQ(blocked.Y, 100);
  EXPECT_EQ(free.X, 497);
  EXPECT_EQ(w.S.Shots[4].Y, 105);
  EXPECT_TRUE(w.S.Tanks[0].Alive);
  EXPECT_EQ(w.Rnd.Draws(), draws);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(StartLevelPlay, TheDecidingSidePlacesThePlayersAndTheFirstEnemies) {
  FullWorld w;
  w.TwoPlayer(true);
  w.S.LevelIntro = true;
  w.S.LevelTime = 12;
  w.S.SimultanTanks = 3;
  w.S.QuotaLarge = 9;
  StartLevelPlay(w.G);
  EXPECT_EQ(w.Flow.Calls, (std::vector<std::string>{"PlacePlayerTank 0", "PlacePlayerTank 1"}));
  EXPECT_EQ(w.S.LevelTime, 0);
  EXPECT_TRUE(w.S.Playing);
  EXPECT_FALSE(w.S.LevelIntro);
  EXPECT_EQ(w.S.Tanks[0].X, 200);
  EXPECT_EQ(w.S.Tanks[1].X, 400);
  EXPECT_EQ(w.AliveEnemies(), 3);
  EXPECT_TRUE(w.G.Timer1.Enabled());
  EXPECT_TRUE(w.G.Timer2.Enabled());
}

}  // namespace
}  // namespace tl::test
