// Two whole games linked as host and joining side: what holds one side (a
// pause, a box on its screen) is said on the other side's window, instead of
// a screen that stops or a tank that stands for no reason.
#include <gtest/gtest.h>

#include "game/status_line.h"
#include "play/key_handlers.h"
#include "two_player_fixture.h"

namespace tl::test {
namespace {

using OtherSideLine = TwoPlayerTest;

// A box on the joining side's screen holds its frame loop; the host plays on,
// and what it sends is handled meanwhile.
TEST_F(OtherSideLine, ABoxOnOneSideIsToldOnTheOtherWhereTheTankStandsMeanwhile) {
  StartPlaying();
  pair.Join.Keys.Held.set(IsRight);  // the joining player steers
  pair.Ticks(3);
  ASSERT_TRUE(host.OtherPlayerMoving);
  std::vector<std::string> lines;
  std::vector<std::int32_t> xs;
  pair.Join.Boxes.WhileUp = [&] {
    for (int i = 0; i < 10; ++i) {
      pair.Deliver();
      pair.Host.Display.Clear();
      pair.Host.Tick();
      const TextCall* line = pair.Host.Display.Canvas.Find("Guest is reading a message");
      lines.push_back(line ? line->Text : "");
      xs.push_back(host.Tanks[1].X);
    }
  };
  pair.Join.G.Boxes.ShowMessage("Anna's copy of the game is not the same as this one.");
  pair.Join.Boxes.WhileUp = nullptr;
  EXPECT_EQ(lines, std::vector<std::string>(10, "Guest is reading a message"));
  EXPECT_EQ(xs, std::vector<std::int32_t>(10, xs.front())) << "the tank of a player who is away stands";

  // Back at the field, still steering: the host learns where the tank stands
  // and that it moves on.
  pair.Tick();
  EXPECT_EQ(StatusLineText(host), "");
  EXPECT_TRUE(host.OtherPlayerMoving);
  pair.Ticks(3);
  EXPECT_GT(host.Tanks[1].X, xs.front() + 4) << "it moves on";
  pair.Join.Keys.Held.reset();
  pair.Ticks(2);
  EXPECT_EQ(host.Tanks[1].X, join.Tanks[1].X);
}

TEST_F(OtherSideLine, APauseIsToldOnTheOtherSidesStillPicture) {
  StartPlaying();
  pair.Ticks(3);
  pair.Host.Display.Clear();
  const int flips = pair.Host.Display.Flips;
  FormKeyDown(pair.Join.G, Key::Pause, false);
  pair.Deliver();
  EXPECT_FALSE(pair.Host.DXTimer.Enabled());
  EXPECT_NE(pair.Host.Display.Canvas.Find("Paused by Guest"), nullptr);
  EXPECT_EQ(pair.Host.Display.Flips, flips + 1) << "shown at once, the frame loop being stopped";
  EXPECT_EQ(StatusLineText(join), "") << "the player who paused knows it";

  // Either side goes on; the line goes with the pause.
  FormKeyDown(pair.Host.G, Key::Pause, false);
  pair.Deliver();
  pair.Host.Display.Clear();
  pair.Tick();
  EXPECT_EQ(pair.Host.Display.Canvas.Find("Paused by Guest"), nullptr);
  EXPECT_EQ(StatusLineText(host), "");
}

}  // namespace
}  // namespace tl::test
