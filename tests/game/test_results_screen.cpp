// The tally between levels: what it paints and how it goes on.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/results_screen.h"
#include "support/game_rig.h"
#include "support/known_tally.h"

namespace tl::test {
namespace {

// One expected text: its place, words and font, compared in paint order by ExpectTexts.
struct ExpectedText {
  std::int32_t X, Y;
  std::string Text;
  Colour Color;
  std::int32_t Size;
  std::uint8_t Style;
};

void ExpectTexts(const RecordingCanvas& c, const std::vector<ExpectedText>& expected) {
  // The count is checked first, so the loop never reads past the recorded texts. Texts must match
  // in the order they were painted, font name included.
  ASSERT_EQ(c.Texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TextCall& t = c.Texts[i];
    const ExpectedText& e = expected[i];
    EXPECT_EQ(t.Text, e.Text) << "text " << i;
    EXPECT_EQ(t.X, e.X) << e.Text;
    EXPECT_EQ(t.Y, e.Y) << e.Text;
    EXPECT_EQ(t.Font.Color, e.Color) << e.Text;
    EXPECT_EQ(t.Font.Size, e.Size) << e.Text;
    EXPECT_EQ(t.Font.Style, e.Style) << e.Text;
    EXPECT_EQ(t.Font.Name, "Comic Sans MS") << e.Text;
  }
}

// Each row reads the count, then the product: 6 x 200 = 1200, 3 x 350 = 1050, 2 x 500 = 1000, 13 x
// 7 = 91, 5 x 27 = 135, 1 x 100 = 100. The rows are 50 pixels apart from Y 20, in the order of the
// sprite rows.
const std::vector<ExpectedText> OnePlayerTally = {
    {20, 5, "Results of:", Yellow, 20, FontBold | FontUnderline},
    {20, 50, "Level 4", Blue, 14, FontBold},
    {20, 80, "Stenbrottet", Green, 12, 0},
    {20, 110, "Difficulty: Hard", Red, 12, 0},
    {300, 20, "X", Blue, 20, FontBold},  {370, 20, "0", Blue, 20, FontBold},
    {420, 20, "=", Blue, 20, FontBold},  {470, 20, "0", Blue, 20, FontBold},
    {300, 70, "X", Blue, 20, FontBold},  {370, 70, "6", Blue, 20, FontBold},
    {420, 70, "=", Blue, 20, FontBold},  {470, 70, "1200", Blue, 20, FontBold},
    {300, 120, "X", Blue, 20, FontBold}, {370, 120, "3", Blue, 20, FontBold},
    {420, 120, "=", Blue, 20, FontBold}, {470, 120, "1050", Blue, 20, FontBold},
    {300, 170, "X", Blue, 20, FontBold}, {370, 170, "2", Blue, 20, FontBold},
    {420, 170, "=", Blue, 20, FontBold}, {470, 170, "1000", Blue, 20, FontBold},
    {300, 220, "X", Blue, 20, FontBold}, {370, 220, "13", Blue, 20, FontBold},
    {420, 220, "=", Blue, 20, FontBold}, {470, 220, "91", Blue, 20, FontBold},
    {300, 270, "X", Blue, 20, FontBold}, {370, 270, "5", Blue, 20, FontBold},
    {420, 270, "=", Blue, 20, FontBold}, {470, 270, "135", Blue, 20, FontBold},
    {300, 320, "X", Blue, 20, FontBold}, {370, 320, "1", Blue, 20, FontBold},
    {420, 320, "=", Blue, 20, FontBold}, {470, 320, "100", Blue, 20, FontBold},
    {10, 380, "Shots fired:", Red, 20, FontBold},  {190, 380, "57", Red, 20, FontBold},
    {280, 380, "Level score:", Red, 20, FontBold}, {470, 380, "3428", Red, 20, FontBold},
    {10, 410, "Level time:", Red, 20, FontBold},   {190, 410, "143", Red, 20, FontBold},
    {280, 410, "Total score:", Red, 20, FontBold}, {470, 410, "9120", Red, 20, FontBold},
};

// Paints the tally twice: the second frame shows what every later frame shows.
void PaintTwice(GameRig& rig) {
  PaintResults(rig.G);
  // Clearing between the two frames leaves only the second frame's calls to compare.
  rig.Display.Clear();
  PaintResults(rig.G);
}

TEST(ResultsScreen, SpriteRowsFirstThenAllTextInOneHold) {
  GameRig rig;
  KnownTally(rig.S);
  PaintResults(rig.G);
  // Fast, small, large and Bauta tanks facing left, brick, stone, bridge.
  const std::vector<DrawCall> rows = {{16, 200, 20},  {4, 200, 70},  {8, 200, 120}, {12, 200, 170},
                                      {3, 200, 220},  {0, 200, 270}, {52, 200, 320}};
  // The whole list is compared, so these seven sprites are all the frame draws. They come before
  // any text, and all text goes into one hold with no draw inside it, released at the end.
  EXPECT_EQ(rig.Display.Draws, rows);
  EXPECT_EQ(rig.Display.TextHolds, 1);
  EXPECT_EQ(rig.Display.DrawsWhileHeld, 0);
  EXPECT_FALSE(rig.Display.Held());
  EXPECT_TRUE(rig.Display.Canvas.BrushClear);
}

TEST(ResultsScreen, OnePlayerTallyHasNoP2Lines) {
  GameRig rig;
  KnownTally(rig.S);
  PaintTwice(rig);
  ExpectTexts(rig.Display.Canvas, OnePlayerTally);
  EXPECT_EQ(rig.Display.Canvas.Find("P2 score:"), nullptr);
  EXPECT_EQ(rig.Display.Canvas.Find("P2 lvl score:"), nullptr);
  // The red rule under the rows, three pixels wide.
  EXPECT_EQ(rig.Display.Canvas.Lines, (std::vector<std::vector<std::int32_t>>{{150, 370, 520, 370, 3}}));
  // Only one line call is recorded, and the pen is left red.
  EXPECT_EQ(rig.Display.Canvas.PenColor, Red);
}

// The other player's scores are labelled by who they are: player 2 on the
// host's screen, player 1 on the joining side's.
TEST(ResultsScreen, TwoPlayerTallyAddsTheOtherPlayersScoresInYellow) {
  // The other player's two texts follow the one-player list at Y 440: the score at X 280 first,
  // then the level score at X 10.
  for (const auto& [localPlayer, other] : {std::pair{0, "P2"}, std::pair{1, "P1"}}) {
    GameRig rig;
    KnownTally(rig.S);
    rig.S.SinglePlayer = false;
    rig.S.LocalPlayer = localPlayer;
    PaintTwice(rig);
    std::vector<ExpectedText> expected = OnePlayerTally;
    expected.push_back({280, 440, std::string(other) + " score:", Yellow, 20, FontBold});
    expected.push_back({470, 440, "8001", Yellow, 20, FontBold});
    expected.push_back({10, 440, std::string(other) + " lvl score:", Yellow, 20, FontBold});
    expected.push_back({190, 440, "2764", Yellow, 20, FontBold});
    ExpectTexts(rig.Display.Canvas, expected);
  }
}

TEST(ResultsScreen, HeadingKeepsTheSizeLeftOnTheCanvasOnTheFirstFrame) {
  GameRig rig;
  KnownTally(rig.S);
  rig.Display.Canvas.SetSize(30);
  rig.Display.Canvas.SetStyle(FontItalic);
  PaintResults(rig.G);
  const TextCall* heading = rig.Display.Canvas.Find("Results of:");
  ASSERT_NE(heading, nullptr);
  // On the first frame the heading keeps the canvas size of 30 but takes its own style. That is
  // why the tests comparing sizes use PaintTwice.
  EXPECT_EQ(heading->Font.Size, 30);
  EXPECT_EQ(heading->Font.Style, FontBold | FontUnderline);
}

TEST(ResultsScreen, ProductsNeverOverflow) {
  GameRig rig;
  KnownTally(rig.S);
  rig.S.LevelBauta = 2147483647;
  PaintResults(rig.G);
  const auto& texts = rig.Display.Canvas.Texts;
  const auto product = std::find_if(texts.begin(), texts.end(), [](const TextCall& t) { return t.X == 470 && t.Y == 170; });
  ASSERT_NE(product, texts.end());
  // 2147483647 Bauta tanks at 500 each make 1073741823500, which a 32-bit product cannot hold. Y
  // 170 is the Bauta row.
  EXPECT_EQ(product->Text, "1073741823500");
}

}  // namespace
}  // namespace tl::test
