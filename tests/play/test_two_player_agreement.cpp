// Two whole games linked as host and joining side: where the two screens of
// one game used to disagree — the facing of new enemies, a mine's victim, the
// tank of a player who is out, the continue past the results, and a level
// whose host left before its first enemies came.
#include <gtest/gtest.h>

#include "levels/game_flow.h"
#include "play/key_handlers.h"
#include "support/gunner.h"
#include "two_player_fixture.h"

namespace tl::test {
namespace {

class Agreement : public TwoPlayerTest {
 protected:
  // A mine of the side's own player, lying under the tank of the slot.
  static void MineUnder(GameState& s, int slot) {
    const TTank& t = s.Tanks[std::size_t(slot)];
    TMine& mine = s.Mines[1];
    mine.Active = true;
    mine.X = t.X + 15;
    mine.Y = t.Y + 15;
    mine.Width = mine.Height = 10;
  }

  std::size_t SentSince(const Side& side, std::size_t from, std::int32_t type) const {
    std::size_t n = 0;
    for (std::size_t i = from; i < side.Net.Sent.size(); ++i) n += side.Net.Sent[i].Type == type ? 1 : 0;
    return n;
  }
};

TEST_F(Agreement, NewEnemiesFaceTheSameWayOnBothSides) {
  StartPlaying();
  // The first five seconds: the entries of the start and the first wave.
  for (int tick = 0; tick < 170; ++tick) {
    for (int k = FirstEnemySlot; k < TankSlots; ++k) {
      const TTank &a = host.Tanks[std::size_t(k)], &b = join.Tanks[std::size_t(k)];
      ASSERT_EQ(a.Alive, b.Alive) << "tick " << tick << ", tank " << k;
      if (a.Alive) {
        ASSERT_EQ(int(a.Dir), int(b.Dir)) << "tick " << tick << ", tank " << k;
      }
    }
    pair.Tick();
  }
}

TEST_F(Agreement, AnEnemyOnTheHostsMineLeavesNoGhostOnTheJoiningSide) {
  StartPlaying();
  // Enemy 2 in the open, as both sides know it, over a mine of the host's
  // player; the quota is used up, so no other tank takes its slot.
  for (GameState* s : {&host, &join}) {
    TTank& e = s->Tanks[2];
    e.X = 300;
    e.Y = 200;
    e.Dir = DirDown;
    s->QuotaSmall = s->QuotaLarge = s->QuotaBauta = s->QuotaFast = s->QuotaSmart = 0;
  }
  ASSERT_TRUE(host.Tanks[3].Alive) << "another enemy stays: the level goes on";
  MineUnder(host, 2);
  const std::int32_t joinScore = join.Local().LevelScore;
  pair.Tick();
  ASSERT_FALSE(host.Mines[1].Active) << "the mine went off";
  EXPECT_FALSE(host.Tanks[2].Alive);
  EXPECT_FALSE(join.Tanks[2].Alive) << "a ghost of the destroyed enemy";
  EXPECT_EQ(join.Local().LevelScore, joinScore) << "the host's mine scores for the host";
  EXPECT_GT(host.Local().LevelScore, 0);
}

// However a player goes out, neither screen keeps their tank on the field.
enum class WayOut { JoinerOnOwnMine, HostOnOwnMine, HomeBaseFalls };

class OutOfTheGame : public Agreement, public testing::WithParamInterface<WayOut> {};

TEST_P(OutOfTheGame, NeitherScreenKeepsTheTankOfAPlayerWhoIsOut) {
  StartPlaying();
  const WayOut way = GetParam();
  if (way == WayOut::JoinerOnOwnMine) {
    join.Local().Lives = 1;
    MineUnder(join, 1);
    pair.Join.Keys.Held.set(IsRight);  // clear of the stones round the home base
  } else if (way == WayOut::HostOnOwnMine) {
    host.Local().Lives = 1;
    MineUnder(host, 0);
    pair.Host.Keys.Held.set(IsLeft);
  } else {
    // An enemy shot over the home base.
    TShot& shot = host.Shots[2];
    shot = TShot{};
    shot.X = HomeX + 35;
    shot.Y = HomeY + 10;
    shot.Width = shot.Height = 10;
    shot.Speed = 5;
    shot.Dir = DirDown;
    shot.Owner = 2;
    shot.FromEnemy = true;
    shot.Active = true;
  }
  pair.Ticks(2);
  pair.Host.Keys.Held.reset();
  pair.Join.Keys.Held.reset();
  pair.Ticks(3);
  const bool hostOut = way != WayOut::JoinerOnOwnMine, joinerOut = way != WayOut::HostOnOwnMine;
  EXPECT_EQ(host.Local().Out, hostOut);
  EXPECT_EQ(join.Local().Out, joinerOut);
  for (const GameState* s : {&host, &join}) {
    const char* where = s == &host ? "on the host" : "on the joining side";
    EXPECT_EQ(s->Tanks[0].Alive, !hostOut) << where;
    EXPECT_EQ(s->Tanks[1].Alive, !joinerOut) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Agreement, OutOfTheGame,
                         testing::Values(WayOut::JoinerOnOwnMine, WayOut::HostOnOwnMine, WayOut::HomeBaseFalls),
                         [](const testing::TestParamInfo<WayOut>& info) {
                           switch (info.param) {
                             case WayOut::JoinerOnOwnMine: return "TheJoiningPlayerOnItsOwnMine";
                             case WayOut::HostOnOwnMine: return "TheHostsPlayerOnItsOwnMine";
                             default: return "TheHomeBaseFalls";
                           }
                         });

TEST_F(Agreement, OneEnterOnTheResultsGoesOnOnceAndTheNextIntroRunsOnBothSides) {
  StartPlaying();
  LevelWon(pair.Host.G);
  pair.Ticks(3);
  ASSERT_TRUE(host.ShowResults && join.ShowResults);
  const std::size_t from = pair.Host.Net.Sent.size();
  FormKeyDown(pair.Host.G, Key::Enter, false);
  pair.Ticks(4);
  EXPECT_EQ(SentSince(pair.Host, from, MsgContinue), 1u);
  for (const GameState* s : {&host, &join}) {
    EXPECT_FALSE(s->ShowResults);
    EXPECT_TRUE(s->LevelIntro) << "the intro of level 2 runs";
    EXPECT_EQ(s->LevelName, "Second Wind");
  }
}

// The joining side cut its own intro short and plays; the host, still in its
// intro, leaves before any enemy came in.
TEST_F(Agreement, AHostLeavingAtTheLevelsStartLeavesALevelThatCanBeWon) {
  HostPressesButton4();  // a new game: both sides in the intro
  ASSERT_TRUE(join.LevelIntro);
  pair.Join.Keys.Held.set(std::size_t(Button(4)));
  pair.Tick();
  pair.Join.Keys.Held.reset();
  ASSERT_TRUE(join.Playing && !join.LevelIntro);
  ASSERT_TRUE(host.LevelIntro);
  ASSERT_FALSE(join.EnemiesEntered);

  pair.HostLeaves("Anna");
  pair.Tick();
  EXPECT_TRUE(join.EnemiesEntered);
  int alive = 0;
  for (int k = FirstEnemySlot; k < TankSlots; ++k) alive += join.Tanks[std::size_t(k)].Alive ? 1 : 0;
  EXPECT_EQ(alive, 3) << "the first enemies of a level, as this side allows six on the field";
  EXPECT_TRUE(pair.Join.Timer1.Enabled()) << "the waves to come";

  Gunner gunner(join, pair.Join.Keys.Held);
  for (int tick = 0; tick < 20000 && !join.ShowResults && !join.Local().Out; ++tick) {
    gunner.Tick();
    pair.Tick();
  }
  EXPECT_TRUE(join.ShowResults) << "the level is won; out " << join.Local().Out << " lives " << join.Local().Lives
                                << " quota " << join.QuotaSmall + join.QuotaLarge + join.QuotaBauta + join.QuotaFast + join.QuotaSmart;
}

}  // namespace
}  // namespace tl::test
