// Mines: where they are laid, the press that finds no room, and what sets them off.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/frame_loop.h"
#include "play/protocol.h"
#include "game/shots.h"
#include "game/tanks.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

TEST(LayMine, LiesCentredBehindTheTank) {
  struct Case {
    int Dir;
    std::int32_t X, Y;
  };
  // A 5-pixel gap behind a tank facing left or up; touching one facing right or down.
  for (const Case& c : {Case{DirLeft, 145, 115}, Case{DirRight, 90, 115}, Case{DirUp, 115, 145},
                        Case{DirDown, 115, 90}}) {
    World w;
    w.Tank(0, KindSmall, 100, 100, c.Dir);
    EXPECT_TRUE(LayMine(w.G, 0));
    const TMine& m = w.S.Mines[1];
    EXPECT_TRUE(m.Active);
    EXPECT_EQ(m.X, c.X) << "dir " << c.Dir;
    EXPECT_EQ(m.Y, c.Y) << "dir " << c.Dir;
    EXPECT_EQ(m.Width, 10);
    EXPECT_EQ(m.Height, 10);
    EXPECT_TRUE(w.R.Sound.Calls.empty());
  }
}

TEST(LayMine, TakesTheFirstFreeSlot) {
  World w;
  w.Tank(0, KindSmall, 100, 100, DirUp);
  w.Mine(1, 10, 10);
  w.Mine(3, 30, 30);
  EXPECT_TRUE(LayMine(w.G, 0));
  EXPECT_EQ(w.S.Mines[2].Y, 145);
  EXPECT_EQ(w.S.Mines[1].X, 10);
  EXPECT_EQ(w.S.Mines[3].X, 30);
}

// Presses of the mine button in play ticks.
struct MinePress {
  World W;
  explicit MinePress(std::int32_t minesLaid) {
    W.Tank(0, KindSmall, 100, 100, DirUp).MinesLaid = minesLaid;
  }
  void Press() {
    W.R.Keys.Held.reset();
    PlayTick(W.G);
    W.R.Keys.Held.set(Button(3));
    PlayTick(W.G);
  }
};

TEST(LayMine, APressLaysOneMineAndCostsAPoint) {
  MinePress p(0);
  p.Press();
  EXPECT_TRUE(p.W.S.Mines[1].Active);
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 1);
  EXPECT_EQ(p.W.S.LevelScore, -1);
  // Held on, it lays no second mine.
  PlayTick(p.W.G);
  EXPECT_FALSE(p.W.S.Mines[2].Active);
}

TEST(LayMine, ThreeMinesDownThePressDoesNothing) {
  MinePress p(3);
  p.Press();
  EXPECT_FALSE(p.W.S.Mines[1].Active);
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 3);
  EXPECT_EQ(p.W.S.LevelScore, 0);
}

TEST(LayMine, ANewTankFindingItsOldThreeMinesLaysNothingAndMovesNone) {
  MinePress p(0);  // a tank that came back: its count starts again at 0
  p.W.Mine(1, 10, 10);
  p.W.Mine(2, 20, 20);
  p.W.Mine(3, 30, 30);
  p.Press();
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 0);
  EXPECT_EQ(p.W.S.LevelScore, 0);
  EXPECT_EQ(p.W.S.Mines[1].X, 10);
  EXPECT_EQ(p.W.S.Mines[2].X, 20);
  EXPECT_EQ(p.W.S.Mines[3].X, 30);
}

TEST(MineGoesOff, APlayerTurningBackOntoItsMineIsDestroyed) {
  World w;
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
  EXPECT_EQ(w.S.Lives, 2);
  EXPECT_EQ(w.SoundsOf(WaveLitensprangs).back(), (SoundCall{"play", WaveLitensprangs, 0}));
}

TEST(MineGoesOff, AnEnemyOnAMineScoresAlwaysAndIsNeverAnnounced) {
  World w;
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
  EXPECT_EQ(w.S.LevelScore, 500);
  EXPECT_EQ(w.SoundsOf(WaveExplosion), (std::vector<SoundCall>{{"pan", WaveExplosion, PanFor(300, 40)},
                                                                {"volume", WaveExplosion, -500},
                                                                {"play", WaveExplosion, 0}}));
  // The replacement took the same slot and keeps the facing it found there;
  // only its entry is told.
  const TTank& next = w.S.Tanks[2];
  EXPECT_TRUE(next.Alive);
  EXPECT_EQ(next.Kind, KindLarge);
  EXPECT_EQ(next.X, 600);
  EXPECT_EQ(next.Dir, DirDown);
  ASSERT_EQ(w.R.Net.Sent.size(), 1u);
  EXPECT_EQ(w.R.Net.Sent[0].Type, MsgTankSpawn);
}

TEST(MineGoesOff, TheLastEnemyOnAMineWinsTheLevel) {
  World w;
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

}  // namespace
}  // namespace tl::test
