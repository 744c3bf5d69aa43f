// The players' tanks and lives with the messenger behind them: what the other side is told of placements, lost lives, going out and coming back.
#include <gtest/gtest.h>

#include "game/tanks.h"
#include "levels/improved_tank.h"
#include "levels/players.h"
#include "play/protocol.h"
#include "play/two_player.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

// One engine sound for the players' tanks: it starts with the first player's
// tank, or with the second's when the first has none on the field (player 1
// out at this computer as a level starts).
TEST(PlacePlayerTank, StartsTheEngineWithTheFirstPlayerTankOnTheField) {
  // The engine starts as these three calls in this order, all on the one engine wave: frequency
  // 4900, play, then volume 0.
  const std::vector<SoundCall> engine = {{"frequency", WaveLiten, 4900}, {"play", WaveLiten, 0}, {"volume", WaveLiten, 0}};
  FullWorld w;
  PlacePlayerTank(w.G, 0, 200, 440);
  EXPECT_EQ(w.R.Sound.Calls, engine);
  w.ClearRecords();
  // Placing the second tank while the first already runs the engine adds no sound, and a
  // one-player game sends no placement.
  PlacePlayerTank(w.G, 1, 400, 440);
  EXPECT_TRUE(w.R.Sound.Calls.empty());
  EXPECT_TRUE(w.R.Net.Sent.empty());

  // Here slot 0 was never placed, so slot 1's placement is the one that starts the engine.
  FullWorld alone;
  StartTwoPlayersHere(alone.G);
  PlacePlayerTank(alone.G, 1, 400, 440);
  EXPECT_EQ(alone.R.Sound.Calls, engine);
}

TEST(PlacePlayerTank, TheHostTellsEveryPlacementAndTheJoiningSidePlacesNothing) {
  FullWorld host;
  host.TwoPlayer(true);
  // Improving slot 1's saved stats changes its spawn fields from the plain 1;1;2;0;0;0;5 to
  // 1;7;4;0;7;2;11, so saved stats travel with each placement.
  Improve(host.S.SavedPlayers[1]);
  PlacePlayerTank(host.G, 0, 200, 440);
  PlacePlayerTank(host.G, 1, 400, 440);
  EXPECT_EQ(host.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "0;200;440;1;1;2;0;0;0;5;"},
                                                       {MsgTankSpawn, "1;400;440;1;7;4;0;7;2;11;"}}));
  FullWorld joining;
  joining.TwoPlayer(false);
  // The joining side leaves the slot dead, makes no sound and sends nothing.
  PlacePlayerTank(joining.G, 1, 400, 440);
  EXPECT_FALSE(joining.S.Tanks[1].Alive);
  EXPECT_TRUE(joining.R.Sound.Calls.empty());
  EXPECT_TRUE(joining.R.Net.Sent.empty());
}

TEST(LoseLocalTank, TheJoiningSidePutsItsOwnTankBackAndTellsTheHost) {
  FullWorld w;
  w.TwoPlayer(false);
  TTank& t = w.Tank(1, KindSmall, 50, 100, DirLeft);
  // Improve and a flying shot are set so the lost life can be seen clearing them. The tank returns
  // at slot 1's start with armour 1, while MinesLaid stays at 2.
  Improve(t);
  t.MinesLaid = 2;
  t.ShotInFlight = true;
  t.Alive = false;
  LoseLocalTank(w.G, w.G.S.LocalPlayer);
  EXPECT_TRUE(t.Alive);
  EXPECT_EQ(t.X, 400);
  EXPECT_EQ(t.Armour, 1);
  EXPECT_FALSE(t.ShotInFlight);
  EXPECT_EQ(t.MinesLaid, 2);
  EXPECT_TRUE(w.SoundsOf(WaveLiten).empty());
  // The single spawn message carries slot 1's start and the plain stats, and the joining side
  // starts no engine sound for it.
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

TEST(LoseLocalTank, OutOfLivesInATwoPlayerGame) {
  struct Case {
    bool Host, OtherStillIn;
    bool GameOver;
  };
  // Each case is either host or joining side, with the other player either still in or out. Only
  // whether the other player is still in decides GameOver, and Playing is always its opposite.
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, false},
                        Case{false, false, true}}) {
    FullWorld w;
    w.TwoPlayer(c.Host);
    const int own = c.Host ? 0 : 1;
    (c.Host ? w.S.Player(1).InGame : w.S.Player(0).InGame) = c.OtherStillIn;
    w.S.Local().Lives = 1;
    w.S.Local().LevelScore = 50;
    w.S.Local().TotalScore = 100;
    w.Tank(own, KindSmall, 200, 440, DirUp).Alive = false;
    w.G.StartTimer2();
    w.Queue({2, 4});
    LoseLocalTank(w.G, w.G.S.LocalPlayer);
    // Whether or not the game ends, the only message sent is PlayerOut with this side's slot.
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPlayerOut, Fields({own})}}));
    EXPECT_FALSE(c.Host ? w.S.Player(0).InGame : w.S.Player(1).InGame);
    EXPECT_EQ(w.S.GameOver, c.GameOver);
    EXPECT_EQ(w.S.Playing, !c.GameOver);
    EXPECT_TRUE(w.S.Local().Out);
    // The last life banks the level score: 100 plus 50 gives 150.
    EXPECT_EQ(w.S.Local().TotalScore, 150);
    EXPECT_FALSE(w.S.Tanks[std::size_t(own)].Alive);
    EXPECT_EQ(w.S.BonesDX, 3);
    EXPECT_EQ(w.S.BonesDY, 5);
    EXPECT_EQ(w.S.BonesX, 155);
    EXPECT_EQ(w.S.BonesY, 500);
    // The one-second timer runs on for the player still in the game.
    EXPECT_TRUE(w.G.Timer2.Enabled());
  }
}

// Called on its own, PlayerOut marks this side out but does not end the game, does not clear the
// in-game flag and sends nothing. In the test above, the message and the cleared flag come by way
// of LoseLocalTank.
TEST(PlayerOut, AHomeBaseLostInATwoPlayerGameIsNoGameOver) {
  FullWorld w;
  w.TwoPlayer(true);
  w.Tank(0, KindSmall, 200, 440, DirUp);
  PlayerOut(w.G, w.G.S.LocalPlayer);
  EXPECT_TRUE(w.S.Local().Out);
  EXPECT_FALSE(w.S.GameOver);
  EXPECT_TRUE(w.S.Player(0).InGame);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(ContinueAfterOut, TwoPlayerStartsAgainWithAFreshScore) {
  for (bool host : {true, false}) {
    FullWorld w;
    w.TwoPlayer(host);
    const int own = host ? 0 : 1;
    w.S.Local().Out = true;
    w.S.GameOver = true;
    w.S.Local().Lives = 0;
    w.S.Local().TotalScore = 500;
    w.S.Local().LevelScore = 50;
    w.S.Local().LevelsWon = 4;
    (host ? w.S.Player(0).InGame : w.S.Player(1).InGame) = false;
    // Both saved speeds are set so the check can see that only this side's carried stats are
    // cleared and the other player's are kept.
    w.S.SavedPlayers[std::size_t(own)].Speed = 3;
    w.S.SavedPlayers[std::size_t(1 - own)].Speed = 3;
    // ContinueAfterOut calls OfferHighScore once and resets this side's scores, lives and wins. It
    // then places this side's tank at its own start: 200 for the host and 400 for the joining
    // side.
    ContinueAfterOut(w.G, w.G.S.LocalPlayer);
    EXPECT_EQ(w.Flow.Calls, (std::vector<std::string>{"OfferHighScore"}));
    EXPECT_EQ(w.S.Local().TotalScore, 0);
    EXPECT_EQ(w.S.Local().LevelScore, 0);
    EXPECT_EQ(w.S.Local().Lives, 3);
    EXPECT_FALSE(w.S.Local().Out);
    EXPECT_FALSE(w.S.GameOver);
    EXPECT_TRUE(host ? w.S.Player(0).InGame : w.S.Player(1).InGame);
    EXPECT_EQ(w.S.SavedPlayers[std::size_t(own)].Speed, 0);
    EXPECT_EQ(w.S.SavedPlayers[std::size_t(1 - own)].Speed, 3);
    const TTank& t = w.S.Tanks[std::size_t(own)];
    EXPECT_TRUE(t.Alive);
    EXPECT_EQ(t.X, host ? 200 : 400);
    EXPECT_EQ(w.S.Local().LevelsWon, 0);
    EXPECT_TRUE(w.S.StartRequested);
    // PlayerBack goes out before the spawn, and both name this side's slot.
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{
                                {MsgPlayerBack, Fields({own})},
                                {MsgTankSpawn, Fields({own, host ? 200 : 400, 440, 1, 1, 2, 0, 0, 0, 5})}}));
  }
}

// The host left and the session made the joining side host: it decides now,
// but its own tank is still slot 1, with slot 1's start and in-game flag.
TEST(NewHost, KeepsItsOwnStartPointAndInGameFlag) {
  FullWorld w;
  w.TwoPlayer(false);
  w.S.IsHost = true;
  const TTank departed = w.Tank(0, KindSmall, 200, 440, DirUp);
  TTank& own = w.Tank(1, KindSmall, 50, 100, DirLeft);
  own.Alive = false;
  w.S.LevelTime = 9;
  // Although it is now host, this side still owns slot 1. The lost life therefore brings its tank
  // back at 400, 440, and slot 0's departed tank stays where it was.
  LoseLocalTank(w.G, w.G.S.LocalPlayer);
  EXPECT_TRUE(own.Alive);
  EXPECT_EQ(own.X, 400) << "not on top of the departed player's tank";
  EXPECT_EQ(own.Y, 440);
  EXPECT_EQ(w.S.Tanks[0].X, departed.X);
  EXPECT_EQ(w.S.Tanks[0].Y, departed.Y);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));

  // Out of lives, then back with Enter: the flag of slot 1 is set, not that of slot 0.
  w.R.Net.Sent.clear();
  w.S.Local().Out = true;
  w.S.Local().Lives = 0;
  w.S.Player(0).InGame = false;
  w.S.Player(1).InGame = false;
  w.S.SavedPlayers[0].Speed = 3;
  w.S.SavedPlayers[1].Speed = 3;
  own.Alive = false;
  // Coming back sets slot 1's in-game flag and clears only slot 1's saved speed.
  ContinueAfterOut(w.G, w.G.S.LocalPlayer);
  EXPECT_TRUE(w.S.Player(1).InGame);
  EXPECT_FALSE(w.S.Player(0).InGame);
  EXPECT_EQ(w.S.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(w.S.SavedPlayers[0].Speed, 3);
  EXPECT_EQ(own.X, 400);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPlayerBack, "1;"}, {MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

}  // namespace
}  // namespace tl::test
