// Two players on one computer, played through the simulator's script: both
// tanks steered by their own keys, each player's own counters, a player out
// who watches and comes back, the results and the game over, and never a
// message sent.
#include <gtest/gtest.h>

#include <sstream>

#include "game/tank_kinds.h"
#include "simulator.h"

namespace tl::sim {
namespace {

// Level 1 of the shipped levels with its map taken away, both players in play
// and the enemies holding their fire: player 1 at (200, 440), player 2 at
// (400, 440), both facing up.
constexpr const char* Start =
    "mode local\n"
    "setting SimultanTanks 2\n"
    "newgame\n"
    "joybutton 4 down\n"
    "tick\n"
    "joybutton 4 up\n"
    "poke BlockCount 0\n"
    "poke EnemyFireOdds 100000\n"
    // The two enemies wait in the top corners, out of everyone's way.
    "poke tank 2 X 0\npoke tank 2 Y 0\npoke tank 2 Speed 0\n"
    "poke tank 3 X 600\npoke tank 3 Y 0\npoke tank 3 Speed 0\n";

struct TwoHere {
  std::ostringstream out;
  Simulator sim{out, "./levels/", 7};
  GameState& S = sim.Form().S;
  TwoHere() { Run(Start); }
  void Run(const std::string& script) {
    std::istringstream in(script);
    sim.Run(in);
  }
  bool Sent() const { return out.str().find("\"event\":\"send\"") != std::string::npos; }
  // An enemy shot that meets the tank of this slot where it starts.
  void EnemyShotAt(int slot) {
    const int x = S.Tanks[std::size_t(slot)].X + 15;
    Run("poke shot 2 X " + std::to_string(x) +
        "\npoke shot 2 Y 380\npoke shot 2 Width 10\npoke shot 2 Height 10\npoke shot 2 Speed 5\n"
        "poke shot 2 FromEnemy true\npoke shot 2 Owner 2\npoke shot 2 Dir 3\npoke shot 2 Active true\ntick 12\n");
  }
};

TEST(TwoPlayersHere, EachTankGoesByItsOwnPlayersControls) {
  TwoHere g;
  ASSERT_TRUE(g.S.SameComputer && !g.S.SinglePlayer && g.S.IsHost);
  ASSERT_TRUE(g.S.Tanks[0].Alive && g.S.Tanks[1].Alive);
  EXPECT_EQ(g.S.Tanks[1].X, 400);
  EXPECT_EQ(g.S.Tanks[1].Y, 440);
  // Player 1 steers left with the arrows while player 2 steers up with W.
  g.Run("hold Left\nhold W\ntick 10\nrelease Left\nrelease W\n");
  EXPECT_EQ(g.S.Tanks[0].X, 180);
  EXPECT_EQ(g.S.Tanks[0].Y, 440);
  EXPECT_EQ(g.S.Tanks[1].X, 400);
  EXPECT_EQ(g.S.Tanks[1].Y, 420);
  // The second joystick drives player 2 alone; D and A steer across.
  g.Run("joy2 1000 0\ntick 5\njoy2 0 0\nhold A\ntick 2\nrelease A\n");
  EXPECT_EQ(g.S.Tanks[1].X, 406);
  EXPECT_EQ(g.S.Tanks[1].Dir, DirLeft);
  EXPECT_EQ(g.S.Tanks[0].X, 180);
  // The first joystick is player 1's.
  g.Run("joy 0 -1000\ntick 3\njoy 0 0\n");
  EXPECT_EQ(g.S.Tanks[0].Y, 434);
  EXPECT_EQ(g.S.Tanks[1].Y, 420);
  // Pause and the taunts act for the game, and still nothing goes anywhere.
  g.Run("keydown Pause\nkeyup Pause\nkeydown Pause\nkeyup Pause\nkeydown F5\nkeyup F5\ntick\n");
  EXPECT_FALSE(g.Sent());
}

TEST(TwoPlayersHere, EachPlayerPaysAndScoresForTheirOwnShotsAndMines) {
  TwoHere g;
  // An enemy drives down player 2's column; player 2 fires with Left Ctrl.
  g.Run("poke tank 2 X 400\npoke tank 2 Y 200\npoke tank 2 Dir 3\npoke tank 2 Speed 1\npoke tank 2 Armour 1\n"
        "hold LCtrl\ntick\nrelease LCtrl\n");
  const std::uint8_t kind = g.S.Tanks[2].Kind;
  EXPECT_EQ(g.S.Other().ShotsFired, 1);
  EXPECT_EQ(g.S.Other().LevelScore, -1);
  g.Run("tick 60\n");
  EXPECT_EQ(g.S.Other().LevelScore, TankPoints(kind) - 1) << "player 2's kill";
  EXPECT_EQ(g.S.Local().LevelScore, 0);
  EXPECT_EQ(g.S.Local().ShotsFired, 0);
  // Player 1 fires: their own point and count.
  g.Run("keydown Space\ntick\nkeyup Space\n");
  EXPECT_EQ(g.S.Local().ShotsFired, 1);
  EXPECT_EQ(g.S.Local().LevelScore, -1);
  EXPECT_EQ(g.S.Other().ShotsFired, 1);
  // Each has three mines of their own: player 1 lays three, player 2 one more.
  g.Run("hold Up\ntick 30\nrelease Up\n"
        "keydown M\nkeyup M\nhold Left\ntick 15\nrelease Left\nkeydown M\nkeyup M\n"
        "hold Left\ntick 15\nrelease Left\nkeydown M\nkeyup M\n"
        "hold W\ntick 30\nrelease W\nkeydown LShift\nkeyup LShift\n");
  EXPECT_EQ(g.S.Tanks[0].MinesLaid, 3);
  EXPECT_EQ(g.S.Tanks[1].MinesLaid, 1);
  EXPECT_TRUE(g.S.Mines[4].Active) << "player 2's own part of the table";
  EXPECT_EQ(g.S.Local().LevelScore, -4);
  const std::int32_t before = g.S.Other().LevelScore;
  EXPECT_EQ(before, TankPoints(kind) - 2);
  // An enemy that drives onto player 2's mine scores for player 2.
  const TMine mine = g.S.Mines[4];
  g.Run("hold D\ntick 30\nrelease D\n");
  const std::uint8_t driver = g.S.Tanks[3].Kind;
  g.Run("poke tank 3 X " + std::to_string(mine.X - 15) + "\npoke tank 3 Y " + std::to_string(mine.Y - 60) +
        "\npoke tank 3 Dir 3\npoke tank 3 Speed 2\npoke tank 3 Armour 1\ntick 30\n");
  EXPECT_FALSE(g.S.Mines[4].Active);
  EXPECT_EQ(g.S.Tanks[1].MinesLaid, 0);
  EXPECT_EQ(g.S.Tanks[0].MinesLaid, 3);
  EXPECT_EQ(g.S.Other().LevelScore, before + TankPoints(driver));
  EXPECT_EQ(g.S.Local().LevelScore, -4);
  EXPECT_FALSE(g.Sent());
}

TEST(TwoPlayersHere, APlayerOutWatchesWhileTheOtherPlaysOnAndComesBackWithTheirStartButton) {
  TwoHere g;
  g.Run("poke OtherLives 1\npoke OtherLevelScore 40\n");
  g.EnemyShotAt(1);
  EXPECT_FALSE(g.S.Tanks[1].Alive);
  EXPECT_TRUE(g.S.Other().Out);
  EXPECT_FALSE(g.S.Player(1).InGame);
  EXPECT_EQ(g.S.Other().TotalScore, 40) << "the level score is banked";
  EXPECT_TRUE(g.S.Playing && !g.S.GameOver && !g.S.Local().Out);
  // Player 1 plays on; player 2's keys move nothing.
  g.Run("hold Left\nhold W\nhold LCtrl\ntick 5\nrelease Left\nrelease W\nrelease LCtrl\n");
  EXPECT_EQ(g.S.Tanks[0].X, 190);
  EXPECT_FALSE(g.S.Tanks[1].Alive);
  EXPECT_FALSE(g.S.Shots[1].Active);
  // Player 2's start button brings them back, fresh.
  g.Run("joybutton2 4 down\ntick\njoybutton2 4 up\n");
  EXPECT_FALSE(g.S.Other().Out);
  EXPECT_TRUE(g.S.Player(1).InGame);
  EXPECT_EQ(g.S.Other().Lives, 3);
  EXPECT_EQ(g.S.Other().TotalScore, 0);
  EXPECT_TRUE(g.S.Tanks[1].Alive);
  EXPECT_EQ(g.S.Tanks[1].X, 400);
  EXPECT_EQ(g.S.Tanks[1].Y, 440);
  g.Run("hold W\ntick 3\nrelease W\n");
  EXPECT_EQ(g.S.Tanks[1].Y, 434);
  EXPECT_FALSE(g.Sent());
}

TEST(TwoPlayersHere, AWonLevelShowsBothPlayersScoresAndTheNextStartsTheLevelScoresAfresh) {
  TwoHere g;
  g.Run("poke QuotaSmall 0\npoke QuotaLarge 0\npoke QuotaBauta 0\npoke QuotaFast 0\npoke QuotaSmart 0\n"
        "poke tank 2 X 400\npoke tank 2 Y 200\npoke tank 2 Dir 3\npoke tank 2 Speed 1\npoke tank 2 Armour 1\n"
        "poke tank 3 X 200\npoke tank 3 Y 200\npoke tank 3 Dir 3\npoke tank 3 Speed 1\npoke tank 3 Armour 1\n");
  const std::int32_t second = TankPoints(g.S.Tanks[2].Kind) - 1, first = TankPoints(g.S.Tanks[3].Kind) - 1;
  g.Run("hold LCtrl\nkeydown Space\ntick\nrelease LCtrl\nkeyup Space\ntick 60\n");
  ASSERT_TRUE(g.S.ShowResults);
  EXPECT_EQ(g.S.Local().LevelScore, first);
  EXPECT_EQ(g.S.Local().TotalScore, first);
  EXPECT_EQ(g.S.Other().LevelScore, second);
  EXPECT_EQ(g.S.Other().TotalScore, second);
  // Either player's start button goes on; both enter the next level.
  g.Run("joybutton2 4 down\ntick\njoybutton2 4 up\njoybutton 4 down\ntick\njoybutton 4 up\n");
  EXPECT_FALSE(g.S.ShowResults);
  EXPECT_EQ(g.S.Other().LevelScore, 0);
  EXPECT_EQ(g.S.Other().ShotsFired, 0);
  EXPECT_EQ(g.S.Other().TotalScore, second);
  EXPECT_EQ(g.S.Local().TotalScore, first);
  EXPECT_TRUE(g.S.Tanks[0].Alive && g.S.Tanks[1].Alive);
  EXPECT_FALSE(g.Sent());
}

TEST(TwoPlayersHere, BothOutIsTheGameOverAndEnterGoesBackToTheTitle) {
  TwoHere g;
  g.Run("poke OtherLives 1\npoke Lives 1\n");
  g.EnemyShotAt(1);
  ASSERT_TRUE(g.S.Other().Out);
  EXPECT_FALSE(g.S.GameOver);
  g.EnemyShotAt(0);
  EXPECT_TRUE(g.S.Local().Out);
  EXPECT_TRUE(g.S.GameOver);
  EXPECT_FALSE(g.S.Playing);
  g.Run("keydown Enter\nkeyup Enter\ntick\n");
  EXPECT_FALSE(g.S.GameOver || g.S.Playing || g.S.ShowResults || g.S.Local().Out);
  // The home base destroyed puts both out at once.
  g.Run("newgame\njoybutton 4 down\ntick\njoybutton 4 up\npoke BlockCount 0\npoke EnemyFireOdds 100000\n"
        "poke tank 2 Speed 0\npoke tank 3 Speed 0\n"
        "poke shot 2 X 315\npoke shot 2 Y 380\npoke shot 2 Width 10\npoke shot 2 Height 10\npoke shot 2 Speed 5\n"
        "poke shot 2 FromEnemy true\npoke shot 2 Owner 2\npoke shot 2 Dir 3\npoke shot 2 Active true\ntick 12\n");
  EXPECT_TRUE(g.S.Local().Out && g.S.Other().Out);
  EXPECT_TRUE(g.S.GameOver);
  EXPECT_FALSE(g.Sent());
}

// A press and release between two frames acts once, for either player and
// whichever key of theirs: the key's press waits for the tick (or acts at
// once, for the keys that always have).
TEST(TwoPlayersHere, ATapShorterThanAFrameActsOnceForEitherPlayer) {
  struct Case {
    const char* Key;
    int Slot;
    bool Mine;
  };
  for (const Case& c : {Case{"Space", 0, false}, Case{"Z", 0, false}, Case{"M", 0, true}, Case{"LCtrl", 1, false},
                        Case{"LShift", 1, true}}) {
    TwoHere g;
    g.Run(std::string("keydown ") + c.Key + "\nkeyup " + c.Key + "\ntick\n");
    const TPlayer& p = g.S.Player(c.Slot);
    EXPECT_EQ(p.LevelScore, -1) << c.Key;
    if (c.Mine)
      EXPECT_EQ(g.S.Tanks[std::size_t(c.Slot)].MinesLaid, 1) << c.Key;
    else
      EXPECT_TRUE(g.S.Shots[std::size_t(c.Slot)].Active) << c.Key;
    g.Run("tick 40\n");
    EXPECT_EQ(p.LevelScore, -1) << c.Key << ": once only";
    EXPECT_EQ(g.S.Player(1 - c.Slot).LevelScore, 0) << c.Key;
  }
}

// Player 2's start button on the results screen is player 1's Enter: a
// player who is out comes back and the game goes on; each player's levels
// won are their own, and a comeback starts only that player's count afresh.
TEST(TwoPlayersHere, AStartOnTheResultsBringsThatPlayerBackAndLevelsWonAreEachPlayersOwn) {
  TwoHere g;
  g.Run("poke OtherLives 1\npoke OtherLevelScore 40\n");
  g.EnemyShotAt(1);
  ASSERT_TRUE(g.S.Other().Out);
  g.Run("poke QuotaSmall 0\npoke QuotaLarge 0\npoke QuotaBauta 0\npoke QuotaFast 0\npoke QuotaSmart 0\n"
        "poke tank 3 Alive false\npoke tank 2 X 200\npoke tank 2 Y 200\npoke tank 2 Dir 3\npoke tank 2 Armour 1\n"
        "keydown Space\nkeyup Space\ntick 60\n");
  ASSERT_TRUE(g.S.ShowResults);
  EXPECT_EQ(g.S.Local().LevelsWon, 1);
  EXPECT_EQ(g.S.Other().LevelsWon, 1);
  EXPECT_EQ(g.S.Other().TotalScore, 40) << "banked once, when player 2 went out";
  g.Run("joybutton2 4 down\ntick\njoybutton2 4 up\n");
  EXPECT_FALSE(g.S.ShowResults) << "the game goes on";
  EXPECT_FALSE(g.S.Other().Out) << "and player 2 is back";
  EXPECT_EQ(g.S.Other().Lives, 3);
  EXPECT_EQ(g.S.Other().TotalScore, 0);
  EXPECT_EQ(g.S.Other().LevelsWon, 0);
  EXPECT_EQ(g.S.Local().LevelsWon, 1) << "player 1's count stays";
}

TEST(TwoPlayersHere, TheDumpCarriesTheSecondPlayerOnlyInThisMode) {
  TwoHere g;
  g.Run("dump\n");
  const std::string local = g.out.str();
  for (const char* key : {"\"SameComputer\":true,\"OtherLives\":3,\"OtherShotsFired\":0,\"OtherPlayerOut\":false,"
                          "\"OtherEngineRunning\":false,\"OtherBricksDestroyed\":0,\"OtherStonesDestroyed\":0,"
                          "\"OtherBridgesDestroyed\":0,\"OtherLevelsWon\":0,\"OtherMines\":[{"})
    EXPECT_NE(local.find(key), std::string::npos) << key;
  std::ostringstream out;
  Simulator single{out, "./levels/", 7};
  std::istringstream script("newgame\ndump\nmode host\ndump\n");
  single.Run(script);
  EXPECT_EQ(out.str().find("SameComputer"), std::string::npos);
  EXPECT_EQ(out.str().find("OtherMines"), std::string::npos);
}

}  // namespace
}  // namespace tl::sim
