// Player tanks, lives and the end of a game.
#include <gtest/gtest.h>

#include "play/protocol.h"
#include "game/tanks.h"
#include "levels/players.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

void Improve(TTank& t) {
  t.Armour = 7;
  t.Speed = 4;
  t.ShotSpeed = 11;
  t.AmmoKind = AmmoHard;
  t.Terrain = TerrainHover;
}

TEST(PlacePlayerTank, CarriesImprovementsOnlyAtTheStartOfALevel) {
  struct Case {
    std::int32_t LevelTime, SavedSpeed;
    bool Carried;
  };
  for (const Case& c : {Case{0, 4, true}, Case{1, 4, false}, Case{0, 0, false}}) {
    World w;
    w.S.LevelTime = c.LevelTime;
    Improve(w.S.SavedPlayers[0]);
    w.S.SavedPlayers[0].Speed = c.SavedSpeed;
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

TEST(PlacePlayerTank, StartsTheEngineForSlotZeroOnly) {
  World w;
  PlacePlayerTank(w.G, 0, 200, 440);
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"frequency", WaveLiten, 4900},
                                                      {"play", WaveLiten, 0},
                                                      {"volume", WaveLiten, 0}}));
  w.ClearRecords();
  PlacePlayerTank(w.G, 1, 400, 440);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(PlacePlayerTank, TheHostTellsEveryPlacementAndTheJoiningSidePlacesNothing) {
  World host;
  host.TwoPlayer(true);
  Improve(host.S.SavedPlayers[1]);
  PlacePlayerTank(host.G, 0, 200, 440);
  PlacePlayerTank(host.G, 1, 400, 440);
  EXPECT_EQ(host.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "0;200;440;1;1;2;0;0;0;5;"},
                                                       {MsgTankSpawn, "1;400;440;1;7;4;0;7;2;11;"}}));
  World joining;
  joining.TwoPlayer(false);
  PlacePlayerTank(joining.G, 1, 400, 440);
  EXPECT_FALSE(joining.S.Tanks[1].Alive);
  EXPECT_TRUE(joining.R.Sound.Calls.empty());
  EXPECT_TRUE(joining.R.Net.Sent.empty());
}

TEST(LoseLocalTank, ALostLifeBringsAFreshTankBack) {
  World w;
  TTank& t = w.Tank(0, KindSmall, 50, 100, DirLeft);
  Improve(t);
  Improve(w.S.SavedPlayers[0]);
  t.Alive = false;
  w.S.LevelTime = 9;
  LoseLocalTank(w.G);
  EXPECT_EQ(w.S.Lives, 2);
  EXPECT_TRUE(t.Alive);
  EXPECT_EQ(t.X, 200);
  EXPECT_EQ(t.Y, 440);
  EXPECT_EQ(t.Dir, DirUp);
  EXPECT_EQ(t.Speed, 2);
  EXPECT_EQ(t.Terrain, TerrainGround);
  EXPECT_EQ(w.SoundsOf(WaveLitensprangs), (std::vector<SoundCall>{{"pan", WaveLitensprangs, PanFor(50, 40)},
                                                                   {"volume", WaveLitensprangs, 0},
                                                                   {"play", WaveLitensprangs, 0}}));
}

TEST(LoseLocalTank, InTheFirstSecondTheCarriedValuesComeBack) {
  World w;
  w.S.LevelTime = 0;
  Improve(w.S.SavedPlayers[0]);
  w.Tank(0, KindSmall, 50, 100, DirLeft).Alive = false;
  LoseLocalTank(w.G);
  EXPECT_EQ(w.S.Tanks[0].Speed, 4);
  EXPECT_EQ(w.S.Tanks[0].Armour, 7);
}

TEST(LoseLocalTank, TheJoiningSidePutsItsOwnTankBackAndTellsTheHost) {
  World w;
  w.TwoPlayer(false);
  TTank& t = w.Tank(1, KindSmall, 50, 100, DirLeft);
  Improve(t);
  t.MinesLaid = 2;
  t.ShotInFlight = true;
  t.Alive = false;
  LoseLocalTank(w.G);
  EXPECT_TRUE(t.Alive);
  EXPECT_EQ(t.X, 400);
  EXPECT_EQ(t.Armour, 1);
  EXPECT_FALSE(t.ShotInFlight);
  EXPECT_EQ(t.MinesLaid, 2);
  EXPECT_TRUE(w.SoundsOf(WaveLiten).empty());
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

TEST(LoseLocalTank, TheThirdLossOfAOnePlayerGameIsTheEnd) {
  World w;
  w.S.LevelScore = 1234;
  w.S.TotalScore = 1000;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  for (int loss = 1; loss <= 3; ++loss) {
    w.S.Tanks[0].Alive = false;
    LoseLocalTank(w.G);
    EXPECT_EQ(w.S.Lives, 3 - loss);
    EXPECT_EQ(w.S.LocalPlayerOut, loss == 3);
    EXPECT_EQ(w.S.Tanks[0].Alive, loss < 3);
  }
  EXPECT_EQ(w.S.TotalScore, 2234);
  EXPECT_TRUE(w.S.Playing);  // the field goes on under the bouncing picture
  EXPECT_EQ(w.S.BonesY, 500);
}

TEST(LoseLocalTank, AnExtraLifeBuysAnotherTank) {
  World w;
  w.S.Lives = 1;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  w.PowerUp(0, PuExtraLife, 200, 390);
  StepTank(w.G, 0, DirUp);
  EXPECT_EQ(w.S.Lives, 2);
  w.S.Tanks[0].Alive = false;
  LoseLocalTank(w.G);
  EXPECT_FALSE(w.S.LocalPlayerOut);
  EXPECT_TRUE(w.S.Tanks[0].Alive);
  EXPECT_EQ(w.S.Lives, 1);
}

TEST(LoseLocalTank, OutOfLivesInATwoPlayerGame) {
  struct Case {
    bool Host, OtherStillIn;
    bool GameOver;
  };
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, false},
                        Case{false, false, true}}) {
    World w;
    w.TwoPlayer(c.Host);
    const int own = c.Host ? 0 : 1;
    (c.Host ? w.S.Player2InGame : w.S.Player1InGame) = c.OtherStillIn;
    w.S.Lives = 1;
    w.S.LevelScore = 50;
    w.S.TotalScore = 100;
    w.Tank(own, KindSmall, 200, 440, DirUp).Alive = false;
    w.G.StartTimer2();
    w.Queue({2, 4});
    LoseLocalTank(w.G);
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPlayerOut, Fields({own})}}));
    EXPECT_FALSE(c.Host ? w.S.Player1InGame : w.S.Player2InGame);
    EXPECT_EQ(w.S.GameOver, c.GameOver);
    EXPECT_EQ(w.S.Playing, !c.GameOver);
    EXPECT_TRUE(w.S.LocalPlayerOut);
    EXPECT_EQ(w.S.TotalScore, 150);
    EXPECT_FALSE(w.S.Tanks[std::size_t(own)].Alive);
    EXPECT_EQ(w.S.BonesDX, 3);
    EXPECT_EQ(w.S.BonesDY, 5);
    EXPECT_EQ(w.S.BonesX, 155);
    EXPECT_EQ(w.S.BonesY, 500);
    // The one-second timer runs on for the player still in the game.
    EXPECT_TRUE(w.G.Timer2.Enabled());
  }
}

TEST(PlayerOut, EndsTheLocalGameOnce) {
  World w;
  w.G.StartTimer2();
  w.S.HomeShield = 9;
  w.S.LevelScore = 70;
  w.S.SavedPlayers[0].Speed = 3;
  w.S.SavedPlayers[1].Speed = 3;
  w.Tank(0, KindSmall, 200, 440, DirUp);
  w.Queue({0, 1});
  PlayerOut(w.G);
  EXPECT_TRUE(w.S.LocalPlayerOut);
  EXPECT_FALSE(w.S.Tanks[0].Alive);
  EXPECT_EQ(w.S.HomeShield, 0);
  EXPECT_EQ(w.S.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(w.S.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(w.S.TotalScore, 70);
  EXPECT_FALSE(w.G.Timer2.Enabled());
  EXPECT_TRUE(w.S.Playing);
  EXPECT_EQ(w.S.BonesDX, 1);
  EXPECT_EQ(w.S.BonesDY, 2);
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"stop", WaveLiten, 0},
                                                      {"volume", WaveLitensprangs, 0},
                                                      {"play", WaveLitensprangs, 0}}));
  // A second end (the home base after the last life) changes nothing.
  w.ClearRecords();
  const std::uint64_t draws = w.Rnd.Draws();
  PlayerOut(w.G);
  EXPECT_EQ(w.S.TotalScore, 70);
  EXPECT_EQ(w.Rnd.Draws(), draws);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

TEST(PlayerOut, AHomeBaseLostInATwoPlayerGameIsNoGameOver) {
  World w;
  w.TwoPlayer(true);
  w.Tank(0, KindSmall, 200, 440, DirUp);
  PlayerOut(w.G);
  EXPECT_TRUE(w.S.LocalPlayerOut);
  EXPECT_FALSE(w.S.GameOver);
  EXPECT_TRUE(w.S.Player1InGame);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(ContinueAfterOut, OnePlayerGoesToTheHighScoresAndTheTitle) {
  World w;
  w.S.LocalPlayerOut = true;
  ContinueAfterOut(w.G);
  EXPECT_EQ(w.Flow.Calls, (std::vector<std::string>{"OfferHighScore"}));
  std::vector<int> stopped;
  for (const SoundCall& c : w.R.Sound.Calls) {
    EXPECT_EQ(c.Op, "stop");
    stopped.push_back(c.Item);
  }
  EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8}));
  EXPECT_FALSE(w.S.LocalPlayerOut);
  EXPECT_FALSE(w.S.GameOver);
  EXPECT_FALSE(w.S.Playing);
  EXPECT_TRUE(w.S.StartRequested);
}

TEST(ContinueAfterOut, TwoPlayerStartsAgainWithAFreshScore) {
  for (bool host : {true, false}) {
    World w;
    w.TwoPlayer(host);
    const int own = host ? 0 : 1;
    w.S.LocalPlayerOut = true;
    w.S.GameOver = true;
    w.S.Lives = 0;
    w.S.TotalScore = 500;
    w.S.LevelScore = 50;
    w.S.LevelsWon = 4;
    (host ? w.S.Player1InGame : w.S.Player2InGame) = false;
    w.S.SavedPlayers[std::size_t(own)].Speed = 3;
    w.S.SavedPlayers[std::size_t(1 - own)].Speed = 3;
    ContinueAfterOut(w.G);
    EXPECT_EQ(w.Flow.Calls, (std::vector<std::string>{"OfferHighScore"}));
    EXPECT_EQ(w.S.TotalScore, 0);
    EXPECT_EQ(w.S.LevelScore, 0);
    EXPECT_EQ(w.S.Lives, 3);
    EXPECT_FALSE(w.S.LocalPlayerOut);
    EXPECT_FALSE(w.S.GameOver);
    EXPECT_TRUE(host ? w.S.Player1InGame : w.S.Player2InGame);
    EXPECT_EQ(w.S.SavedPlayers[std::size_t(own)].Speed, 0);
    EXPECT_EQ(w.S.SavedPlayers[std::size_t(1 - own)].Speed, 3);
    const TTank& t = w.S.Tanks[std::size_t(own)];
    EXPECT_TRUE(t.Alive);
    EXPECT_EQ(t.X, host ? 200 : 400);
    EXPECT_EQ(w.S.LevelsWon, 0);
    EXPECT_TRUE(w.S.StartRequested);
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{
                                {MsgPlayerBack, Fields({own})},
                                {MsgTankSpawn, Fields({own, host ? 200 : 400, 440, 1, 1, 2, 0, 0, 0, 5})}}));
  }
}

// The host left and the session made the joining side host: it decides now,
// but its own tank is still slot 1, with slot 1's start and in-game flag.
TEST(NewHost, KeepsItsOwnStartPointAndInGameFlag) {
  World w;
  w.TwoPlayer(false);
  w.S.IsHost = true;
  const TTank departed = w.Tank(0, KindSmall, 200, 440, DirUp);
  TTank& own = w.Tank(1, KindSmall, 50, 100, DirLeft);
  own.Alive = false;
  w.S.LevelTime = 9;
  LoseLocalTank(w.G);
  EXPECT_TRUE(own.Alive);
  EXPECT_EQ(own.X, 400) << "not on top of the departed player's tank";
  EXPECT_EQ(own.Y, 440);
  EXPECT_EQ(w.S.Tanks[0].X, departed.X);
  EXPECT_EQ(w.S.Tanks[0].Y, departed.Y);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));

  // Out of lives, then back with Enter: the flag of slot 1 is set, not that of slot 0.
  w.R.Net.Sent.clear();
  w.S.LocalPlayerOut = true;
  w.S.Lives = 0;
  w.S.Player1InGame = false;
  w.S.Player2InGame = false;
  w.S.SavedPlayers[0].Speed = 3;
  w.S.SavedPlayers[1].Speed = 3;
  own.Alive = false;
  ContinueAfterOut(w.G);
  EXPECT_TRUE(w.S.Player2InGame);
  EXPECT_FALSE(w.S.Player1InGame);
  EXPECT_EQ(w.S.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(w.S.SavedPlayers[0].Speed, 3);
  EXPECT_EQ(own.X, 400);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPlayerBack, "1;"}, {MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

TEST(OtherPlayer, OutAndBackAsTheOtherSideTells) {
  World w;
  w.TwoPlayer(true);
  MarkPlayerOut(w.G, 1);
  EXPECT_FALSE(w.S.Player2InGame);
  EXPECT_TRUE(w.S.Playing);
  MarkPlayerBack(w.G, 1);
  EXPECT_TRUE(w.S.Player2InGame);
  MarkPlayerOut(w.G, 7);  // names no player
  EXPECT_TRUE(w.S.Player1InGame && w.S.Player2InGame);
  MarkPlayerOut(w.G, 0);
  MarkPlayerOut(w.G, 1);
  EXPECT_TRUE(w.S.GameOver);
  EXPECT_FALSE(w.S.Playing);
}

}  // namespace
}  // namespace tl::test
