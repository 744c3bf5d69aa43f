#include "levels/game_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "play/protocol.h"
#include "level_fixture.h"
#include "levels/level_files.h"
#include "support/doubles.h"

namespace tl {
namespace {

using Sent = std::vector<test::SentMessage>;

// Three level files, level1 to level3, each naming itself.
class GameFlow : public test::LevelTest {
 protected:
  Random& rnd = rig.Form.Rnd;

  GameFlow() {
    for (int n = 1; n <= 3; ++n) dir.WriteLevel(n, "[LevelInfo]\nName=L" + std::to_string(n) + "\n");
  }
  void BeHost() {
    s.SinglePlayer = false;
    s.IsHost = true;
  }
  void RandomOrder(std::int32_t files) {
    s.RandomLevels = true;
    s.LevelFileCount = files;
  }
  std::vector<int> UsedLevels() const {
    std::vector<int> used;
    for (int n = 0; n <= MaxRandomLevels; ++n)
      if (s.LevelUsed[std::size_t(n)]) used.push_back(n);
    return used;
  }
};

TEST_F(GameFlow, ANewGameStartsAfreshAtLevelOne) {
  s.Cheated = s.OtherPlayerMoving = s.EngineRunning = s.LocalPlayerOut = true;
  s.TotalScore = 900;
  s.LevelScore = 40;
  s.Lives = 0;
  s.Player1InGame = s.Player2InGame = false;
  s.ShowResults = s.Playing = s.GameOver = true;
  s.SavedPlayers[0] = s.SavedPlayers[1] = TTank{KindSmall, 0, 0, 0, 0, 3, 3, 9};
  s.LevelsWon = 5;
  s.EnemyFireOdds = 20;
  s.LevelNumber = 3;

  NewGame(rig.G);

  EXPECT_FALSE(s.Cheated || s.OtherPlayerMoving || s.EngineRunning || s.LocalPlayerOut);
  EXPECT_EQ(s.TotalScore, 0);
  EXPECT_EQ(s.LevelScore, 0);
  EXPECT_EQ(s.Lives, 3);
  EXPECT_TRUE(s.Player1InGame && s.Player2InGame);
  EXPECT_FALSE(s.ShowResults || s.Playing || s.GameOver);
  EXPECT_EQ(s.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[0].Armour, 3);  // only Speed says whether anything is carried
  EXPECT_EQ(s.LevelsWon, 0);
  EXPECT_EQ(s.EnemyFireOdds, 50);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_EQ(s.LevelName, "L1");
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

TEST_F(GameFlow, AHostDrawsTheFirstLevelAndTellsTheOtherSide) {
  BeHost();
  RandomOrder(3);
  s.LevelUsed[2] = s.LevelUsed[3] = true;  // from an earlier game
  rnd.Queue(1);
  NewGame(rig.G);
  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_EQ(UsedLevels(), std::vector<int>{2});
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_EQ(rig.Net.Sent, (Sent{{MsgNewGame, "2;"}}));
}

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
  s.LevelScore = 120;
  s.TotalScore = 500;
  rig.G.StartTimer2();

  LevelWon(rig.G);

  EXPECT_FALSE(rig.Form.Timer2.Enabled());
  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_TRUE(s.CarryOver);
  const auto carried = [](const TTank& t) { return std::array{t.Armour, t.Speed, t.ShotSpeed, std::int32_t(t.AmmoKind), std::int32_t(t.Terrain)}; };
  EXPECT_EQ(carried(s.SavedPlayers[0]), (std::array{3, 4, 8, 2, 7}));
  EXPECT_EQ(carried(s.SavedPlayers[1]), (std::array{2, 3, 5, 3, 0}));
  EXPECT_EQ(s.EnemyFireOdds, 48);
  EXPECT_EQ(s.LevelsWon, 1);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_EQ(s.TotalScore, 620);
  EXPECT_EQ(s.ResultsLevel, 1);  // the results name the level just won
  EXPECT_EQ(s.LevelName, "L1");
  EXPECT_EQ(rig.Net.Sent, (Sent{{MsgLevelWon, "2;1;"}, {MsgLevelScores, "120;620;"}}));
}

TEST_F(GameFlow, LeavingTheResultsScreenLoadsTheNextLevelWithoutBankingAgain) {
  NewGame(rig.G);
  s.LevelScore = 70;
  LevelWon(rig.G);
  EXPECT_EQ(s.TotalScore, 70);
  s.StartRequested = true;
  rig.Ticks(1);
  EXPECT_FALSE(s.ShowResults);
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_EQ(s.ResultsLevel, 2);
  EXPECT_EQ(s.LevelScore, 0);
  EXPECT_EQ(s.TotalScore, 70);
}

TEST_F(GameFlow, InSequenceTheLevelAfterTheLastIsLevelOne) {
  const struct {
    std::int32_t From, Next;
  } cases[] = {{1, 2}, {2, 3}, {3, 1}, {9, 1}, {INT32_MAX, 1}, {-5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.From);
    s.LevelNumber = c.From;
    EXPECT_EQ(NextLevelNumber(rig.G), c.Next);
  }
  EXPECT_EQ(rnd.Draws(), 0u);

  s.LevelNumber = 3;
  s.LevelsWon = 3;
  LevelWon(rig.G);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_EQ(s.LevelsWon, 4);  // keeps counting through the wrap
}

TEST_F(GameFlow, ADirectoryIsNoLevelFile) {
  std::filesystem::create_directory(dir.LevelPath(4));
  s.LevelNumber = 3;
  EXPECT_EQ(NextLevelNumber(rig.G), 1);
  EXPECT_EQ(CountLevelFiles(s), 3);
}

TEST_F(GameFlow, CountingLevelFilesStopsAtTheFirstGap) {
  dir.WriteLevel(5, "");
  EXPECT_EQ(CountLevelFiles(s), 3);
  test::LevelDir empty;
  test::Rig none(empty.ProgramDir());
  EXPECT_EQ(CountLevelFiles(none.S), 0);
}

TEST_F(GameFlow, EnemiesFireMoreOftenWithEachWonLevelDownToOneInTwenty) {
  NewGame(rig.G);
  std::vector<std::int32_t> odds;
  for (int won = 0; won < 17; ++won) {
    LevelWon(rig.G);
    odds.push_back(s.EnemyFireOdds);
  }
  EXPECT_EQ(odds, (std::vector<std::int32_t>{48, 46, 44, 42, 40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 20, 20, 20}));
  RestartAtNextLevel(rig.G);
  EXPECT_EQ(s.EnemyFireOdds, 20);
  NewGame(rig.G);
  EXPECT_EQ(s.EnemyFireOdds, 50);
}

// Random order draws Random(count) + 1 again and again until it finds a level
// not yet played; once all have come up the table starts over.
TEST_F(GameFlow, RandomOrderRedrawsUntilItFindsAFreeLevel) {
  RandomOrder(3);
  rnd.Queue(1);
  NewGame(rig.G);
  EXPECT_EQ(s.LevelNumber, 2);
  rnd.Queue(1);
  rnd.Queue(0);
  LevelWon(rig.G);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_EQ(UsedLevels(), (std::vector<int>{1, 2}));
  rnd.Queue(0);
  rnd.Queue(1);
  rnd.Queue(2);
  LevelWon(rig.G);
  EXPECT_EQ(s.LevelNumber, 3);
  EXPECT_TRUE(UsedLevels().empty());  // every level has come up: the table starts over
  rnd.Queue(2);
  LevelWon(rig.G);
  EXPECT_EQ(s.LevelNumber, 3);  // the level just played may come again at once
  EXPECT_EQ(rnd.Draws(), 7u);
  EXPECT_EQ(rnd.Queued(), 0u);
}

TEST_F(GameFlow, RandomOrderPlaysEveryLevelOnceBeforeAnyAgain) {
  RandomOrder(3);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    rnd.Seed(seed);
    NewGame(rig.G);
    std::set<std::int32_t> levels{s.LevelNumber};
    LevelWon(rig.G);
    levels.insert(s.LevelNumber);
    LevelWon(rig.G);
    levels.insert(s.LevelNumber);
    EXPECT_EQ(levels, (std::set<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(UsedLevels().empty());
  }
}

TEST_F(GameFlow, AMissingFileInRandomOrderCostsOneMoreDrawThatIsNotTested) {
  RandomOrder(5);  // only files 1 to 3 are there
  rnd.Queue(3);
  rnd.Queue(4);
  EXPECT_EQ(NextLevelNumber(rig.G), 5);
  EXPECT_EQ(rnd.Draws(), 2u);
  EXPECT_EQ(UsedLevels(), (std::vector<int>{4, 5}));
}

TEST_F(GameFlow, RandomOrderWithoutAnyLevelFilePlaysLevelOne) {
  test::LevelDir empty;
  test::Rig none(empty.ProgramDir());
  none.S.RandomLevels = true;
  none.S.LevelFileCount = 0;
  NewGame(none.G);
  EXPECT_EQ(none.S.LevelNumber, 1);
  EXPECT_EQ(none.S.LevelName, "Default");
  LevelWon(none.G);
  EXPECT_EQ(none.S.LevelNumber, 1);
  EXPECT_EQ(none.Form.Rnd.Draws(), 0u);
}

TEST_F(GameFlow, RandomOrderTakesTheFirstHundredOfManyLevels) {
  RandomOrder(150);
  rnd.Queue(99);
  EXPECT_EQ(DrawRandomLevel(rig.G), 100);
  std::set<std::int32_t> drawn{100};
  for (int i = 1; i < 100; ++i) drawn.insert(DrawRandomLevel(rig.G));
  EXPECT_EQ(drawn.size(), 100u);
  EXPECT_EQ(*drawn.rbegin(), 100);
  EXPECT_TRUE(UsedLevels().empty());
}

TEST_F(GameFlow, AFullTableLeftByAnotherCountStillGivesALevel) {
  RandomOrder(5);
  s.LevelUsed[1] = s.LevelUsed[2] = s.LevelUsed[3] = true;
  s.LevelFileCount = 3;
  rnd.Queue(2);
  EXPECT_EQ(DrawRandomLevel(rig.G), 3);
  EXPECT_EQ(UsedLevels(), std::vector<int>{3});
}

TEST_F(GameFlow, SkippingToTheNextLevelStartsTheScoreAfresh) {
  BeHost();
  NewGame(rig.G);
  rig.Net.Sent.clear();
  s.Cheated = s.LocalPlayerOut = s.GameOver = true;
  s.Player2InGame = false;
  s.EnemyFireOdds = 30;
  s.LevelUsed[7] = true;
  s.TotalScore = 800;
  s.LevelScore = 50;
  s.Lives = 1;
  s.LevelsWon = 4;
  s.SavedPlayers[0].Speed = s.SavedPlayers[1].Speed = 3;

  RestartAtNextLevel(rig.G);

  EXPECT_EQ(s.LevelNumber, 2);
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.TotalScore, 0);
  EXPECT_EQ(s.LevelScore, 0);
  EXPECT_EQ(s.Lives, 3);
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.LevelsWon, 0);
  EXPECT_EQ(s.SavedPlayers[0].Speed, 0);
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);
  EXPECT_TRUE(s.Cheated && s.LocalPlayerOut);  // left as they were
  EXPECT_FALSE(s.Player2InGame);
  EXPECT_EQ(s.EnemyFireOdds, 30);
  EXPECT_TRUE(s.LevelUsed[7]);
  EXPECT_EQ(rig.Net.Sent, (Sent{{MsgNewGame, "2;"}}));
}

TEST_F(GameFlow, TheJoiningSideFollowsTheHostsWonLevel) {
  s.SinglePlayer = false;
  s.IsHost = false;
  NewGame(rig.G);
  s.LevelScore = 30;
  s.EnemyFireOdds = 44;
  s.SavedPlayers[1].Speed = 0;
  s.Tanks[1].Speed = 3;
  rig.G.StartTimer2();

  LevelWonByHost(rig.G, 3);

  EXPECT_EQ(s.LevelNumber, 3);
  EXPECT_FALSE(rig.Form.Timer2.Enabled());
  EXPECT_EQ(s.LevelsWon, 1);
  EXPECT_TRUE(s.CarryOver);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_EQ(s.TotalScore, 30);
  EXPECT_EQ(s.ResultsLevel, 1);
  EXPECT_EQ(s.EnemyFireOdds, 44);          // the host runs the enemies
  EXPECT_EQ(s.SavedPlayers[1].Speed, 0);   // and places the players
  EXPECT_EQ(rnd.Draws(), 0u);
  EXPECT_TRUE(rig.Net.Sent.empty());
}

// The five-second entry wave belongs to the level that started it: a level won
// before it came brings no enemy onto the results screen or into the next
// intro, and the next level's waves come on its own schedule.
TEST_F(GameFlow, AWonLevelTakesItsPendingEntryWaveWithIt) {
  const auto alive = [&] {
    int n = 0;
    for (int slot = FirstEnemySlot; slot < TankSlots; ++slot) n += s.Tanks[std::size_t(slot)].Alive ? 1 : 0;
    return n;
  };
  s.SimultanTanks = 6;
  NewGame(rig.G);
  s.StartRequested = true;
  rig.Ticks(1);
  ASSERT_TRUE(s.Playing && !s.LevelIntro);
  ASSERT_EQ(alive(), 3);
  ASSERT_TRUE(rig.Form.Timer1.Enabled());
  rig.Ticks(60);  // about two seconds of play
  LevelWon(rig.G);
  const std::uint64_t draws = rnd.Draws();

  rig.Ticks(30);  // a second on the results screen
  ASSERT_TRUE(s.ShowResults);
  s.StartRequested = true;
  rig.Ticks(1);
  ASSERT_TRUE(s.LevelIntro);
  const std::int32_t quota = s.QuotaSmall + s.QuotaLarge + s.QuotaBauta + s.QuotaFast + s.QuotaSmart;
  rig.Ticks(110);  // most of the intro, five seconds after the level before began
  ASSERT_TRUE(s.LevelIntro);
  EXPECT_EQ(alive(), 0) << "no enemy enters before play begins";
  EXPECT_EQ(s.QuotaSmall + s.QuotaLarge + s.QuotaBauta + s.QuotaFast + s.QuotaSmart, quota);
  EXPECT_FALSE(s.EnemiesEntered);
  EXPECT_EQ(rnd.Draws(), draws) << "nothing was drawn for an entry";

  while (s.LevelIntro) rig.Ticks(1);
  ASSERT_TRUE(s.Playing);
  EXPECT_EQ(alive(), 3);
  for (int slot : {2, 3, 4}) {
    EXPECT_EQ(s.Tanks[std::size_t(slot)].X, s.SpawnPoints[std::size_t(slot - 2)].X) << slot;
    EXPECT_EQ(s.Tanks[std::size_t(slot)].Y, 0) << slot;
  }
  rig.Ticks(5000 / 31 - 2);
  EXPECT_EQ(alive(), 3) << "the second wave comes five seconds after play began";
  rig.Ticks(4);
  EXPECT_EQ(alive(), 6);
}

// A shot of the other side's that arrives after the win, and the mines laid
// in the level won, do not come into the next level, on either side.
TEST_F(GameFlow, NothingFiredOrLaidComesIntoTheNextLevel) {
  for (const bool host : {true, false}) {
    test::Rig r(dir.ProgramDir());
    GameState& g = r.S;
    g.SinglePlayer = false;
    g.IsHost = host;
    g.LocalPlayer = host ? 0 : 1;
    NewGame(r.G);
    TTank& own = g.Tanks[std::size_t(g.LocalPlayer)];
    own.MinesLaid = 3;  // three mines down, none gone off
    if (host)
      LevelWon(r.G);
    else
      LevelWonByHost(r.G, 2);
    TShot& late = g.Shots[std::size_t(1 - g.LocalPlayer)];
    late.Active = true;
    late.Width = late.Height = 10;
    late.Speed = 5;
    late.Owner = 1 - g.LocalPlayer;
    g.StartRequested = true;
    r.Ticks(1);
    ASSERT_TRUE(g.LevelIntro) << host;
    g.StartRequested = true;
    r.Ticks(1);
    ASSERT_TRUE(g.Playing && !g.LevelIntro) << host;
    for (const TShot& shot : g.Shots) EXPECT_FALSE(shot.Active) << host;
    EXPECT_EQ(own.MinesLaid, 0) << host << ": the new level's mines are all to lay";
  }
}

// The host sends its scores, the joining side answers once, the host answers
// that once more, and the joining side ignores the last answer.
TEST_F(GameFlow, ScoresAreExchangedOncePerWonLevel) {
  s.SinglePlayer = false;
  s.IsHost = false;
  s.LevelScore = 15;
  s.TotalScore = 200;
  LevelScoresReceived(rig.G, 7, 8);  // not on the results screen: ignored
  EXPECT_TRUE(rig.Net.Sent.empty());

  LevelWonByHost(rig.G, 2);
  LevelScoresReceived(rig.G, 40, 300);
  EXPECT_EQ(s.OtherLevelScore, 40);
  EXPECT_EQ(s.OtherTotalScore, 300);
  EXPECT_FALSE(s.CarryOver);
  EXPECT_EQ(rig.Net.Sent, (Sent{{MsgLevelScores, "15;215;"}}));

  LevelScoresReceived(rig.G, 41, 301);
  EXPECT_EQ(s.OtherLevelScore, 40);
  EXPECT_EQ(rig.Net.Sent.size(), 1u);
}

}  // namespace
}  // namespace tl
