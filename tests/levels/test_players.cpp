// Player tanks, lives and the end of a game.
#include <gtest/gtest.h>

#include "game/tanks.h"
#include "levels/improved_tank.h"
#include "levels/players.h"
#include "support/level_rig.h"

namespace tl::test {
namespace {

TEST(PlacePlayerTank, CarriesImprovementsOnlyAtTheStartOfALevel) {
  struct Case {
    std::int32_t LevelTime, SavedSpeed;
    bool Carried;
  };
  // The saved improvements come back only when LevelTime is 0 and the saved Speed is non-zero. The
  // other two cases give the plain small tank: armour 1, speed 2, shot speed 5, normal ammo,
  // ground.
  for (const Case& c : {Case{0, 4, true}, Case{1, 4, false}, Case{0, 0, false}}) {
    LevelWorld w;
    w.S.LevelTime = c.LevelTime;
    Improve(w.S.SavedPlayers[0]);
    w.S.SavedPlayers[0].Speed = c.SavedSpeed;
    // A non-zero mine count shows that placing the tank resets MinesLaid to 0.
    w.S.Tanks[0].MinesLaid = 2;
    PlacePlayerTank(w.G, 0, 200, 440);
    const TTank& t = w.S.Tanks[0];
    EXPECT_TRUE(t.Alive);
    EXPECT_EQ(t.Kind, KindSmall);
    EXPECT_EQ(t.X, 200);
    EXPECT_EQ(t.Y, 440);
    EXPECT_EQ(t.Width, 40);
    EXPECT_EQ(t.Dir, DirUp);
    EXPECT_EQ(t.MinesLaid, 0);
    EXPECT_EQ(t.Armour, c.Carried ? 7 : 1);
    EXPECT_EQ(t.Speed, c.Carried ? 4 : 2);
    EXPECT_EQ(t.ShotSpeed, c.Carried ? 11 : 5);
    EXPECT_EQ(t.AmmoKind, c.Carried ? AmmoHard : AmmoNormal);
    EXPECT_EQ(t.Terrain, c.Carried ? TerrainHover : TerrainGround);
  }
}

TEST(LoseLocalTank, ALostLifeBringsAFreshTankBack) {
  LevelWorld w;
  TTank& t = w.Tank(0, KindSmall, 50, 100, DirLeft);
  // Both the tank and the saved player are improved. At LevelTime 9 nothing is carried, so the
  // fresh tank is plain again at 200,440 facing up.
  Improve(t);
  Improve(w.S.SavedPlayers[0]);
  t.Alive = false;
  w.S.LevelTime = 9;
  LoseLocalTank(w.G, w.G.S.LocalPlayer);
  EXPECT_EQ(w.S.Local().Lives, 2);
  EXPECT_TRUE(t.Alive);
  EXPECT_EQ(t.X, 200);
  EXPECT_EQ(t.Y, 440);
  EXPECT_EQ(t.Dir, DirUp);
  EXPECT_EQ(t.Speed, 2);
  EXPECT_EQ(t.Terrain, TerrainGround);
  // The sound is panned for x 50, where the tank was lost, not for 200, where it comes back.
  EXPECT_EQ(w.SoundsOf(WaveLitensprangs), (std::vector<SoundCall>{{"pan", WaveLitensprangs, PanFor(50, 40)},
                                                                   {"volume", WaveLitensprangs, 0},
                                                                   {"play", WaveLitensprangs, 0}}));
}

// At LevelTime 0 the same loss restores the saved speed 4 and armour 7 instead of the plain
// values.
TEST(LoseLocalTank, InTheFirstSecondTheCarriedValuesComeBack) {
  LevelWorld w;
  w.S.LevelTime = 0;
  Improve(w.S.SavedPlayers[0]);
  w.Tank(0, KindSmall, 50, 100, DirLeft).Alive = false;
  LoseLocalTank(w.G, w.G.S.LocalPlayer);
  EXPECT_EQ(w.S.Tanks[0].Speed, 4);
  EXPECT_EQ(w.S.Tanks[0].Armour, 7);
}

TEST(LoseLocalTank, TheThirdLossOfAOnePlayerGameIsTheEnd) {
  LevelWorld w;
  w.S.Local().LevelScore = 1234;
  w.S.Local().TotalScore = 1000;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  // Lives run from 3 down to 0. Only the third loss marks the player Out and leaves the tank dead.
  for (int loss = 1; loss <= 3; ++loss) {
    w.S.Tanks[0].Alive = false;
    LoseLocalTank(w.G, w.G.S.LocalPlayer);
    EXPECT_EQ(w.S.Local().Lives, 3 - loss);
    EXPECT_EQ(w.S.Local().Out, loss == 3);
    EXPECT_EQ(w.S.Tanks[0].Alive, loss < 3);
  }
  // At the end the level score 1234 is added to the total 1000, giving 2234.
  EXPECT_EQ(w.S.Local().TotalScore, 2234);
  EXPECT_TRUE(w.S.Playing);  // the field goes on under the bouncing picture
  EXPECT_EQ(w.S.BonesY, 500);
}

TEST(LoseLocalTank, AnExtraLifeBuysAnotherTank) {
  LevelWorld w;
  w.S.Local().Lives = 1;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  w.PowerUp(0, PuExtraLife, 200, 390);
  // StepTank drives the tank up onto the extra-life power-up at 200,390. Lives rises from 1 to 2,
  // so the next loss leaves one life instead of ending the game.
  StepTank(w.G, 0, DirUp);
  EXPECT_EQ(w.S.Local().Lives, 2);
  w.S.Tanks[0].Alive = false;
  LoseLocalTank(w.G, w.G.S.LocalPlayer);
  EXPECT_FALSE(w.S.Local().Out);
  EXPECT_TRUE(w.S.Tanks[0].Alive);
  EXPECT_EQ(w.S.Local().Lives, 1);
}

TEST(PlayerOut, EndsTheLocalGameOnce) {
  LevelWorld w;
  // Before the end Timer2 runs, the home shield is up and both saved players carry speed 3.
  // PlayerOut clears all of these, adds the level score 70 to the total and leaves Playing true.
  w.G.StartTimer2();
  w.S.HomeShield = 9;
  w.S.Local().LevelScore = 70;
  w.S.SavedPlayers[0].Speed = 3;
  w.S.SavedPlayers[1].Speed = 3;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  w.Queue({0, 1});
  PlayerOut(w.G, w.G.S.LocalPlayer);
  EXPECT_TRUE(w.S.Local().Out);
  EXPECT_FALSE(w.S.Tanks[0].Alive);
  EXPECT_EQ(w.S.HomeShield, 0);
  EXPECT_EQ(w.S.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(w.S.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(w.S.Local().TotalScore, 70);
  EXPECT_FALSE(w.G.Timer2.Enabled());
  EXPECT_TRUE(w.S.Playing);
  EXPECT_EQ(w.S.BonesDX, 1);
  EXPECT_EQ(w.S.BonesDY, 2);
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"stop", WaveLiten, 0},
                                                      {"volume", WaveLitensprangs, 0},
                                                      {"play", WaveLitensprangs, 0}}));
  // A second end (the home base after the last life) changes nothing.
  w.ClearRecords();
  // Random draws, score and sounds are compared before and after. So a second PlayerOut must
  // return before touching any of them.
  const std::uint64_t draws = w.Rnd.Draws();
  PlayerOut(w.G, w.G.S.LocalPlayer);
  EXPECT_EQ(w.S.Local().TotalScore, 70);
  EXPECT_EQ(w.Rnd.Draws(), draws);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

TEST(ContinueAfterOut, OnePlayerGoesToTheHighScoresAndTheTitle) {
  LevelWorld w;
  w.S.Local().Out = true;
  // For one player, ContinueAfterOut asks the flow only for OfferHighScore, sends nothing but stop
  // calls, clears Out, GameOver and Playing, and sets StartRequested.
  ContinueAfterOut(w.G, w.G.S.LocalPlayer);
  EXPECT_EQ(w.Flow.Calls, (std::vector<std::string>{"OfferHighScore"}));
  std::vector<int> stopped;
  for (const SoundCall& c : w.R.Sound.Calls) {
    EXPECT_EQ(c.Op, "stop");
    stopped.push_back(c.Item);
  }
  // The stop calls must come in exactly this order of items.
  EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8}));
  EXPECT_FALSE(w.S.Local().Out);
  EXPECT_FALSE(w.S.GameOver);
  EXPECT_FALSE(w.S.Playing);
  EXPECT_TRUE(w.S.StartRequested);
}

TEST(OtherPlayer, OutAndBackAsTheOtherSideTells) {
  LevelWorld w;
  // In a two-player game, one player going out keeps the game playing. Only when both are out does
  // GameOver set and Playing clear.
  w.TwoPlayer(true);
  MarkPlayerOut(w.G, 1);
  EXPECT_FALSE(w.S.Player(1).InGame);
  EXPECT_TRUE(w.S.Playing);
  MarkPlayerBack(w.G, 1);
  EXPECT_TRUE(w.S.Player(1).InGame);
  MarkPlayerOut(w.G, 7);  // names no player
  EXPECT_TRUE(w.S.Player(0).InGame && w.S.Player(1).InGame);
  MarkPlayerOut(w.G, 0);
  MarkPlayerOut(w.G, 1);
  EXPECT_TRUE(w.S.GameOver);
  EXPECT_FALSE(w.S.Playing);
}

}  // namespace
}  // namespace tl::test
