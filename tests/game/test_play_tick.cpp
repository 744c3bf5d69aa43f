// The play tick's local control and world update, and the level start.
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "game/paint_frame.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

// Firing costs a point and counts a shot only in the tick that starts it. Holding the button fires
// nothing new. A fresh press while the first shot still flies neither fires, costs a point nor
// counts.
TEST(PlayTick, HeldFireShootsOnceAndAPressWhileFlyingIsLostForFree) {
  World w;
  w.Tank(0, KindSmall, 100, 300, DirUp);
  w.Hold({Button(1)});
  PlayFrame(w.G);
  EXPECT_TRUE(w.S.Shots[0].Active);
  EXPECT_EQ(w.S.Local().LevelScore, -1);
  EXPECT_EQ(w.S.Local().ShotsFired, 1);
  PlayFrame(w.G);  // still held
  w.Hold({});
  PlayFrame(w.G);
  w.Hold({Button(1)});  // a new press, the shot still flying
  PlayFrame(w.G);
  EXPECT_EQ(w.S.Local().LevelScore, -1);
  EXPECT_EQ(w.S.Local().ShotsFired, 1);
  EXPECT_EQ(w.SoundsOf(WaveSkott).size(), 3u);
}

TEST(PlayTick, AShotIsMovedAndTestedInTheTickItIsFiredBeforeItIsPainted) {
  World w;
  w.Tank(0, KindSmall, 100, 300, DirUp);
  w.Hold({Button(1)});
  w.ClearRecords();
  PlayFrame(w.G);
  const TShot& s = w.S.Shots[0];
  // The Up shot starts at the tank's Y 300 and has already moved 5 when it is painted. X 115
  // centres its 10 pixels on the 40-pixel tank.
  EXPECT_EQ(s.Y, 295);
  const DrawCall painted{ShotSprite(w.S, s), 115, 295};
  EXPECT_NE(std::find(w.R.Display.Draws.begin(), w.R.Display.Draws.end(), painted), w.R.Display.Draws.end());
}

TEST(PlayTick, SteeringTakesLeftRightUpDownInThatOrder) {
  struct Case {
    std::vector<int> Held;
    int Dir;
  };
  // Left wins over everything, right wins over up and down, and up wins over down.
  for (const Case& c : {Case{{IsLeft, IsUp}, DirLeft}, Case{{IsRight, IsDown}, DirRight}, Case{{IsUp, IsDown}, DirUp},
                        Case{{IsDown}, DirDown}, Case{{IsRight, IsLeft}, DirLeft}}) {
    World w;
    TTank& t = w.Tank(0, KindSmall, 300, 300, DirUp);
    w.R.Keys.Held.reset();
    for (int s : c.Held) w.R.Keys.Held.set(std::size_t(s));
    PlayFrame(w.G);
    EXPECT_EQ(t.Dir, c.Dir);
  }
}

TEST(PlayTick, EnginePitchFollowsTheSteering) {
  World w;
  w.Tank(0, KindSmall, 300, 300, DirUp);
  w.Hold({IsLeft});
  PlayFrame(w.G);
  EXPECT_TRUE(w.S.Local().EngineRunning);
  // The engine runs at frequency 22000 while steering and 19000 at rest.
  EXPECT_EQ(w.SoundsOf(WaveLiten).front(), (SoundCall{"frequency", WaveLiten, 22000}));
  w.ClearRecords();
  w.Hold({});
  PlayFrame(w.G);
  EXPECT_FALSE(w.S.Local().EngineRunning);
  EXPECT_EQ(w.SoundsOf(WaveLiten), (std::vector<SoundCall>{{"frequency", WaveLiten, 19000}}));
}

TEST(WorldUpdate, TheDecidingSideMovesEnemiesByTheirRulesThenTheShots) {
  World w;
  TTank& e = w.Tank(2, KindSmall, 300, 100, DirDown);
  w.Shot(0, 300, 145, DirUp, 5);  // reaches y 140: only the moved enemy is there
  // No swerve; the fire draw misses; the shot meets the enemy after it moved.
  w.Queue({0, 0});
  // The enemy first covers Y 100 to 139, so a shot at 140 would only touch it. After its 2-pixel
  // move the enemy reaches 141 and the shot overlaps it, which holds only because enemies move
  // first.
  WorldUpdate(w.G);
  EXPECT_EQ(e.Y, 102);
  EXPECT_FALSE(e.Alive);
  EXPECT_FALSE(w.S.Shots[0].Active);
}

TEST(WorldUpdate, TheOtherPlayerMovesOnlyWhileItSteers) {
  for (bool host : {true, false}) {
    World w;
    w.TwoPlayer(host);
    // The other player's tank is slot 1 on the host and slot 0 on the joining side. It moves by
    // its speed of 2 only while OtherPlayerMoving is set.
    const int other = host ? 1 : 0;
    TTank& t = w.Tank(other, KindSmall, 300, 300, DirRight);
    WorldUpdate(w.G);
    EXPECT_EQ(t.X, 300);
    w.S.OtherPlayerMoving = true;
    WorldUpdate(w.G);
    EXPECT_EQ(t.X, 302);
  }
}

TEST(StartLevelPlay, TheJoiningSideWaitsToBeTold) {
  World w;
  w.TwoPlayer(false);
  w.S.QuotaLarge = 9;
  StartLevelPlay(w.G);
  // Despite a quota of 9, the joining side spawns no enemy, makes no flow call and runs only
  // Timer2.
  EXPECT_TRUE(w.Flow.Calls.empty());
  EXPECT_EQ(w.AliveEnemies(), 0);
  EXPECT_FALSE(w.G.Timer1.Enabled());
  EXPECT_TRUE(w.G.Timer2.Enabled());
  EXPECT_TRUE(w.S.Playing);
}

}  // namespace
}  // namespace tl::test
