// A one-player play tick allocates nothing: every table of the game is fixed,
// and message texts arise only in a two-player game. This test program counts
// every allocation through a replaced global operator new; the count is only
// read here, so the other tests of the program are not disturbed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/status_line.h"
#include "play/partner/partner.h"
#include "play/two_player.h"
#include "support/battlefield.h"
#include "support/quiet_doubles.h"

namespace {
std::atomic<std::size_t> Allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Every pointer freed here came from the malloc above; some compilers cannot
// see that once the replacements are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace tl::test {
namespace {

// A player at the controls in this tick: fire every few ticks, a mine now and
// then, and legs of steering round a square with a pause after each.
void PlayAt(QuietKeys& keys, int tick, int fireEvery, int mineEvery, int leg, int firstWay) {
  static constexpr int Steering[4] = {IsLeft, IsUp, IsRight, IsDown};
  keys.Held.reset();
  if (tick % fireEvery == 0) keys.Held.set(std::size_t(Button(1)));
  if (tick % mineEvery == 0) keys.Held.set(std::size_t(Button(3)));
  if (tick % leg < leg * 2 / 3) keys.Held.set(std::size_t(Steering[(tick / leg + firstWay) % 4]));
}

// The battlefield with both players' tanks on it, neither ever out, and the
// timers running.
void StartBattleOfTwo(QuietRig& r) {
  GameState& s = r.S;
  BuildBattlefield(s, true);
  TTank& second = s.Tanks[1];
  second = s.Tanks[0];
  second.X = 120;
  s.Local().Lives = s.Other().Lives = 1000000;
  s.HomeShield = 1000000;
  s.Player(0).InGame = s.Player(1).InGame = true;
  r.G.StartTimer2();
  r.G.StartTimer1();
}

TEST(TickAllocation, TheCounterSeesAllocations) {
  const std::size_t before = Allocations.load();
  void* p = ::operator new(16);  // a call, not a new-expression: it cannot be left out
  ::operator delete(p);
  EXPECT_EQ(Allocations.load() - before, 1u);
}

TEST(TickAllocation, AOnePlayerBattleAllocatesNothing) {
  QuietRig r(7);
  GameState& s = r.S;
  BuildBattlefield(s, true);
  // Never out, neither by lives nor by the home base: the player fights on.
  s.Local().Lives = 1000000;
  s.HomeShield = 1000000;
  r.G.StartTimer2();
  r.G.StartTimer1();
  const std::size_t before = Allocations.load();
  for (int tick = 0; tick < 3000; ++tick) {
    PlayAt(r.Keys, tick, 2, 50, 90, 0);
    r.Ticks(1);
  }
  EXPECT_EQ(Allocations.load() - before, 0u);
  // The battle really went on: shots, kills, replacements, lost lives.
  EXPECT_GT(s.Local().ShotsFired, 100);
  EXPECT_LT(s.QuotaSmall + s.QuotaLarge + s.QuotaBauta + s.QuotaFast + s.QuotaSmart, 5000);
  EXPECT_LT(s.Local().Lives, 1000000);
  EXPECT_GT(s.LevelTime, 60);
}

TEST(TickAllocation, TheFieldRunningOnBehindTheGameOverPictureAllocatesNothing) {
  QuietRig r(7);
  GameState& s = r.S;
  BuildBattlefield(s, true);
  s.Local().TotalScore = 1234567;  // a score line too long for a string's own small buffer
  s.Local().Out = true;
  s.BonesX = 155;
  s.BonesY = 500;
  s.BonesDX = s.BonesDY = 2;
  r.Ticks(1);  // the first frame may size the kept line
  const std::size_t before = Allocations.load();
  r.Ticks(300);
  EXPECT_EQ(Allocations.load() - before, 0u);
}

// The joining side waits on its title while the line says what the host's
// player is doing, whose name is too long for a string's own small buffer.
TEST(TickAllocation, TheLineSayingWhatTheOtherSideDoesAllocatesNothing) {
  QuietRig r(7);
  GameState& s = r.S;
  s.SinglePlayer = false;
  s.IsHost = false;
  s.OtherPlayerName = "Annabelle of the long name";
  for (const Doing doing : {Doing::Playing, Doing::ReadingMessage, Doing::ChoosingName}) {
    s.OtherDoing = doing;
    r.Ticks(1);  // the first frame may size the kept line
    ASSERT_NE(StatusLineText(s), "");
    const std::size_t before = Allocations.load();
    r.Ticks(100);
    EXPECT_EQ(Allocations.load() - before, 0u) << StatusLineText(s);
  }
}

// Two players on this computer: both steer, fire and lay mines, enemies and
// shots meet both, and the second player's counters follow.
TEST(TickAllocation, TwoPlayersOnThisComputerAllocateNothing) {
  QuietRig r(7);
  StartTwoPlayersHere(r.G);
  GameState& s = r.S;
  StartBattleOfTwo(r);
  const std::size_t before = Allocations.load();
  for (int tick = 0; tick < 3000; ++tick) {
    PlayAt(r.Keys, tick, 2, 50, 90, 0);
    PlayAt(r.SecondKeys, tick, 3, 70, 80, 2);
    r.Ticks(1);
  }
  EXPECT_EQ(Allocations.load() - before, 0u);
  // Both really played: each fired, and each lost lives to the battle.
  EXPECT_GT(s.Local().ShotsFired, 100);
  EXPECT_GT(s.Other().ShotsFired, 100);
  EXPECT_LT(s.Local().Lives, 1000000);
  EXPECT_LT(s.Other().Lives, 1000000);
}

// The computer partner plays player 2: its look at the field, its ways and
// its aim are worked in tables of its own, every tick.
TEST(TickAllocation, AGameWithTheComputerPartnerAllocatesNothing) {
  QuietRig r(7);
  StartPartnerHere(r.G);
  Partner partner(r.S, 1, 7);
  r.Form.SecondInput.SetSource(partner);
  GameState& s = r.S;
  StartBattleOfTwo(r);
  const std::size_t before = Allocations.load();
  for (int tick = 0; tick < 3000; ++tick) {
    PlayAt(r.Keys, tick, 2, 50, 90, 0);
    r.Ticks(1);
  }
  EXPECT_EQ(Allocations.load() - before, 0u);
  EXPECT_GT(s.Other().ShotsFired, 20) << "the partner played";
}

}  // namespace
}  // namespace tl::test
