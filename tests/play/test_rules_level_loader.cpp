// The results screen of a won level with the messenger behind it: the host's
// scores go out when it comes up.
#include "levels/level_loader.h"

#include <gtest/gtest.h>

#include "levels/level_fixture.h"
#include "play/protocol.h"
#include "support/rules_rig.h"

namespace tl {
namespace {

using LevelLoader = test::LevelTestOf<test::RulesRig>;

// A won level: the score is banked once when the results come up, and the
// results screen still names the level just won.
TEST_F(LevelLoader, TheResultsScreenKeepsTheWonLevelAndBanksItsScoreOnce) {
  s.LevelNumber = 1;
  Load("[LevelInfo]\nName=Won\nDifficulty=Hard\nSmallTanks=2\n[Wall0]\nWallType=1\n");
  s.Local().LevelScore = 150;
  s.Local().TotalScore = 1000;
  s.Local().ShotsFired = 7;
  s.StartRequested = true;
  s.LevelNumber = 2;
  const std::string next = dir.WriteLevel(2, "[LevelInfo]\nName=Next\n");

  StartLevel(rig.G, next, true);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_FALSE(s.StartRequested);
  EXPECT_EQ(s.Local().TotalScore, 1150);
  EXPECT_EQ(s.Local().LevelScore, 150);
  EXPECT_EQ(s.Local().ShotsFired, 7);
  EXPECT_EQ(s.ResultsLevel, 1);
  EXPECT_EQ(s.LevelName, "Won");
  EXPECT_EQ(s.DifficultyText, "Hard");
  EXPECT_EQ(s.LevelSmall, 2);
  EXPECT_EQ(s.BlockCount, 0);
  EXPECT_TRUE(rig.Net.Sent.empty());  // the scores go out only from a two-player host

  // Leaving the results screen reads the next file without banking again.
  LoadLevel(rig.G, next);
  EXPECT_EQ(s.Local().TotalScore, 1150);
  EXPECT_EQ(s.Local().LevelScore, 0);
  EXPECT_EQ(s.Local().ShotsFired, 0);
  EXPECT_EQ(s.ResultsLevel, 2);
  EXPECT_EQ(s.LevelName, "Next");
}

TEST_F(LevelLoader, ATwoPlayerHostSendsItsScoresWhenTheResultsComeUp) {
  s.SinglePlayer = false;
  s.IsHost = true;
  s.Local().LevelScore = 40;
  s.Local().TotalScore = 60;
  StartLevel(rig.G, dir.Path("level2.tlv"), true);
  EXPECT_EQ(rig.Net.Sent, (std::vector<test::SentMessage>{{MsgLevelScores, "40;100;"}}));

  rig.Net.Sent.clear();
  s.IsHost = false;  // the joining side keeps quiet
  StartLevel(rig.G, dir.Path("level2.tlv"), true);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

}  // namespace
}  // namespace tl
