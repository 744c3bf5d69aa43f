// Each player rule is written once for a slot: every table here runs for
// both players of a game at this computer, and for this side's player of a
// game over the network, and checks that the player who acted, and only that
// player, earns, pays, loses or comes back.
#include <gtest/gtest.h>

#include <functional>

#include "game/local_controls.h"
#include "game/shots.h"
#include "game/tank_kinds.h"
#include "levels/level_loader.h"
#include "levels/players.h"
#include "play/messages_in.h"
#include "play/protocol.h"
#include "play/two_player.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

int OtherOf(int slot) { return slot == 0 ? 1 : 0; }

// Both players at this computer in play, each tank on its start line and
// three lives each.
struct PlayersHere {
  FullWorld W;
  GameState& S = W.S;
  PlayersHere() {
    StartTwoPlayersHere(W.G);
    for (int slot : {0, 1}) {
      W.Tank(slot, KindSmall, slot == 0 ? 200 : 400, 440, DirUp);
      S.Player(slot).Lives = 3;
      S.Player(slot).InGame = true;
    }
  }
};

struct RuleCase {
  const char* Rule;
  std::function<void(PlayersHere&, int slot)> Act;
  std::function<void(const TPlayer& actor, const TPlayer& other, const GameState& s, int slot)> Check;
};

const RuleCase Rules[] = {
    {"a kill by the player's shot",
     [](PlayersHere& h, int slot) {
       h.W.Tank(5, KindLarge, h.S.Tanks[std::size_t(slot)].X, 300, DirDown).Armour = 1;
       h.W.Shot(slot, h.S.Tanks[std::size_t(slot)].X + 15, 340, DirUp);
       h.W.Queue({0});
       ShotPass(h.W.G);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState&, int) {
       EXPECT_EQ(actor.LevelScore, TankPoints(KindLarge));
       EXPECT_EQ(other.LevelScore, 0);
     }},
    {"a kill by the player's mine",
     [](PlayersHere& h, int slot) {
       // Mines 1..3 are this side's player's, 4..6 the second player's.
       const int mine = slot == h.S.LocalPlayer ? 2 : MineSlots + 2;
       h.S.Tanks[std::size_t(slot)].MinesLaid = 1;
       h.W.Mine(mine, 100, 100);
       h.W.Tank(6, KindFast, 95, 95, DirDown);
       h.W.Queue({0});
       MineGoesOff(h.W.G, mine, 6);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_EQ(actor.LevelScore, TankPoints(KindFast));
       EXPECT_EQ(other.LevelScore, 0);
       EXPECT_EQ(s.Tanks[std::size_t(slot)].MinesLaid, 0);
     }},
    {"a brick broken by the player's shot",
     [](PlayersHere& h, int slot) {
       h.W.Block(BlockBrick, h.S.Tanks[std::size_t(slot)].X + 10, 300);
       h.W.Shot(slot, h.S.Tanks[std::size_t(slot)].X + 15, 322, DirUp);
       ShotPass(h.W.G);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState&, int) {
       EXPECT_EQ(actor.BricksDestroyed, 1);
       EXPECT_EQ(actor.LevelScore, BlockPoints(BlockBrick));
       EXPECT_EQ(other.BricksDestroyed, 0);
       EXPECT_EQ(other.LevelScore, 0);
     }},
    {"a shot fired", [](PlayersHere& h, int slot) { FireOwnShot(h.W.G, slot); },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_TRUE(s.Shots[std::size_t(slot)].Active);
       EXPECT_EQ(actor.LevelScore, -1);
       EXPECT_EQ(actor.ShotsFired, 1);
       EXPECT_EQ(other.LevelScore, 0);
       EXPECT_EQ(other.ShotsFired, 0);
     }},
    {"a mine laid", [](PlayersHere& h, int slot) { LayOwnMine(h.W.G, slot); },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_EQ(s.Tanks[std::size_t(slot)].MinesLaid, 1);
       EXPECT_EQ(actor.LevelScore, -1);
       EXPECT_EQ(other.LevelScore, 0);
     }},
    {"a lost life",
     [](PlayersHere& h, int slot) {
       h.S.Tanks[std::size_t(slot)].Alive = false;
       LoseLocalTank(h.W.G, slot);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_EQ(actor.Lives, 2);
       EXPECT_EQ(other.Lives, 3);
       EXPECT_TRUE(s.Tanks[std::size_t(slot)].Alive);
       EXPECT_EQ(s.Tanks[std::size_t(slot)].X, slot == 0 ? 200 : 400) << "back on the player's own start line";
     }},
    {"the last life: out, the level score banked",
     [](PlayersHere& h, int slot) {
       h.S.Player(slot).Lives = 1;
       h.S.Player(slot).LevelScore = 120;
       h.S.Player(slot).TotalScore = 1000;
       h.S.Tanks[std::size_t(slot)].Alive = false;
       LoseLocalTank(h.W.G, slot);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_TRUE(actor.Out);
       EXPECT_FALSE(actor.InGame);
       EXPECT_EQ(actor.TotalScore, 1120);
       EXPECT_FALSE(other.Out);
       EXPECT_TRUE(other.InGame);
       EXPECT_FALSE(s.GameOver) << "the other player plays on";
       EXPECT_FALSE(s.Tanks[std::size_t(slot)].Alive);
     }},
    {"back in after being out",
     [](PlayersHere& h, int slot) {
       TPlayer& p = h.S.Player(slot);
       p.Out = true;
       p.InGame = false;
       p.Lives = 0;
       p.TotalScore = 900;
       p.LevelScore = 40;
       p.LevelsWon = 4;
       h.S.Player(OtherOf(slot)).LevelsWon = 4;
       h.S.Tanks[std::size_t(slot)].Alive = false;
       ContinueAfterOut(h.W.G, slot);
     },
     [](const TPlayer& actor, const TPlayer& other, const GameState& s, int slot) {
       EXPECT_FALSE(actor.Out);
       EXPECT_TRUE(actor.InGame);
       EXPECT_EQ(actor.Lives, 3);
       EXPECT_EQ(actor.TotalScore, 0);
       EXPECT_EQ(actor.LevelScore, 0);
       EXPECT_EQ(actor.LevelsWon, 0);
       EXPECT_EQ(other.LevelsWon, 4) << "the other player's count stays";
       EXPECT_TRUE(s.Tanks[std::size_t(slot)].Alive);
     }},
};

TEST(PlayerRules, EachRuleActsOnThePlayerWhoActedForEitherPlayerHere) {
  for (const RuleCase& rule : Rules) {
    for (int slot : {0, 1}) {
      PlayersHere h;
      rule.Act(h, slot);
      SCOPED_TRACE(std::string(rule.Rule) + ", player of slot " + std::to_string(slot));
      rule.Check(h.S.Player(slot), h.S.Player(OtherOf(slot)), h.S, slot);
      EXPECT_TRUE(h.W.R.Net.Sent.empty()) << "nothing leaves this computer";
    }
  }
}

// Over the network the other side keeps its own player's counters: a kill,
// a block or a shot of the other side's player changes nothing here.
TEST(PlayerRules, TheOtherSidesPlayerIsCountedOnTheirOwnSide) {
  for (const bool host : {true, false}) {
    FullWorld w;
    w.TwoPlayer(host);
    const int other = host ? 1 : 0;
    w.Tank(5, KindLarge, 300, 300, DirDown).Armour = 1;
    w.Shot(other, 315, 340, DirUp);
    w.Block(BlockBrick, 500, 300);
    w.Queue({0});
    ShotPass(w.G);
    BreakBlock(w.G, 0, other);
    EXPECT_FALSE(w.S.Tanks[5].Alive);
    EXPECT_FALSE(w.S.Blocks[0].Present);
    EXPECT_EQ(w.S.Local().LevelScore, 0) << "host " << host;
    EXPECT_EQ(w.S.Local().BricksDestroyed, 0) << "host " << host;
    EXPECT_EQ(w.S.Other().LevelScore, 0) << "host " << host;
  }
}

// The receiver of messages credits through the same rule: a kill the host
// reports scores for this side's player when their shot did it.
TEST(PlayerRules, AReportedKillScoresForThisSidesPlayerOnly) {
  for (const int local : {0, 1}) {
    for (const int shooter : {0, 1, 4}) {
      FullWorld w;
      w.TwoPlayer(local == 0);
      w.Tank(6, KindBauta, 300, 100, DirDown);
      const std::vector<std::uint8_t> message = Encode(msg::TankDestroyed{6, shooter});
      OnMessage(w.G, message.data(), message.size());
      EXPECT_EQ(w.S.Local().LevelScore, shooter == local ? TankPoints(KindBauta) : 0)
          << "this side's player " << local << ", shooter " << shooter;
    }
  }
}

// A level score is banked into the total once: when a new level starts for
// a player in the game, or when the player went out. At this computer a
// player who went out is not banked again when the other player's level is
// won; over the network both copies of the game have always banked it again.
TEST(PlayerRules, ALevelScoreIsBankedOnceAtThisComputer) {
  for (int slot : {0, 1}) {
    PlayersHere h;
    h.S.Player(slot).Lives = 1;
    h.S.Player(slot).LevelScore = 300;
    h.S.Player(OtherOf(slot)).LevelScore = 50;
    h.S.Tanks[std::size_t(slot)].Alive = false;
    LoseLocalTank(h.W.G, slot);
    StartLevel(h.W.G, LevelFileName(h.S, 2), true);
    EXPECT_EQ(h.S.Player(slot).TotalScore, 300) << "out, slot " << slot;
    EXPECT_EQ(h.S.Player(OtherOf(slot)).TotalScore, 50) << "in play, slot " << OtherOf(slot);
  }
  FullWorld joining;
  joining.TwoPlayer(false);
  joining.S.Local().Lives = 1;
  joining.S.Local().LevelScore = 300;
  LoseLocalTank(joining.G, 1);
  StartLevel(joining.G, LevelFileName(joining.S, 2), true);
  EXPECT_EQ(joining.S.Local().TotalScore, 600) << "over the network, as it always was";
}

}  // namespace
}  // namespace tl::test
