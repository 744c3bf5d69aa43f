// The game flow with the messenger behind it: what the other side is told
// of new games, won levels and skips, and what it keeps of the host's word.
#include "levels/game_flow.h"

#include <gtest/gtest.h>

#include "levels/game_flow_fixture.h"
#include "levels/ini_file.h"
#include "levels/level_files.h"
#include "play/protocol.h"
#include "support/rules_rig.h"

namespace tl {
namespace {

using Sent = std::vector<test::SentMessage>;
using GameFlow = test::GameFlowOf<test::RulesRig>;

// The message that carries the host's file of level n, as it lies on its disk.
test::SentMessage LevelFileOf(const GameState& s, std::int32_t n) {
  // The expected file message is the level number, a semicolon, then the file's whole text as read
  // from disk, so it matches whatever the fixture wrote for that level.
  return {MsgLevelFile, std::to_string(n) + ";" + IniFile::ReadText(LevelFileName(s, n))};
}

// Every field set below stands for a finished game. NewGame puts each one back, and because this
// game is one-player it takes level 1 without a draw and sends nothing.
TEST_F(GameFlow, ANewGameStartsAfreshAtLevelOne) {
  s.Cheated = s.OtherPlayerMoving = s.Local().EngineRunning = s.Local().Out = true;
  s.Local().TotalScore = 900;
  s.Local().LevelScore = 40;
  s.Local().Lives = 0;
  s.Player(0).InGame = s.Player(1).InGame = false;
  s.ShowResults = s.Playing = s.GameOver = true;
  s.SavedPlayers[0] = s.SavedPlayers[1] = TTank{KindSmall, 0, 0, 0, 0, 3, 3, 9};
  s.Local().LevelsWon = 5;
  s.EnemyFireOdds = 20;
  s.LevelNumber = 3;

  NewGame(rig.G);

  EXPECT_FALSE(s.Cheated || s.OtherPlayerMoving || s.Local().EngineRunning || s.Local().Out);
  EXPECT_EQ(s.Local().TotalScore, 0);
  EXPECT_EQ(s.Local().LevelScore, 0);
  EXPECT_EQ(s.Local().Lives, 3);
  EXPECT_TRUE(s.Player(0).InGame && s.Player(1).InGame);
  EXPECT_FALSE(s.ShowResults || s.Playing || s.GameOver);
  EXPECT_EQ(s.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[0].Armour, 3);  // only Speed says whether anything is carried
  EXPECT_EQ(s.Local().LevelsWon, 0);
  // Fire odds start at 50, and each won level lowers them; the won-level test below shows 48 after
  // one win.
  EXPECT_EQ(s.EnemyFireOdds, 50);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_EQ(s.LevelName, "L1");
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

// Levels 2 and 3 start out marked used, yet only level 2 is marked afterwards, so the host clears
// the old marks before it draws. A queued draw of 1 lands it on level 2, and the level file goes
// out ahead of the new-game message that names it.
TEST_F(GameFlow, AHostDrawsTheFirstLevelAndTellsTheOtherSide) {
  BeHost();
  RandomOrder(3);
  s.LevelUsed[2] = s.LevelUsed[3] = true;  // from an earlier game
  rnd.Queue(1);
  NewGame(rig.G);
  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_EQ(UsedLevels(), std::vector<int>{2});
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_EQ(rig.Net.Sent, (Sent{LevelFileOf(s, 2), {MsgNewGame, "2;"}}));
}

// The joining side takes the level number as the host's message left it. It makes no draw and
// sends no message, and only reads the name for that number.
TEST_F(GameFlow, TheJoiningSideKeepsTheLevelItWasSent) {
  s.SinglePlayer = false;
  s.IsHost = false;
  RandomOrder(3);
  s.LevelNumber = 3;
  NewGame(rig.G);
  EXPECT_EQ(s.LevelNumber, 3);
  EXPECT_EQ(s.LevelName, "L3");
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

TEST_F(GameFlow, AWonLevelCarriesThePlayersOnAndShowsTheResults) {
  BeHost();
  NewGame(rig.G);
  rig.Net.Sent.clear();
  s.Tanks[0] = TTank{KindSmall, 1, 2, 40, 40, 3, 4, 8, AmmoHard, true, true, DirUp, false, TerrainHover, 1};
  s.Tanks[1] = TTank{KindSmall, 1, 2, 40, 40, 2, 3, 5, AmmoFast, false, false, DirDown, false, TerrainGround, 0};
  s.Local().LevelScore = 120;
  s.Local().TotalScore = 500;
  // Timer2 is running before the win so that the check below can see LevelWon stop it.
  rig.G.StartTimer2();

  LevelWon(rig.G);

  EXPECT_FALSE(rig.Timer2.Enabled());
  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_TRUE(s.CarryOver);
  const auto carried = [](const TTank& t) { return std::array{t.Armour, t.Speed, t.ShotSpeed, std::int32_t(t.AmmoKind), std::int32_t(t.Terrain)}; };
  EXPECT_EQ(carried(s.SavedPlayers[0]), (std::array{3, 4, 8, 2, 7}));
  EXPECT_EQ(carried(s.SavedPlayers[1]), (std::array{2, 3, 5, 3, 0}));
  // The odds drop from the 50 that NewGame set to 48 after this one won level.
  EXPECT_EQ(s.EnemyFireOdds, 48);
  EXPECT_EQ(s.Local().LevelsWon, 1);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_FALSE(s.LevelIntro);
  // The 500 already banked plus this level's 120 gives 620, the total that also goes out in the
  // scores message.
  EXPECT_EQ(s.Local().TotalScore, 620);
  EXPECT_EQ(s.ResultsLevel, 1);  // the results name the level just won
  EXPECT_EQ(s.LevelName, "L1");
  // Messages go out in this order: the next level's file, then the win naming level 2, then this
  // side's level score and total.
  EXPECT_EQ(rig.Net.Sent, (Sent{LevelFileOf(s, 2), {MsgLevelWon, "2;1;"}, {MsgLevelScores, "120;620;"}}));
}

TEST_F(GameFlow, SkippingToTheNextLevelStartsTheScoreAfresh) {
  BeHost();
  NewGame(rig.G);
  rig.Net.Sent.clear();
  s.Cheated = s.Local().Out = s.GameOver = true;
  s.Player(1).InGame = false;
  s.EnemyFireOdds = 30;
  s.LevelUsed[7] = true;
  s.Local().TotalScore = 800;
  s.Local().LevelScore = 50;
  s.Local().Lives = 1;
  s.Local().LevelsWon = 4;
  s.SavedPlayers[0].Speed = s.SavedPlayers[1].Speed = 3;

  // Unlike NewGame, skipping resets only the scores, lives, game over, wins and carried stats. The
  // cheat and out flags, the other player's in-game flag, the fire odds and the used-level marks
  // all stay as they were.
  RestartAtNextLevel(rig.G);

  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.Local().TotalScore, 0);
  EXPECT_EQ(s.Local().LevelScore, 0);
  EXPECT_EQ(s.Local().Lives, 3);
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.Local().LevelsWon, 0);
  EXPECT_EQ(s.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);
  EXPECT_TRUE(s.Cheated && s.Local().Out);  // left as they were
  EXPECT_FALSE(s.Player(1).InGame);
  EXPECT_EQ(s.EnemyFireOdds, 30);
  EXPECT_TRUE(s.LevelUsed[7]);
  EXPECT_EQ(rig.Net.Sent, (Sent{LevelFileOf(s, 2), {MsgNewGame, "2;"}}));
}

// The joining side banks its 30 into a total of 0 and counts the win. It leaves the fire odds and
// the saved player stats alone and draws nothing.
TEST_F(GameFlow, TheJoiningSideFollowsTheHostsWonLevel) {
  s.SinglePlayer = false;
  s.IsHost = false;
  NewGame(rig.G);
  s.Local().LevelScore = 30;
  s.EnemyFireOdds = 44;
  s.SavedPlayers[1].Speed = 0;
  s.Tanks[1].Speed = 3;
  rig.G.StartTimer2();

  LevelWonByHost(rig.G, 3);

  EXPECT_EQ(s.LevelNumber, 3);
  EXPECT_FALSE(rig.Timer2.Enabled());
  EXPECT_EQ(s.Local().LevelsWon, 1);
  EXPECT_TRUE(s.CarryOver);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_EQ(s.Local().TotalScore, 30);
  EXPECT_EQ(s.ResultsLevel, 1);
  EXPECT_EQ(s.EnemyFireOdds, 44);          // the host runs the enemies
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);   // and places the players
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

// The host sends its scores, the joining side answers once, the host answers
// that once more, and the joining side ignores the last answer.
TEST_F(GameFlow, ScoresAreExchangedOncePerWonLevel) {
  s.SinglePlayer = false;
  s.IsHost = false;
  s.Local().LevelScore = 15;
  s.Local().TotalScore = 200;
  LevelScoresReceived(rig.G, 7, 8);  // not on the results screen: ignored
  EXPECT_TRUE(rig.Net.Sent.empty());

  LevelWonByHost(rig.G, 2);
  // The first scores that arrive on the results screen are kept as the other player's. This side
  // answers with its own 15 and its banked total of 200 plus 15.
  LevelScoresReceived(rig.G, 40, 300);
  EXPECT_EQ(s.Other().LevelScore, 40);
  EXPECT_EQ(s.Other().TotalScore, 300);
  EXPECT_FALSE(s.CarryOver);
  EXPECT_EQ(rig.Net.Sent, (Sent{{MsgLevelScores, "15;215;"}}));

  // A second set of scores changes nothing and sends nothing, so the exchange stops after this
  // side's single answer.
  LevelScoresReceived(rig.G, 41, 301);
  EXPECT_EQ(s.Other().LevelScore, 40);
  EXPECT_EQ(rig.Net.Sent.size(), 1u);
}

}  // namespace
}  // namespace tl
