// The results screen with the whole rules behind it: going on loads the next
// level, and the host tells the other side.
#include <gtest/gtest.h>

#include "play/key_handlers.h"
#include "play/protocol.h"
#include "support/known_tally.h"
#include "support/rules_rig.h"

namespace tl::test {
namespace {

// Going on: button 4 or Enter loads the next level; the host tells the other
// side once, as the screen is left.
TEST(ResultsScreen, GoesOnWithButtonFourOrEnter) {
  struct Case {
    const char* Name;
    bool Enter, Single, Host;
    std::vector<SentMessage> Sent;
  };
  const Case cases[] = {
      {"button 4, one player", false, true, false, {}},
      {"Enter, one player", true, true, false, {}},
      {"button 4, host", false, false, true, {{MsgContinue, "0;"}}},
      {"Enter, host", true, false, true, {{MsgContinue, "0;"}}},
      {"button 4, joining side", false, false, false, {}},
  };
  for (const Case& c : cases) {
    RulesRig rig;
    KnownTally(rig.S);
    rig.S.SinglePlayer = c.Single;
    rig.S.IsHost = c.Host;
    rig.S.Playing = rig.S.ShowResults = true;
    rig.Ticks(3);
    ASSERT_TRUE(rig.S.ShowResults) << c.Name;
    if (c.Enter)
      FormKeyDown(rig.G, Key::Enter, false);
    else
      rig.Keys.Held.set(std::size_t(Button(4)));
    rig.Ticks(1);
    EXPECT_FALSE(rig.S.ShowResults) << c.Name;
    EXPECT_TRUE(rig.S.LevelIntro) << c.Name;
    EXPECT_EQ(rig.S.ResultsLevel, 5) << c.Name << ": level 5 loaded";
    EXPECT_FALSE(rig.S.StartRequested) << c.Name;
    EXPECT_EQ(rig.Net.Sent, c.Sent) << c.Name;
  }
}

TEST(ResultsScreen, ButtonFourHeldThroughTheEndOfTheLevelGoesOnAtOnce) {
  RulesRig rig;
  KnownTally(rig.S);
  rig.S.Playing = true;
  rig.S.Tanks[0].Alive = true;
  rig.Keys.Held.set(std::size_t(Button(4)));
  rig.Ticks(2);  // play reads button 4 but never acts on it
  rig.S.ShowResults = true;
  rig.Ticks(1);
  EXPECT_FALSE(rig.S.ShowResults);
  EXPECT_TRUE(rig.S.LevelIntro);
}

}  // namespace
}  // namespace tl::test
