// The partner as player 2's controls: it only reads the game and reports
// held directions and buttons, a button let go before it is pressed again;
// it comes back by its start button when out, makes way for player 1,
// takes power-ups when safe, lays mines on the enemies' ways to the home
// base and turns to defend it.
#include <gtest/gtest.h>

#include "partner_field.h"
#include "partner_rig.h"
#include "play/state_text.h"

namespace tl::test {
namespace {

bool Held(const InputBits& bits, int state) { return bits[std::size_t(state)]; }

TEST(PartnerControls, ItOnlyReadsTheGameAndDrawsNoRandomNumber) {
  PartnerRig r(5);
  r.PlayLevel(3);
  r.Ticks(200);
  const std::string before = StateText(r.S);
  const std::uint64_t draws = r.Rnd.Draws();
  for (int i = 0; i < 50; ++i) r.Mate2.Poll();
  EXPECT_EQ(StateText(r.S), before);
  EXPECT_EQ(r.Rnd.Draws(), draws);
}

TEST(PartnerControls, AButtonIsLetGoBeforeItIsPressedAgain) {
  PartnerField f;
  f.Put(2, 400, 100, DirLeft);  // straight up the partner's lane, its shot ready
  Partner partner(f.S, 1, 1);
  EXPECT_TRUE(Held(partner.Poll(), Button(1)));
  EXPECT_FALSE(Held(partner.Poll(), Button(1)));
  EXPECT_TRUE(Held(partner.Poll(), Button(1)));
  f.Own().ShotInFlight = true;
  EXPECT_FALSE(Held(partner.Poll(), Button(1)));
  EXPECT_FALSE(Held(partner.Poll(), Button(1)));
}

TEST(PartnerControls, OutOfTheGameItComesBackByItsStartButtonAfterAFewSeconds) {
  PartnerRig r(2);
  r.PlayLevel(1);
  r.S.EnemyFireOdds = 1;
  r.S.Other().Lives = 1;
  r.G.Flow.LoseLocalTank(1);
  ASSERT_TRUE(r.S.Other().Out);
  r.Ticks(80);
  EXPECT_TRUE(r.S.Other().Out) << "it waits a few seconds";
  r.Ticks(20);
  EXPECT_FALSE(r.S.Other().Out);
  EXPECT_TRUE(r.S.Tanks[1].Alive);
  EXPECT_EQ(r.S.Other().Lives, 3);
  // With player 1 out too the game is over: the partner's button would end it.
  r.S.Other().Lives = 1;
  r.G.Flow.LoseLocalTank(1);
  r.S.Local().Lives = 1;
  r.G.Flow.LoseLocalTank(0);
  ASSERT_TRUE(r.S.GameOver);
  r.Ticks(200);
  EXPECT_TRUE(r.S.GameOver);
  EXPECT_TRUE(r.S.Other().Out);
}

TEST(PartnerControls, ItMakesWayForPlayerOneKeptWaiting) {
  PartnerField f;
  // Player 1 stands right behind the partner, facing it, and does not move.
  f.Own().X = 200;
  f.Own().Y = 396;
  Partner partner(f.S, 1, 1);
  for (int i = 0; i < 10; ++i) partner.Poll();
  const partner::Goal& goal = partner.LastGoal();
  ASSERT_EQ(goal.Why, partner::Aim::MakeWay);
  EXPECT_FALSE(BoxesOverlap(partner::PlaceX(goal.Place), partner::PlaceY(goal.Place), 40, 40, 180, 236, 80, 240))
      << "out of the lane ahead of player 1";
}

TEST(PartnerControls, ItTakesAPowerUpOnlyWhenItIsSafeTo) {
  struct Case {
    const char* Name;
    std::uint8_t Kind;
    bool EnemyNear;
    bool Taken;
  };
  for (const Case& c : {Case{"armour, nobody near", PuArmour, false, true},
                        Case{"an extra life beside an enemy", PuExtraLife, true, false},
                        Case{"speed: left lying", PuSpeed, false, false}}) {
    SCOPED_TRACE(c.Name);
    PartnerField f;
    f.S.PowerUps[0] = TPowerUp{c.Kind, 500, 250, true, 30, true};
    if (c.EnemyNear) f.Put(2, 560, 200, DirUp);
    // Another enemy up the field to hunt meanwhile.
    f.Put(3, 0, 0, DirRight);
    Partner partner(f.S, 1, 1);
    partner.Poll();
    EXPECT_EQ(partner.LastGoal().Why == partner::Aim::PowerUp, c.Taken);
  }
}

TEST(PartnerControls, ItLaysAMineOnTheWayOfAnEnemyHeadingForTheHomeBase) {
  struct Case {
    const char* Name;
    std::uint8_t Dir;
    std::int32_t Step;  // the enemy's step between the partner's two looks
    std::int32_t MateY;
    bool Laid;
  };
  for (const Case& c : {Case{"an enemy driving down onto it", DirDown, 2, 440, true},
                        Case{"an enemy driving up, away from the home base", DirUp, -2, 440, false},
                        Case{"an enemy standing still", DirDown, 0, 440, false},
                        Case{"the mate near the spot", DirDown, 2, 300, false}}) {
    SCOPED_TRACE(c.Name);
    PartnerField f;
    // The partner faces up at (300, 200): its mine goes down just below it.
    f.Own().X = 300;
    f.Own().Y = 200;
    f.S.Tanks[0].Y = c.MateY;
    TTank& e = f.Put(2, 300, 60, c.Dir);
    e.Speed = 0;
    Partner partner(f.S, 1, 1);
    partner.Poll();
    e.Y += c.Step;
    EXPECT_EQ(Held(partner.Poll(), Button(3)), c.Laid);
  }
}

TEST(PartnerControls, ItTurnsToDefendTheHomeBase) {
  PartnerField f;
  f.Own().X = 560;
  f.Own().Y = 40;
  f.Put(2, 480, 0, DirRight);  // near the partner, up the field
  f.Put(3, 120, 420, DirRight);  // beside the home base
  Partner partner(f.S, 1, 1);
  partner.Poll();
  const partner::Goal& goal = partner.LastGoal();
  EXPECT_EQ(goal.Why, partner::Aim::Defend);
  // A place in a line with the enemy beside the home base.
  const std::int32_t x = partner::PlaceX(goal.Place), y = partner::PlaceY(goal.Place);
  EXPECT_TRUE(std::abs(x - 120) < 25 || std::abs(y - 420) < 25) << x << ", " << y;
}

}  // namespace
}  // namespace tl::test
