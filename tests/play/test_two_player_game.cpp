// Two whole games linked as host and joining side: a level played together,
// the results and the next level, players going out and coming back, and a
// player leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shots.h"
#include "play/key_handlers.h"
#include "play/two_player.h"
#include "state_text.h"
#include "support/gunner.h"
#include "two_player_fixture.h"

namespace tl::test {
namespace {

class TwoPlayerGame : public TwoPlayerTest {
 protected:
  explicit TwoPlayerGame(std::uint32_t hostSeed = 12, std::uint32_t joinSeed = 90210)
      : TwoPlayerTest(hostSeed, joinSeed) {}
};

// The enemies' turns and shots are the host's random draws, so how the level
// goes depends on its seed; with this one both players destroy enemies and
// the level is won. A change of the rules that shifts the draws may call for
// another seed.
TEST_F(TwoPlayerGame, BothPlayALevelToTheResultsAndGoOnToTheNextIntro) {
  StartPlaying();
  EXPECT_EQ(join.LevelName, "Outpost");
  for (const GameState* s : {&host, &join}) {
    EXPECT_EQ(s->Tanks[0].X, 200);
    EXPECT_EQ(s->Tanks[1].X, 400);
  }
  const int ticks = PlayUntil([&] { return host.ShowResults && join.ShowResults; });
  ASSERT_TRUE(host.ShowResults && join.ShowResults)
      << "after " << ticks << " ticks; out " << host.Local().Out << join.Local().Out;
  EXPECT_FALSE(host.Local().Out);
  EXPECT_FALSE(join.Local().Out);

  // The host's quota is used up and the joining side counted every entry.
  for (const GameState* s : {&host, &join}) {
    EXPECT_EQ(s->QuotaSmall + s->QuotaLarge + s->QuotaBauta + s->QuotaFast + s->QuotaSmart, 0);
    EXPECT_EQ(s->Local().LevelsWon, 1);
    EXPECT_EQ(s->LevelNumber, 2);
    EXPECT_EQ(s->ResultsLevel, 1);
    EXPECT_GT(s->Local().ShotsFired, 0);
  }
  // Each side shows the other's scores: the host asked, the joining side
  // answered once, and the host's answer to the answer ended the exchange.
  EXPECT_EQ(host.Other().LevelScore, join.Local().LevelScore);
  EXPECT_EQ(host.Other().TotalScore, join.Local().TotalScore);
  EXPECT_EQ(join.Other().LevelScore, host.Local().LevelScore);
  EXPECT_EQ(join.Other().TotalScore, host.Local().TotalScore);
  EXPECT_EQ(SentOfType(pair.Host, MsgLevelScores).size(), 2u);
  EXPECT_EQ(SentOfType(pair.Join, MsgLevelScores).size(), 1u);
  EXPECT_FALSE(host.CarryOver);
  EXPECT_FALSE(join.CarryOver);
  // Every enemy scored once, for the side whose shot destroyed it. (The
  // joining side also scores for the host's tank when its shot destroys it.)
  const auto mapPoints = [](const GameState& s) {
    return 27 * s.Local().StonesDestroyed + 7 * s.Local().BricksDestroyed + 100 * s.Local().BridgesDestroyed - s.Local().ShotsFired;
  };
  const auto hostTanksHitByGuest = std::int32_t(
      std::count(pair.Host.Net.Sent.begin(), pair.Host.Net.Sent.end(), SentMessage{MsgTankDestroyed, "0;1;"}));
  EXPECT_EQ(host.Local().LevelScore + join.Local().LevelScore,
            2 * 200 + 350 + 200 + 200 * hostTanksHitByGuest + mapPoints(host) + mapPoints(join));

  pair.Join.Display.Clear();
  pair.Tick();
  // On the joining side the host's scores are player 1's.
  const TextCall* other = pair.Join.Display.Canvas.Find("P1 score:");
  ASSERT_NE(other, nullptr);
  EXPECT_NE(pair.Join.Display.Canvas.Find(std::to_string(host.Local().TotalScore)), nullptr);

  // The host goes on; its continue takes the joining side along.
  HostPressesButton4();
  EXPECT_TRUE(host.LevelIntro);
  EXPECT_TRUE(join.StartRequested);
  pair.Tick();
  for (const GameState* s : {&host, &join}) {
    EXPECT_FALSE(s->ShowResults);
    EXPECT_TRUE(s->LevelIntro);
    EXPECT_EQ(s->LevelName, "Second Wind");
    EXPECT_EQ(s->BlockCount, 1);
  }
}

// The joining side plays the host's map whatever its own folder holds: a
// level of another name and other walls, and no second level at all.
TEST_F(TwoPlayerGame, TheJoiningSidePlaysTheHostsLevelsNotItsOwn) {
  LevelDir elsewhere;
  elsewhere.WriteLevel(1, LevelText("Elsewhere", {9, 9, 9, 9, 9}, {{2, 0, 200}, {2, 40, 200}}));
  join.LevelsDir = elsewhere.ProgramDir() + "levels/";
  const auto sameMap = [&] {
    if (host.BlockCount != join.BlockCount) return false;
    for (std::int32_t i = 0; i < host.BlockCount; ++i) {
      const TBlock &a = host.Blocks[std::size_t(i)], &b = join.Blocks[std::size_t(i)];
      if (a.Kind != b.Kind || a.X != b.X || a.Y != b.Y || a.Strength != b.Strength) return false;
    }
    return true;
  };
  StartPlaying();
  EXPECT_EQ(join.LevelName, "Outpost");
  EXPECT_EQ(join.LevelSmall + join.LevelLarge + join.LevelBauta + join.LevelFast + join.LevelSmart, 4);
  EXPECT_TRUE(sameMap());

  // The host skips to level 2, which the joining side does not have.
  FormKeyDown(pair.Host.G, Key::F2, false);
  pair.Tick();
  EXPECT_EQ(join.LevelNumber, 2);
  EXPECT_EQ(join.LevelName, "Second Wind");
  EXPECT_TRUE(sameMap());
  // The host keeps to its own files, whatever it is sent.
  EXPECT_FALSE(host.HostLevelHeld);
}

// Once the host has left, the level goes on the joining side's own draws; with
// this seed it loses a life on the way and still wins the level alone.
class HostLeaves : public TwoPlayerGame {
 protected:
  HostLeaves() : TwoPlayerGame(12, 4) {}
};

TEST_F(HostLeaves, TheJoiningSidePlaysOnAsHost) {
  StartPlaying();
  PlayUntil([&] { return false; }, 150);
  ASSERT_TRUE(host.Playing && !host.ShowResults);
  pair.Ticks(2);  // both stand still: the last word on the host's tank is its place
  const TTank hostTank = join.Tanks[0];
  ASSERT_TRUE(hostTank.Alive);
  ASSERT_FALSE(join.OtherPlayerMoving);

  pair.HostLeaves("Anna");
  EXPECT_EQ(pair.Join.Boxes.Messages, (std::vector<std::string>{"Anna left the game..."}));
  EXPECT_TRUE(join.IsHost);
  EXPECT_EQ(join.LocalPlayer, 1);
  EXPECT_FALSE(join.SinglePlayer);

  // From here the joining side decides: its enemies follow the full rules on
  // its own draws, its shots hit, and it wins the level alone.
  const std::uint64_t draws = pair.Join.Rnd.Draws();
  const std::int32_t scoreBefore = join.Local().LevelScore;
  PlayUntil([&] { return join.ShowResults || join.Local().Out; }, 20000, false);
  ASSERT_TRUE(join.ShowResults);
  EXPECT_EQ(join.Local().Lives, 2);
  EXPECT_GT(pair.Join.Rnd.Draws(), draws + 100);
  EXPECT_GT(join.Local().LevelScore, scoreBefore);
  EXPECT_EQ(join.QuotaSmall + join.QuotaLarge + join.QuotaBauta + join.QuotaFast + join.QuotaSmart, 0);
  EXPECT_EQ(join.LevelNumber, 2);

  // Its own continue leads on, and the next level's enemies come in from its side.
  pair.Join.Keys.Held.set(std::size_t(Button(4)));
  pair.Tick();
  pair.Join.Keys.Held.reset();
  pair.Tick();
  pair.Join.Keys.Held.set(std::size_t(Button(4)));
  pair.Tick();
  EXPECT_TRUE(join.Playing && !join.LevelIntro);
  EXPECT_TRUE(join.EnemiesEntered);
  EXPECT_TRUE(join.Tanks[1].Alive);
  EXPECT_EQ(join.Tanks[1].X, 400);
}

TEST_F(TwoPlayerGame, WhileTheHostIsStillThereTheJoiningSideDecidesNothing) {
  StartPlaying();
  const std::uint64_t draws = pair.Join.Rnd.Draws();
  PlayUntil([&] { return false; }, 300);
  EXPECT_EQ(pair.Join.Rnd.Draws(), draws);
  for (std::int32_t type : {MsgTankSpawn, MsgTankDestroyed, MsgBlockDestroyed, MsgShotGone, MsgPowerUpDropped})
    for (const SentMessage& m : SentOfType(pair.Join, type))
      EXPECT_TRUE(type == MsgTankSpawn && MessageField(m.Text, 0) == 1) << type << " " << m.Text;
}

TEST_F(TwoPlayerGame, TheHostIsToldWhenTheOtherPlayerJoins) {
  OtherPlayerJoined(pair.Host.G, "Bert");
  EXPECT_EQ(pair.Host.Boxes.Messages, (std::vector<std::string>{"Bert is ready!"}));
  EXPECT_EQ(host.LocalPlayer, 0);
  EXPECT_EQ(join.LocalPlayer, 1);
  EXPECT_TRUE(host.IsHost);
  EXPECT_FALSE(join.IsHost);
  EXPECT_FALSE(host.SinglePlayer || join.SinglePlayer);
}

TEST_F(TwoPlayerGame, TheJoiningPlayerLeavesAndTheHostPlaysOn) {
  StartPlaying();
  pair.Ticks(3);
  const TTank guest = host.Tanks[1];
  pair.JoinerLeaves("Bert");
  EXPECT_EQ(pair.Host.Boxes.Messages, (std::vector<std::string>{"Bert left the game..."}));
  pair.Ticks(40);
  EXPECT_TRUE(host.Playing);
  EXPECT_TRUE(host.Tanks[1].Alive);
  EXPECT_EQ(host.Tanks[1].X, guest.X);
  EXPECT_EQ(host.Tanks[1].Y, guest.Y);
}

// A player who leaves while steering (the host, or the side that joined): on
// the side that stays, the departed tank stops where it was when the player
// left, and stays in the game.
class LeavingWhileSteering : public TwoPlayerGame, public testing::WithParamInterface<bool> {};

TEST_P(LeavingWhileSteering, LeavesTheTankStanding) {
  const bool hostLeaves = GetParam();
  StartPlaying();
  Side& leaver = hostLeaves ? pair.Host : pair.Join;
  GameState& stayer = hostLeaves ? join : host;
  const std::size_t slot = hostLeaves ? 0 : 1;
  leaver.Keys.Held.set(std::size_t(hostLeaves ? IsLeft : IsRight));  // away from the stones round the home
  pair.Ticks(3);
  ASSERT_TRUE(stayer.OtherPlayerMoving);
  if (hostLeaves)
    pair.HostLeaves("Anna");
  else
    pair.JoinerLeaves("Bert");
  EXPECT_FALSE(stayer.OtherPlayerMoving);
  const TTank left = stayer.Tanks[slot];
  pair.Ticks(20);
  EXPECT_TRUE(stayer.Tanks[slot].Alive);
  EXPECT_EQ(stayer.Tanks[slot].X, left.X) << "the departed tank drives on";
  EXPECT_EQ(stayer.Tanks[slot].Y, left.Y);
}

INSTANTIATE_TEST_SUITE_P(TwoPlayerGame, LeavingWhileSteering, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "TheHost" : "TheJoiningPlayer";
                         });

// An enemy shot put just above a player's tank on the host; it hits in the next shot pass.
void ShotAtTank(GameState& h, int victim, int owner) {
  const TTank& t = h.Tanks[std::size_t(victim)];
  TShot& shot = h.Shots[std::size_t(owner)];
  shot = TShot{};
  shot.X = t.X + 15;
  shot.Y = t.Y - 12;
  shot.Width = shot.Height = 10;
  shot.Speed = 5;
  shot.Dir = DirDown;
  shot.Owner = owner;
  shot.FromEnemy = true;
  shot.Active = true;
}

TEST_F(TwoPlayerGame, APlayerOutOfLivesWatchesThenRejoins) {
  StartPlaying();
  join.Local().Lives = 1;
  ShotAtTank(host, 1, 2);
  pair.Tick();
  EXPECT_TRUE(join.Local().Out);
  EXPECT_FALSE(join.Player(1).InGame);
  EXPECT_FALSE(host.Player(1).InGame);
  EXPECT_FALSE(host.Tanks[1].Alive);
  EXPECT_FALSE(join.Tanks[1].Alive);
  EXPECT_FALSE(host.GameOver);
  EXPECT_FALSE(join.GameOver);
  pair.Ticks(20);  // the host plays on; the joining side watches
  EXPECT_TRUE(host.Playing && !host.Local().Out);
  EXPECT_FALSE(join.Tanks[1].Alive);

  FormKeyDown(pair.Join.G, Key::Enter, false);
  pair.Deliver();
  EXPECT_FALSE(join.Local().Out);
  EXPECT_EQ(join.Local().Lives, 3);
  for (const GameState* s : {&host, &join}) {
    EXPECT_TRUE(s->Player(1).InGame);
    EXPECT_TRUE(s->Tanks[1].Alive);
    EXPECT_EQ(s->Tanks[1].X, 400);
    EXPECT_EQ(s->Tanks[1].Y, 440);
  }
}

TEST_F(TwoPlayerGame, PauseOnEitherSideStopsBothAndEitherResumes) {
  StartPlaying();
  pair.Ticks(5);
  FormKeyDown(pair.Join.G, Key::Pause, false);
  pair.Deliver();
  for (Side* side : {&pair.Host, &pair.Join}) {
    EXPECT_FALSE(side->DXTimer.Enabled());
    EXPECT_FALSE(side->Timer2.Enabled());
  }
  const std::string hostBefore = StateText(host), joinBefore = StateText(join);
  pair.Ticks(64);
  EXPECT_EQ(StateText(host), hostBefore);
  EXPECT_EQ(StateText(join), joinBefore);

  FormKeyDown(pair.Host.G, Key::Pause, false);
  pair.Deliver();
  for (Side* side : {&pair.Host, &pair.Join}) {
    EXPECT_TRUE(side->DXTimer.Enabled());
    EXPECT_TRUE(side->Timer2.Enabled());
  }
  pair.Ticks(2);
  EXPECT_NE(StateText(host), hostBefore);
  EXPECT_EQ(SentOfType(pair.Join, MsgPause), (std::vector<SentMessage>{{MsgPause, "1;"}}));
  EXPECT_EQ(SentOfType(pair.Host, MsgPause), (std::vector<SentMessage>{{MsgPause, "0;"}}));
}

TEST_F(TwoPlayerGame, ATauntIsHeardOnBothSides) {
  StartPlaying();
  pair.Host.Sound.Calls.clear();
  FormKeyUp(pair.Join.G, Key::F7);
  pair.Deliver();
  EXPECT_EQ(pair.Host.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveThankyou, 0},
                                                           {"volume", WaveThankyou, 0},
                                                           {"play", WaveThankyou, 0}}));
}

TEST_F(TwoPlayerGame, BothOutIsGameOverOnBothSides) {
  StartPlaying();
  host.Local().Lives = join.Local().Lives = 1;
  ShotAtTank(host, 1, 2);
  pair.Tick();
  ASSERT_TRUE(join.Local().Out);
  ShotAtTank(host, 0, 3);
  pair.Tick();
  EXPECT_TRUE(host.Local().Out);
  EXPECT_EQ(SentOfType(pair.Host, MsgPlayerOut), (std::vector<SentMessage>{{MsgPlayerOut, "0;"}}));
  EXPECT_EQ(SentOfType(pair.Join, MsgPlayerOut), (std::vector<SentMessage>{{MsgPlayerOut, "1;"}}));
  for (const GameState* s : {&host, &join}) {
    EXPECT_TRUE(s->GameOver);
    EXPECT_FALSE(s->Playing);
    EXPECT_FALSE(s->Player(0).InGame);
    EXPECT_FALSE(s->Player(1).InGame);
  }
}

}  // namespace
}  // namespace tl::test
