// The frame loop's screens with the whole rules behind them: the game flow
// they call, and what the other side is told.
#include <gtest/gtest.h>

#include "game/frame_loop.h"
#include "play/protocol.h"
#include "support/rules_rig.h"

namespace tl {
namespace {

using test::RulesRig;

TEST(LevelIntro, TheStartButtonEndsItAtOnce) {
  RulesRig rig;
  GameState& s = rig.S;
  s.LevelIntro = true;
  s.IntroY = IntroStartY;
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  EXPECT_TRUE(s.Playing);
  EXPECT_FALSE(s.LevelIntro);
  EXPECT_EQ(s.IntroY, IntroStartY);
  EXPECT_TRUE(rig.Net.Sent.empty()) << "a one-player game tells nobody";
}

TEST(LevelIntro, TheHostOfATwoPlayerGameTellsTheOtherSideToGoOn) {
  RulesRig rig;
  rig.S.SinglePlayer = false;
  rig.S.IsHost = true;
  rig.S.LevelIntro = true;
  rig.S.IntroY = IntroStartY;
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  // The continue goes out first; the level start then tells both placements.
  EXPECT_EQ(rig.Net.Sent, (std::vector<test::SentMessage>{{MsgContinue, "0;"},
                                                          {MsgTankSpawn, "0;200;440;1;1;2;0;0;0;5;"},
                                                          {MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
}

TEST(TitleScreen, AButtonHeldFromBeforeDoesNotStartAGame) {
  RulesRig rig;
  rig.Keys.Held.set(Button(4));
  rig.DXInput.Update();  // pressed while another screen was up
  rig.Ticks(1);
  EXPECT_FALSE(rig.S.LevelIntro) << "consumed before reading";
  rig.Keys.Held.reset();
  rig.Ticks(1);
  rig.Keys.Held.set(Button(4));
  rig.Ticks(1);
  EXPECT_TRUE(rig.S.LevelIntro) << "a fresh press starts a new game";
}

}  // namespace
}  // namespace tl
