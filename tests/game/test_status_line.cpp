// The line that says what the other side of a game over the network is
// doing: what it says when, and how it is painted over the screen.
#include <gtest/gtest.h>

#include "game/status_line.h"
#include "support/game_rig.h"

namespace tl::test {
namespace {

// Each case starts from a default GameState and sets only what it names. No line is shown for a
// game of one or for two players at one computer, even when paused. A pause by the other side
// outranks what that side is doing. The joining side with nothing else to report says "waiting for
// the host" on the title or after a game over, but not in play or on a level intro.
TEST(StatusLine, SaysWhatTheOtherSideIsDoingOnlyOverTheNetwork) {
  struct Case {
    const char* What;
    // A plain function pointer, so each case's captureless lambda converts to it.
    void (*Set)(GameState&);
    std::string Line;
  };
  const Case cases[] = {
      {"a game of one", [](GameState& s) { s.PausedByOther = true; }, ""},
      {"two at this computer", [](GameState& s) { s.SinglePlayer = false; s.SameComputer = true; s.PausedByOther = true; }, ""},
      {"the host, nothing to say", [](GameState& s) { s.SinglePlayer = false; s.IsHost = true; }, ""},
      {"paused by the other player",
       [](GameState& s) { s.SinglePlayer = false; s.IsHost = true; s.OtherPlayerName = "Bert"; s.PausedByOther = true; },
       "Paused by Bert"},
      {"paused, the name not known", [](GameState& s) { s.SinglePlayer = false; s.PausedByOther = true; s.Playing = true; },
       "Paused by the other player"},
      {"choosing a name",
       [](GameState& s) { s.SinglePlayer = false; s.IsHost = true; s.OtherPlayerName = "Bert"; s.OtherDoing = Doing::ChoosingName; },
       "Bert is choosing a name"},
      {"reading a message",
       [](GameState& s) { s.SinglePlayer = false; s.Playing = true; s.OtherPlayerName = "Anna"; s.OtherDoing = Doing::ReadingMessage; },
       "Anna is reading a message"},
      {"a pause says more than a box",
       [](GameState& s) { s.SinglePlayer = false; s.OtherPlayerName = "Anna"; s.OtherDoing = Doing::ChoosingName; s.PausedByOther = true; },
       "Paused by Anna"},
      {"the joining side on the title", [](GameState& s) { s.SinglePlayer = false; }, "waiting for the host"},
      {"the joining side after a game over", [](GameState& s) { s.SinglePlayer = false; s.GameOver = true; },
       "waiting for the host"},
      {"the joining side in play", [](GameState& s) { s.SinglePlayer = false; s.Playing = true; }, ""},
      {"the joining side on its intro", [](GameState& s) { s.SinglePlayer = false; s.LevelIntro = true; }, ""},
  };
  for (const Case& c : cases) {
    // A fresh state per case, so a flag set by one case cannot leak into the next.
    GameState s;
    c.Set(s);
    // The streamed name tags any failure with the case that broke.
    EXPECT_EQ(StatusLineText(s), c.Line) << c.What;
  }
}

// Centred near the top, yellow on a black shadow, bold; the canvas keeps
// the font the screen left, which the HUD paints with.
TEST(StatusLine, IsPaintedCentredAndLeavesTheCanvasFontAsItFoundIt) {
  GameRig rig;
  rig.S.SinglePlayer = false;
  rig.S.OtherPlayerName = "Bert";
  rig.S.OtherDoing = Doing::ChoosingName;
  // An unusual font, so that any change the painter leaves behind on the canvas shows up in the
  // final comparison.
  const CanvasFont left{"Comic Sans MS", 12, White, 0};
  rig.Display.Canvas.Font = left;
  PaintStatusLine(rig.G);
  const std::vector<TextCall>& texts = rig.Display.Canvas.Texts;
  ASSERT_EQ(texts.size(), 2u);
  const std::string line = "Bert is choosing a name";
  // Ten pixels a character across 640: the 23-character line gives (640 - 230) / 2 = 205.
  const std::int32_t x = (640 - 10 * std::int32_t(line.size())) / 2;
  EXPECT_EQ(texts[0].Text, line);
  // The black shadow is drawn first, one pixel right and down at (206, 21), so the yellow text at
  // (205, 20) lies over it.
  EXPECT_EQ(std::pair(texts[0].X, texts[0].Y), std::pair(x + 1, 21));
  EXPECT_EQ(texts[0].Font.Color, Black);
  EXPECT_EQ(std::pair(texts[1].X, texts[1].Y), std::pair(x, 20));
  EXPECT_EQ(texts[1].Font.Color, Rgb(255, 255, 0));
  EXPECT_EQ(texts[1].Font.Style, FontBold);
  EXPECT_EQ(rig.Display.Canvas.Font, left);
  // Painting must not leave the display held.
  EXPECT_FALSE(rig.Display.Held());
}

// With a picture ready, the line is flipped onto it once without filling a new frame. With Ready
// false nothing is shown, so Flips stays at 1.
TEST(StatusLine, ShownAtOnceOverTheStillPictureOnlyWhenThereIsOne) {
  GameRig rig;
  rig.S.SinglePlayer = false;
  rig.S.PausedByOther = true;
  ShowStatusNow(rig.G);
  EXPECT_EQ(rig.Display.Flips, 1);
  EXPECT_EQ(rig.Display.Fills.size(), 0u) << "painted over the picture, not a new frame";
  rig.Display.Ready = false;
  ShowStatusNow(rig.G);
  EXPECT_EQ(rig.Display.Flips, 1);
}

TEST(StatusLine, EveryFrameOfAGameOverTheNetworkCarriesIt) {
  GameRig rig;
  rig.S.SinglePlayer = false;  // the joining side, on its title
  // Two ticks, so at least one whole frame has been painted before the canvas is searched.
  rig.Ticks(2);
  EXPECT_NE(rig.Display.Canvas.Find("waiting for the host"), nullptr);
}

}  // namespace
}  // namespace tl::test
