// Mines with the whole rules behind them: what the level layer makes of a
// blast, and what the other side is told of it.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/shots.h"
#include "game/tanks.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

TEST(MineGoesOff, AnEnemyOnAMineScoresAlwaysAndIsToldAsAShotsVictim) {
  FullWorld w;
  w.TwoPlayer(true);
  w.S.EnemiesEntered = true;
  w.S.QuotaLarge = 1;
  w.Tank(0, KindSmall, 200, 440, DirUp).MinesLaid = 2;
  TTank& e = w.Tank(2, KindBauta, 300, 200, DirDown);
  e.ShotInFlight = true;
  w.Tank(4, KindSmall, 500, 200, DirUp);
  w.Mine(2, 310, 240);  // a Bauta sweeps one pixel ahead
  // No random turn; entry point 2; large; no power-up. Nothing more: the step counts as made.
  w.Queue({0, 2, 1, 0});
  EnemyStep(w.G, 2);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
  EXPECT_FALSE(w.S.Mines[2].Active);
  EXPECT_EQ(w.S.Tanks[0].MinesLaid, 1);
  EXPECT_EQ(w.S.Local().LevelScore, 500);
  EXPECT_EQ(w.SoundsOf(WaveExplosion), (std::vector<SoundCall>{{"pan", WaveExplosion, PanFor(300, 40)},
                                                                {"volume", WaveExplosion, -500},
                                                                {"play", WaveExplosion, 0}}));
  // The replacement took the same slot and keeps the facing it found there.
  const TTank& next = w.S.Tanks[2];
  EXPECT_TRUE(next.Alive);
  EXPECT_EQ(next.Kind, KindLarge);
  EXPECT_EQ(next.X, 600);
  EXPECT_EQ(next.Dir, DirDown);
  // The other side never sees the mine: it learns of the victim as of a
  // shot's, with the mine's owner for the shooter, then of the entry.
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankDestroyed, "2;0;"}, {MsgTankSpawn, "2;600;0;0;3;1;0;"}}));
}

TEST(MineGoesOff, OnlyTheHostTellsAMinesVictim) {
  for (bool host : {true, false}) {
    FullWorld w;
    w.TwoPlayer(host);
    const int own = host ? 0 : 1;
    w.Tank(own, KindSmall, 100, 100, DirUp);
    w.Mine(1, 110, 110);
    StepTank(w.G, own, DirUp);
    EXPECT_EQ(w.S.Local().Lives, 2);
    const std::vector<SentMessage> sent = w.R.Net.Sent;
    // A lost life brings the tank back, which is told in any case.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().Type, host ? MsgTankDestroyed : MsgTankSpawn) << (host ? "host" : "joining side");
  }
}

TEST(MineGoesOff, TheLastEnemyOnAMineWinsTheLevel) {
  FullWorld w;
  w.S.EnemiesEntered = true;
  TTank& e = w.Tank(2, KindSmall, 300, 200, DirDown);
  e.CarriesPowerUp = true;
  e.Armour = 9;  // a mine takes any armour
  w.Mine(1, 310, 241);
  w.Queue({0, 6, 10, 20, 0});  // no turn; the power-up; the entry point
  EnemyStep(w.G, 2);
  EXPECT_EQ(w.Flow.Count("LevelWon"), 1);
  EXPECT_TRUE(w.S.ShowResults);
  EXPECT_EQ(w.Rnd.Queued(), 0u);
}

TEST(MineGoesOff, APlayerTurningBackOntoItsMineIsDestroyed) {
  FullWorld w;
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirUp);
  t.Armour = 7;
  LayMine(w.G, 0);
  t.MinesLaid = 1;
  int steps = 0;
  while (t.Alive && t.X == 100 && steps < 5) {
    StepTank(w.G, 0, DirDown);
    ++steps;
  }
  EXPECT_EQ(steps, 3);  // 102, 104, then the sweep reaches the mine at 145
  EXPECT_FALSE(w.S.Mines[1].Active);
  EXPECT_EQ(w.S.Local().Lives, 2);
  EXPECT_EQ(w.SoundsOf(WaveLitensprangs).back(), (SoundCall{"play", WaveLitensprangs, 0}));
}

}  // namespace
}  // namespace tl::test
