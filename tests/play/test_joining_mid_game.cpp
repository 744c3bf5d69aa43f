// Two whole games linked as host and joining side, the player on the joining
// side coming while the host's game is under way: the host sends the game as
// it stands, and the player who joins has the field as it is and plays at once.
#include <gtest/gtest.h>

#include "game/status_line.h"
#include "levels/game_flow.h"
#include "play/key_handlers.h"
#include "play/two_player.h"
#include "two_player_fixture.h"

namespace tl::test {
namespace {

// Whatever of the field the two sides must show alike, or "" when they do.
std::string FieldDifference(const GameState& a, const GameState& b) {
  std::ostringstream o;
  for (int k = 0; k < TankSlots; ++k) {
    const TTank &x = a.Tanks[std::size_t(k)], &y = b.Tanks[std::size_t(k)];
    if (x.Alive != y.Alive) o << "tank " << k << " alive; ";
    if (x.Alive && y.Alive &&
        (x.X != y.X || x.Y != y.Y || x.Dir != y.Dir || x.Kind != y.Kind || x.Armour != y.Armour))
      o << "tank " << k << "; ";
  }
  for (int k = 0; k < ShotSlots; ++k) {
    const TShot &x = a.Shots[std::size_t(k)], &y = b.Shots[std::size_t(k)];
    if (x.Active != y.Active || (x.Active && (x.X != y.X || x.Y != y.Y || x.Dir != y.Dir))) o << "shot " << k << "; ";
  }
  for (int k = 0; k < PowerUpSlots; ++k) {
    const TPowerUp &x = a.PowerUps[std::size_t(k)], &y = b.PowerUps[std::size_t(k)];
    if (x.Present != y.Present || (x.Present && (x.Kind != y.Kind || x.X != y.X))) o << "power-up " << k << "; ";
  }
  if (a.BlockCount != b.BlockCount) o << "block count; ";
  for (std::int32_t i = 0; i < std::min(a.BlockCount, b.BlockCount); ++i) {
    const TBlock &x = a.Blocks[std::size_t(i)], &y = b.Blocks[std::size_t(i)];
    if (x.Present != y.Present || x.Kind != y.Kind || x.Strength != y.Strength || x.X != y.X) o << "block " << i << "; ";
  }
  const auto quota = [](const GameState& s) { return s.QuotaSmall + s.QuotaLarge + s.QuotaBauta + s.QuotaFast + s.QuotaSmart; };
  if (quota(a) != quota(b)) o << "quota; ";
  if (a.LevelName != b.LevelName || a.LevelNumber != b.LevelNumber) o << "level; ";
  if (a.LevelTime != b.LevelTime || a.HomeShield != b.HomeShield) o << "time or shield; ";
  return o.str();
}

class JoiningMidGame : public TwoPlayerTest {
 protected:
  // The host's player starts a game and plays on alone, the copy on the
  // joining side not yet in the session.
  void HostPlaysAlone(int ticks) {
    pair.JoinerLeaves("Bert");
    pair.Host.Boxes.Messages.clear();
    HostPressesButton4();
    pair.Tick();
    HostPressesButton4();
    ASSERT_TRUE(host.Playing && !host.LevelIntro);
    Gunner gunner(host, pair.Host.Keys.Held);
    for (int i = 0; i < ticks; ++i) {
      gunner.Tick();
      pair.Tick();
    }
    pair.Host.Keys.Held.reset();
    ASSERT_TRUE(join.LevelName.empty()) << "the joining copy has seen nothing";
  }
};

TEST_F(JoiningMidGame, APlayerWhoJoinsMidLevelHasTheFieldAsItIsAndPlaysAtOnce) {
  HostPlaysAlone(400);
  ASSERT_TRUE(LevelInPlay(host));
  ASSERT_GT(host.Local().LevelScore, 0) << "the host has been busy";

  pair.JoinerJoins("Bert");
  pair.Deliver();
  EXPECT_EQ(pair.Host.Boxes.Messages, (std::vector<std::string>{"Bert is ready!"}));
  EXPECT_EQ(FieldDifference(host, join), "");
  EXPECT_TRUE(LevelInPlay(join));
  EXPECT_EQ(join.LocalPlayer, 1);
  EXPECT_TRUE(pair.Join.Timer2.Enabled());
  // This side's player starts afresh, on its start line; the host has them
  // in the game again.
  EXPECT_EQ(join.Local().Lives, 3);
  EXPECT_EQ(join.Local().LevelScore, 0);
  for (const GameState* s : {&host, &join}) {
    EXPECT_TRUE(s->Player(1).InGame);
    EXPECT_EQ(s->Tanks[1].X, 400);
    EXPECT_EQ(s->Tanks[1].Y, 440);
  }

  // Both play on to the end of the level, the two screens agreeing.
  PlayUntil([&] { return host.ShowResults && join.ShowResults; });
  ASSERT_TRUE(host.ShowResults && join.ShowResults);
  EXPECT_GT(join.Local().ShotsFired, 0);
  EXPECT_EQ(join.Other().TotalScore, host.Local().TotalScore);
}

TEST_F(JoiningMidGame, APlayerWhoJoinsOnTheResultsGoesOnWithTheHostToTheNextLevel) {
  HostPlaysAlone(0);
  tl::LevelWon(pair.Host.G);
  pair.Tick();
  ASSERT_TRUE(host.ShowResults);
  pair.JoinerJoins("Bert");
  pair.Deliver();
  EXPECT_TRUE(join.ShowResults);
  EXPECT_EQ(join.ResultsLevel, 1);
  EXPECT_EQ(join.LevelName, "Outpost");
  EXPECT_EQ(join.Other().TotalScore, host.Local().TotalScore);
  HostPressesButton4();
  pair.Tick();
  for (const GameState* s : {&host, &join}) {
    EXPECT_TRUE(s->LevelIntro);
    EXPECT_EQ(s->LevelName, "Second Wind") << "the host's next level, sent with the game";
  }
}

TEST_F(JoiningMidGame, APlayerWhoJoinsAPausedGameWaitsWithItAndIsToldWhy) {
  HostPlaysAlone(50);
  FormKeyDown(pair.Host.G, Key::Pause, false);
  pair.JoinerJoins("Bert");
  pair.Deliver();
  EXPECT_FALSE(pair.Join.DXTimer.Enabled());
  EXPECT_EQ(StatusLineText(join), "Paused by Host");
  ASSERT_NE(pair.Join.Display.Canvas.Find("Paused by Host"), nullptr) << "shown on the still picture";
  FormKeyDown(pair.Host.G, Key::Pause, false);
  pair.Deliver();
  EXPECT_TRUE(pair.Join.DXTimer.Enabled());
  EXPECT_EQ(StatusLineText(join), "");
}

// The host left and the side that joined took the game over, keeping its
// slot; the old host's copy joins again and plays the other slot.
TEST_F(JoiningMidGame, AfterTheHostLeftItsPlayerRejoinsInTheSlotLeftFree) {
  StartPlaying();
  PlayUntil([&] { return false; }, 100);
  pair.HostLeaves("Anna");
  ASSERT_TRUE(join.IsHost);
  PlayUntil([&] { return false; }, 100, false);
  pair.HostRejoins("Anna");
  pair.Deliver();
  EXPECT_FALSE(host.IsHost);
  EXPECT_EQ(host.LocalPlayer, 0);
  EXPECT_EQ(join.LocalPlayer, 1);
  EXPECT_EQ(FieldDifference(host, join), "");
  for (const GameState* s : {&host, &join}) {
    EXPECT_EQ(s->Tanks[0].X, 200);
    EXPECT_EQ(s->Tanks[0].Y, 440);
  }
  PlayUntil([&] { return join.ShowResults || join.GameOver; }, 3000);
}

}  // namespace
}  // namespace tl::test
