// Power-ups with the whole rules behind them: what the other side is told.
#include <gtest/gtest.h>

#include "game/power_ups.h"
#include "game/tanks.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

// Slot 0 already holds a power-up, so the drop lands in slot 1; the three queued draws are taken
// as the kind and then the position 579, 299. A one-player game sends nothing.
TEST(DropPowerUp, AnyKindButFireAmmunitionAnywhereInTheUpperField) {
  FullWorld w;
  w.PowerUp(0, PuSpeed, 0, 0);
  w.Queue({6, 579, 299});
  DropPowerUp(w.G);
  const TPowerUp& p = w.S.PowerUps[1];
  EXPECT_TRUE(p.Present);
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(p.SecondsLeft, 30);
  EXPECT_EQ(p.Kind, PuHover);
  EXPECT_EQ(p.X, 579);
  EXPECT_EQ(p.Y, 299);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

TEST(DropPowerUp, TheHostTellsTheDrop) {
  FullWorld w;
  w.TwoPlayer(true);
  // Slot 0 is free here, so the message starts with 0 and ends with the position 17, 3 from the
  // queued draws.
  w.Queue({0, 17, 3});
  DropPowerUp(w.G);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPowerUpDropped, "0;1;17;3;"}}));
}

TEST(PickUpPowerUp, EitherSideOfATwoPlayerGameTellsThePickUp) {
  for (bool host : {true, false}) {
    FullWorld w;
    w.TwoPlayer(host);
    // The host's own tank is slot 0 and the joining side's is slot 1; the message names the
    // power-up slot and the taker.
    const int own = host ? 0 : 1;
    w.Tank(own, KindSmall, 100, 100, DirUp);
    w.PowerUp(5, PuSpeed, 100, 60);
    PickUpPowerUp(w.G, 5, own);
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPowerUpTaken, Fields({5, own})}}));
  }
}

}  // namespace
}  // namespace tl::test
