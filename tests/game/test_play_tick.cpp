// The play tick's local control and world update, and the level start.
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "play/protocol.h"
#include "game/paint_frame.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

void Hold(World& w, std::initializer_list<int> states) {
  w.R.Keys.Held.reset();
  for (int s : states) w.R.Keys.Held.set(std::size_t(s));
}

TEST(PlayTick, HeldFireShootsOnceAndAPressWhileFlyingIsLostForFree) {
  World w;
  w.Tank(0, KindSmall, 100, 300, DirUp);
  Hold(w, {Button(1)});
  PlayTick(w.G);
  EXPECT_TRUE(w.S.Shots[0].Active);
  EXPECT_EQ(w.S.LevelScore, -1);
  EXPECT_EQ(w.S.ShotsFired, 1);
  PlayTick(w.G);  // still held
  Hold(w, {});
  PlayTick(w.G);
  Hold(w, {Button(1)});  // a new press, the shot still flying
  PlayTick(w.G);
  EXPECT_EQ(w.S.LevelScore, -1);
  EXPECT_EQ(w.S.ShotsFired, 1);
  EXPECT_EQ(w.SoundsOf(WaveSkott).size(), 3u);
}

TEST(PlayTick, AShotIsMovedAndTestedInTheTickItIsFiredBeforeItIsPainted) {
  World w;
  w.Tank(0, KindSmall, 100, 300, DirUp);
  Hold(w, {Button(1)});
  w.ClearRecords();
  PlayTick(w.G);
  const TShot& s = w.S.Shots[0];
  EXPECT_EQ(s.Y, 295);
  const DrawCall painted{ShotSprite(w.S, s), 115, 295};
  EXPECT_NE(std::find(w.R.Display.Draws.begin(), w.R.Display.Draws.end(), painted), w.R.Display.Draws.end());
}

TEST(PlayTick, SteeringTakesLeftRightUpDownInThatOrder) {
  struct Case {
    std::vector<int> Held;
    int Dir;
  };
  for (const Case& c : {Case{{IsLeft, IsUp}, DirLeft}, Case{{IsRight, IsDown}, DirRight}, Case{{IsUp, IsDown}, DirUp},
                        Case{{IsDown}, DirDown}, Case{{IsRight, IsLeft}, DirLeft}}) {
    World w;
    TTank& t = w.Tank(0, KindSmall, 300, 300, DirUp);
    w.R.Keys.Held.reset();
    for (int s : c.Held) w.R.Keys.Held.set(std::size_t(s));
    PlayTick(w.G);
    EXPECT_EQ(t.Dir, c.Dir);
  }
}

TEST(PlayTick, EnginePitchFollowsTheSteering) {
  World w;
  w.Tank(0, KindSmall, 300, 300, DirUp);
  Hold(w, {IsLeft});
  PlayTick(w.G);
  EXPECT_TRUE(w.S.EngineRunning);
  EXPECT_EQ(w.SoundsOf(WaveLiten).front(), (SoundCall{"frequency", WaveLiten, 22000}));
  w.ClearRecords();
  Hold(w, {});
  PlayTick(w.G);
  EXPECT_FALSE(w.S.EngineRunning);
  EXPECT_EQ(w.SoundsOf(WaveLiten), (std::vector<SoundCall>{{"frequency", WaveLiten, 19000}}));
}

TEST(PlayTick, TwoPlayerEngineMessages) {
  World w;
  w.TwoPlayer(false);
  w.Tank(1, KindSmall, 400, 440, DirUp);
  Hold(w, {});
  PlayTick(w.G);
  PlayTick(w.G);
  // Standing still: messages 17 and 0 in every tick.
  const std::vector<SentMessage> idle = {{MsgEngineOff, "1;"}, {MsgTankMove, "1;400;440;2;"}};
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{idle[0], idle[1], idle[0], idle[1]}));
  w.ClearRecords();
  Hold(w, {IsUp});
  PlayTick(w.G);
  PlayTick(w.G);
  // Message 16 only when the engine starts.
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgEngineOn, "1;"}}));
}

TEST(PlayTick, NoLocalControlWhileOutOrWithoutATank) {
  for (bool out : {true, false}) {
    World w;
    w.TwoPlayer(true);
    TTank& t = w.Tank(0, KindSmall, 300, 300, DirUp);
    w.S.LocalPlayerOut = out;
    t.Alive = out;  // out with a tank, or in without one
    Hold(w, {Button(1), IsLeft});
    PlayTick(w.G);
    EXPECT_FALSE(w.S.Shots[0].Active);
    EXPECT_EQ(t.X, 300);
    EXPECT_TRUE(w.R.Net.Sent.empty());
  }
}

TEST(WorldUpdate, TheDecidingSideMovesEnemiesByTheirRulesThenTheShots) {
  World w;
  TTank& e = w.Tank(2, KindSmall, 300, 100, DirDown);
  w.Shot(0, 300, 145, DirUp, 5);  // reaches y 140: only the moved enemy is there
  // No swerve; the fire draw misses; the shot meets the enemy after it moved.
  w.Queue({0, 0});
  WorldUpdate(w.G);
  EXPECT_EQ(e.Y, 102);
  EXPECT_FALSE(e.Alive);
  EXPECT_FALSE(w.S.Shots[0].Active);
}

TEST(WorldUpdate, TheJoiningSideOnlyRemoteStepsAndFlies) {
  World w;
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

TEST(WorldUpdate, TheOtherPlayerMovesOnlyWhileItSteers) {
  for (bool host : {true, false}) {
    World w;
    w.TwoPlayer(host);
    const int other = host ? 1 : 0;
    TTank& t = w.Tank(other, KindSmall, 300, 300, DirRight);
    WorldUpdate(w.G);
    EXPECT_EQ(t.X, 300);
    w.S.OtherPlayerMoving = true;
    WorldUpdate(w.G);
    EXPECT_EQ(t.X, 302);
  }
}

TEST(StartLevelPlay, TheDecidingSidePlacesThePlayersAndTheFirstEnemies) {
  World w;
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

TEST(StartLevelPlay, TheJoiningSideWaitsToBeTold) {
  World w;
  w.TwoPlayer(false);
  w.S.QuotaLarge = 9;
  StartLevelPlay(w.G);
  EXPECT_TRUE(w.Flow.Calls.empty());
  EXPECT_EQ(w.AliveEnemies(), 0);
  EXPECT_FALSE(w.G.Timer1.Enabled());
  EXPECT_TRUE(w.G.Timer2.Enabled());
  EXPECT_TRUE(w.S.Playing);
}

}  // namespace
}  // namespace tl::test
