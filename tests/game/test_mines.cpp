// Mines: where they are laid, the press that finds no room, and what sets them off.
#include <gtest/gtest.h>

#include "game/enemies.h"
#include "game/frame_loop.h"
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
    PlayFrame(W.G);
    W.R.Keys.Held.set(Button(3));
    PlayFrame(W.G);
  }
};

TEST(LayMine, APressLaysOneMineAndCostsAPoint) {
  MinePress p(0);
  p.Press();
  EXPECT_TRUE(p.W.S.Mines[1].Active);
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 1);
  EXPECT_EQ(p.W.S.Local().LevelScore, -1);
  // Held on, it lays no second mine.
  PlayFrame(p.W.G);
  EXPECT_FALSE(p.W.S.Mines[2].Active);
}

TEST(LayMine, ThreeMinesDownThePressDoesNothing) {
  MinePress p(3);
  p.Press();
  EXPECT_FALSE(p.W.S.Mines[1].Active);
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 3);
  EXPECT_EQ(p.W.S.Local().LevelScore, 0);
}

TEST(LayMine, ANewTankFindingItsOldThreeMinesLaysNothingAndMovesNone) {
  MinePress p(0);  // a tank that came back: its count starts again at 0
  p.W.Mine(1, 10, 10);
  p.W.Mine(2, 20, 20);
  p.W.Mine(3, 30, 30);
  p.Press();
  EXPECT_EQ(p.W.S.Tanks[0].MinesLaid, 0);
  EXPECT_EQ(p.W.S.Local().LevelScore, 0);
  EXPECT_EQ(p.W.S.Mines[1].X, 10);
  EXPECT_EQ(p.W.S.Mines[2].X, 20);
  EXPECT_EQ(p.W.S.Mines[3].X, 30);
}

}  // namespace
}  // namespace tl::test
