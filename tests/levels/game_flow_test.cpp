#include "levels/game_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "levels/game_flow_fixture.h"
#include "levels/level_files.h"
#include "support/level_rig.h"

namespace tl {
namespace {


using GameFlow = test::GameFlowOf<test::LevelRig>;

TEST_F(GameFlow, LeavingTheResultsScreenLoadsTheNextLevelWithoutBankingAgain) {
  NewGame(rig.G);
  s.Local().LevelScore = 70;
  LevelWon(rig.G);
  EXPECT_EQ(s.Local().TotalScore, 70);
  s.StartRequested = true;
  rig.Ticks(1);
  EXPECT_FALSE(s.ShowResults);
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.LevelName, "L2");
  EXPECT_EQ(s.ResultsLevel, 2);
  EXPECT_EQ(s.Local().LevelScore, 0);
  EXPECT_EQ(s.Local().TotalScore, 70);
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
  s.Local().LevelsWon = 3;
  LevelWon(rig.G);
  EXPECT_EQ(s.LevelNumber, 1);
  EXPECT_EQ(s.Local().LevelsWon, 4);  // keeps counting through the wrap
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
  test::LevelRig none(empty.ProgramDir());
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
  test::LevelRig none(empty.ProgramDir());
  none.S.RandomLevels = true;
  none.S.LevelFileCount = 0;
  NewGame(none.G);
  EXPECT_EQ(none.S.LevelNumber, 1);
  EXPECT_EQ(none.S.LevelName, "Default");
  LevelWon(none.G);
  EXPECT_EQ(none.S.LevelNumber, 1);
  EXPECT_EQ(none.Rnd.Draws(), 0u);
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
  ASSERT_TRUE(rig.Timer1.Enabled());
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
    test::LevelRig r(dir.ProgramDir());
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

}  // namespace
}  // namespace tl
