// The tally painted by the real sprite surface and font, written to a PNG for
// review, and checked where it matters: the products, the totals and the P2 lines.
#include <gtest/gtest.h>

#include <string>

#include "game/results_screen.h"
#include "media/sdl/png_writer.h"
#include "media/sdl/ttf_canvas.h"
#include "media/machinery/sprite_surface.h"
#include "support/game_rig.h"
#include "support/known_tally.h"

namespace tl::test {
namespace {

struct RealScreen {
  explicit RealScreen(GameRig& rig)
      : Surface(Sprites, Canvas),
        G{rig.S, Surface, rig.Sound, rig.DXInput, rig.Reported, rig.Rnd, rig.Time, rig.DXTimer,
          rig.Timer1, rig.Timer2, rig.Boxes, rig.Flow} {
    MakeSprites(Sprites);
    Canvas.SetTarget(&Surface.Back());
  }
  // Two frames, as the screen is seen from its second frame on.
  const Picture& Paint() {
    for (int frame = 0; frame < 2; ++frame) {
      Surface.Fill(Black);
      PaintResults(G);
    }
    return Surface.Back();
  }
  SpriteList Sprites;
  TtfCanvas Canvas;
  SpriteSurface Surface;
  Game G;
};

struct Spot {
  std::int32_t X, Y;
  const char* Text;
  Colour Color;
};

// The text painted alone in the given colour, size 20 bold, on black.
Picture Alone(const Spot& spot, std::int32_t& width) {
  Picture alone(640, 480);
  TtfCanvas canvas;
  canvas.SetTarget(&alone);
  canvas.SetSize(20);
  canvas.SetStyle(FontBold);
  canvas.SetColor(spot.Color);
  canvas.TextOut(spot.X, spot.Y, spot.Text);
  width = canvas.TextWidth(spot.Text);
  return alone;
}

// The screen shows exactly this text here: every pixel of its band matches
// the text painted alone, and nothing more follows it on the line.
void ExpectTextAt(const Picture& screen, const Spot& spot) {
  std::int32_t width = 0;
  const Picture alone = Alone(spot, width);
  std::int32_t inkBottom = -1, inkPixels = 0, colourPixels = 0;
  for (std::int32_t y = spot.Y; y < spot.Y + 40 && y < 480; ++y)
    for (std::int32_t x = spot.X; x < spot.X + width; ++x)
      if (alone.At(x, y) != Black) {
        inkBottom = y;
        ++inkPixels;
        if (alone.At(x, y) == spot.Color) ++colourPixels;
      }
  ASSERT_GT(inkPixels, 0) << spot.Text;
  ASSERT_GT(colourPixels, 0) << spot.Text << ": painted in its colour";
  int mismatches = 0;
  for (std::int32_t y = spot.Y; y <= inkBottom; ++y) {
    for (std::int32_t x = spot.X; x < spot.X + width; ++x)
      if (screen.At(x, y) != alone.At(x, y)) ++mismatches;
    for (std::int32_t x = spot.X + width; x < std::min(spot.X + width + 30, 640); ++x)
      if (screen.At(x, y) != Black) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "\"" << spot.Text << "\" at (" << spot.X << ", " << spot.Y << ")";
}

const Spot Products[] = {
    {470, 20, "0", Blue},     {470, 70, "1200", Blue}, {470, 120, "1050", Blue}, {470, 170, "1000", Blue},
    {470, 220, "91", Blue},   {470, 270, "135", Blue}, {470, 320, "100", Blue},  {370, 70, "6", Blue},
};
const Spot Totals[] = {
    {190, 380, "57", Red}, {470, 380, "3428", Red}, {190, 410, "143", Red}, {470, 410, "9120", Red},
};
const Spot P2Lines[] = {
    {280, 440, "P2 score:", Yellow}, {470, 440, "8001", Yellow},
    {10, 440, "P2 lvl score:", Yellow}, {190, 440, "2764", Yellow},
};

TEST(ResultsPicture, TwoPlayerTally) {
  GameRig rig;
  KnownTally(rig.S);
  rig.S.SinglePlayer = false;
  RealScreen screen(rig);
  ASSERT_TRUE(screen.Canvas.Ready());
  const Picture& picture = screen.Paint();
  EXPECT_TRUE(WritePng(picture, "results_two_players.png"));
  for (const Spot& s : Products) ExpectTextAt(picture, s);
  for (const Spot& s : Totals) ExpectTextAt(picture, s);
  for (const Spot& s : P2Lines) ExpectTextAt(picture, s);
  // The red rule, three pixels wide, from x 150 to 520.
  for (std::int32_t x : {150, 300, 520}) {
    EXPECT_EQ(picture.At(x, 370), Red) << x;
    EXPECT_TRUE(picture.At(x, 369) == Red || picture.At(x, 371) == Red) << x;
  }
  // The pen's ends reach at most a pixel or two past the end points.
  EXPECT_NE(picture.At(146, 370), Red);
  EXPECT_NE(picture.At(524, 370), Red);
}

TEST(ResultsPicture, OnePlayerTallyLeavesTheP2LinesOut) {
  GameRig rig;
  KnownTally(rig.S);
  RealScreen screen(rig);
  const Picture& picture = screen.Paint();
  EXPECT_TRUE(WritePng(picture, "results_one_player.png"));
  for (const Spot& s : Products) ExpectTextAt(picture, s);
  for (const Spot& s : Totals) ExpectTextAt(picture, s);
  int lit = 0;
  for (std::int32_t y = 440; y < 480; ++y)
    for (std::int32_t x = 0; x < 640; ++x)
      if (picture.At(x, y) != Black) ++lit;
  EXPECT_EQ(lit, 0);
}

}  // namespace
}  // namespace tl::test
