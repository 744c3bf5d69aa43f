/*
 * Tests the title screen's high-score table as painted text and its round trip through the store.
 * FrontRig wires a Rig to an in-memory store and scripted input boxes. It seeds the store with
 * places and then creates the form again, because the table is read only at creation. Frame clears
 * the display records and ticks once, so it returns just that frame's texts. Entries are offered
 * through Flow.OfferHighScore, through ContinueAfterOut or through Enter at game over; they appear
 * from the next frame on and reach the store only at FormClose. Two players on one computer are
 * asked in score order, and a computer partner is never asked.
 */
#include <gtest/gtest.h>

#include "levels/players.h"
#include "play/protocol.h"
#include "play/two_player.h"
#include "support/doubles.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using test::MemoryStore;
using test::Rig;
using test::ScriptedBoxes;
using test::TextCall;

// Copied into std::string so the tests below can join entries with operator+.
const std::string NameSep = NameSeparator;
const std::string ScoreSep = ScoreSeparator;

// The main window on the recording doubles, with a store and scripted boxes.
struct FrontRig {
  MemoryStore Registry;
  ScriptedBoxes Boxes;
  Rig R;
  // Registry and Boxes are declared before R, so they are built before R takes their addresses.
  explicit FrontRig(const std::vector<std::string>& places = {}) : R("./", 1, {&Registry, &Boxes}) {
    // The table is read at creation; store first, then create again.
    for (std::size_t i = 0; i < places.size(); ++i) Registry.Set(HighScoreValueName(int(i) + 1), places[i]);
    R.Form.FormCreate("./", 1);
    // Initialising the display again starts the frame timer for the re-created form, which the
    // ticks in Frame need.
    R.Form.DXDrawInitialize();
  }
  std::vector<TextCall> Frame() {
    // Clearing first keeps texts from earlier ticks out of the returned list.
    R.Display.Clear();
    R.Ticks(1);
    return R.Display.Canvas.Texts;
  }
};

// Needs an exact match of the whole text, so "5 - " does not match "15 - ".
const TextCall* Find(const std::vector<TextCall>& texts, const std::string& text) {
  for (const TextCall& t : texts)
    if (t.Text == text) return &t;
  return nullptr;
}

TEST(TitleScreen, AFreshMachineShowsTenEmptyRows) {
  FrontRig rig;
  const std::vector<TextCall> texts = rig.Frame();
  // By place: 1 to 3 cyan, 4 to 6 blue, 7 to 9 red, 10 yellow.
  const Colour colours[] = {Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(0, 255, 255), Rgb(0, 0, 255), Rgb(0, 0, 255),
                            Rgb(0, 0, 255),   Rgb(255, 0, 0),   Rgb(255, 0, 0),   Rgb(255, 0, 0), Rgb(255, 255, 0)};
  // The start line, then two texts a row; the canvas is 10 pixels a character.
  ASSERT_EQ(texts.size(), 21u);
  EXPECT_EQ(texts[0].Text, "Press F1 or Button4 to start new game, ESC to Quit");
  EXPECT_EQ(texts[0].X, 0);
  EXPECT_EQ(texts[0].Y, 0);
  EXPECT_EQ(texts[0].Font.Color, White);
  EXPECT_EQ(texts[0].Font.Size, 12);
  EXPECT_EQ(texts[0].Font.Name, "Comic Sans MS");
  for (int place = 1; place <= 10; ++place) {
    // Place p's name text sits at index 2p − 1 and its score text at 2p, after the start line at
    // 0.
    const TextCall& left = texts[std::size_t(2 * place - 1)];
    const TextCall& right = texts[std::size_t(2 * place)];
    const std::int32_t digits = place < 10 ? 1 : 2;
    EXPECT_EQ(left.Text, std::to_string(place) + "   -   (Empty)");
    // Only the place number is right-aligned: one digit gives X = 90 and "10" gives X = 80, with
    // the rest of the text running on from there.
    EXPECT_EQ(left.X, 100 - 10 * digits) << "the place number ends at x = 100";
    // Rows are 30 pixels apart, place 1 at y = 90 and place 10 at y = 360.
    EXPECT_EQ(left.Y, 60 + 30 * place);
    EXPECT_EQ(right.Text, "0 - ");
    // An empty place scores "0", one character wide, so its text starts at 500 − 10 = 490.
    EXPECT_EQ(right.X, 490) << "the score ends at x = 500";
    EXPECT_EQ(right.Y, left.Y);
    for (const TextCall* t : {&left, &right}) {
      EXPECT_EQ(t->Font.Color, colours[place - 1]) << place;
      EXPECT_EQ(t->Font.Size, 18);
    }
  }
  // The whole table is framed by a single rectangle, drawn with the green pen checked next.
  EXPECT_EQ(rig.R.Display.Canvas.Rectangles, (std::vector<std::vector<std::int32_t>>{{50, 80, 590, 410, 2}}));
  EXPECT_EQ(rig.R.Display.Canvas.PenColor, Rgb(0, 255, 0));
  EXPECT_EQ(Find(texts, "Your Score - "), nullptr) << "no score line at start-up";
  // All texts of the frame go out under one hold of the canvas, with no sprite drawn while it is
  // held.
  EXPECT_EQ(rig.R.Display.TextHolds, 1) << "one hold of the canvas";
  EXPECT_EQ(rig.R.Display.DrawsWhileHeld, 0);
}

TEST(TitleScreen, ShowsAFilledTableAndTheLastScore) {
  const std::string longName(40, 'L');
  // The third place has no name separator: it shows as "3   -   x", with an empty levels part in
  // "5 - ".
  FrontRig rig({"abc" + NameSep + "3" + ScoreSep + "12500", longName + NameSep + "12" + ScoreSep + "9000",
                "x" + ScoreSep + "5"});
  rig.R.S.Local().TotalScore = 700;
  // Nothing the title paints resets the style, so the italic set here shows on the table.
  rig.R.Display.Canvas.SetStyle(FontItalic);  // left by the screen before
  const std::vector<TextCall> texts = rig.Frame();
  const TextCall* first = Find(texts, "1   -   abc");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X, 90);
  EXPECT_EQ(first->Font.Style, FontItalic) << "the title screen sets no style";
  const TextCall* score = Find(texts, "12500 - 3");
  ASSERT_NE(score, nullptr);
  // "12500" is five characters ending at 500, so X = 450; place 1's row is at y = 90.
  EXPECT_EQ(score->X, 450);
  EXPECT_EQ(score->Y, 90);
  EXPECT_NE(Find(texts, "2   -   " + longName), nullptr) << "a long name is not cut";
  EXPECT_NE(Find(texts, "9000 - 12"), nullptr);
  EXPECT_NE(Find(texts, "3   -   x"), nullptr);
  EXPECT_NE(Find(texts, "5 - "), nullptr);
  const TextCall* line = Find(texts, "Your Score - ");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->X, 300);
  EXPECT_EQ(line->Y, 420);
  EXPECT_EQ(line->Font.Color, Rgb(0, 255, 0));
  const TextCall* total = Find(texts, "700");
  ASSERT_NE(total, nullptr);
  // "700" is three characters, so 550 − 30 = 520, on the same line as its label.
  EXPECT_EQ(total->X, 520) << "the score ends at x = 550";
  EXPECT_EQ(total->Y, 420);
}

TEST(TitleScreen, TheBannerWavesAndItsCounterNeverOverflows) {
  FrontRig rig;
  // The phase is 4 times the frame counter modulo 256: 62 gives 248, 63 gives 252, and 64 wraps to
  // 0.
  rig.R.S.TitleFrame = 62;
  rig.R.Display.Waves.clear();
  rig.R.Ticks(3);
  std::vector<std::int32_t> phases;
  for (const auto& wave : rig.R.Display.Waves) phases.push_back(wave[7]);
  EXPECT_EQ(phases, (std::vector<std::int32_t>{248, 252, 0})) << "a full cycle every 64 frames";
  // At INT32_MAX the phase is 4 × 63 = 252, since INT32_MAX leaves 63 modulo 64, and the counter's
  // next value is INT32_MIN.
  rig.R.S.TitleFrame = INT32_MAX;
  rig.R.Ticks(1);
  EXPECT_EQ(rig.R.Display.Waves.back()[7], 252);
  EXPECT_EQ(rig.R.S.TitleFrame, INT32_MIN);
}

TEST(MainFormTable, IsReadAtStartOfferedAtTheEndOfAGameAndWrittenAtClose) {
  // One stored place scoring 500, which the 700 below beats.
  FrontRig rig({"abc" + NameSep + "3" + ScoreSep + "500"});
  GameState& s = rig.R.S;
  s.Local().TotalScore = 700;
  s.Local().LevelsWon = 4;
  rig.Boxes.Ok("Bo");
  // The scripted box answers "Bo", so the new entry takes place 1 with 4 levels won and pushes
  // "abc" to place 2.
  EXPECT_TRUE(rig.R.G.Flow.OfferHighScore(0));
  EXPECT_NE(Find(rig.Frame(), "1   -   Bo"), nullptr) << "shown from the next frame on";
  EXPECT_NE(Find(rig.R.Display.Canvas.Texts, "2   -   abc"), nullptr);

  s.Local().TotalScore = 600;
  // A cheated game's offer still returns true, but it shows one error box and "Sneaky" is never
  // entered: place 3 is still empty when the table is written.
  s.Cheated = true;
  rig.Boxes.Ok("Sneaky");
  EXPECT_TRUE(rig.R.G.Flow.OfferHighScore(0));
  EXPECT_EQ(rig.Boxes.Errors.size(), 1u);

  EXPECT_TRUE(rig.Registry.Writes.empty()) << "nothing is written before the window closes";
  rig.R.Form.KeyDown(Key::Escape, false);
  ASSERT_TRUE(rig.R.Form.CloseRequested());
  rig.R.Form.FormClose();
  // Each place is stored as name, separator, levels won, separator, score; an empty place stores
  // "(Empty)" with no levels and 0.
  EXPECT_EQ(rig.Registry.At("HighScore1"), "Bo" + NameSep + "4" + ScoreSep + "700");
  EXPECT_EQ(rig.Registry.At("HighScore2"), "abc" + NameSep + "3" + ScoreSep + "500");
  EXPECT_EQ(rig.Registry.At("HighScore3"), "(Empty)" + NameSep + ScoreSep + "0");
  EXPECT_EQ(rig.Registry.At("HighScore10"), "(Empty)" + NameSep + ScoreSep + "0");

  Rig bare;
  bare.S.Local().TotalScore = 700;
  // Without a box in the platform the offer returns false, and place 1 stays the empty place.
  EXPECT_FALSE(bare.G.Flow.OfferHighScore(0)) << "no box to ask with: no entry";
  EXPECT_EQ(bare.Form.HighScores.Entries[0], HighScoreTable::EmptyPlace());
}

// Over the network the other side hears that this side's player is choosing
// a name while the box holds this side's frame loop.
TEST(MainFormTable, TheOtherSideIsToldWhileTheNameIsChosen) {
  FrontRig rig;
  StartTwoPlayer(rig.R.G, true);
  rig.R.S.Local().TotalScore = 700;
  rig.Boxes.Ok("Bo");
  EXPECT_TRUE(rig.R.G.Flow.OfferHighScore(0));
  // One MsgPlayerDoing message goes out before the box opens and one after it closes; the two
  // differ only in the second field.
  EXPECT_EQ(rig.R.Net.Sent, (std::vector<test::SentMessage>{{MsgPlayerDoing, "0;1;"}, {MsgPlayerDoing, "0;0;"}}));
}

TEST(MainFormTable, AGameOverTakesTheNameFirstThenShowsTheTitleWithTheEntry) {
  FrontRig rig;
  GameState& s = rig.R.S;
  s.Playing = true;
  s.Local().Out = true;
  s.Local().TotalScore = 4200;
  s.Local().LevelsWon = 2;
  rig.Boxes.Ok("Ann");
  // The local player being out while play runs brings up exactly one name box before play ends.
  ContinueAfterOut(rig.R.G, rig.R.G.S.LocalPlayer);
  EXPECT_EQ(rig.Boxes.Asked.size(), 1u);
  EXPECT_FALSE(s.Playing);
  const std::vector<TextCall> texts = rig.Frame();
  EXPECT_NE(Find(texts, "1   -   Ann"), nullptr);
  EXPECT_NE(Find(texts, "4200 - 2"), nullptr);
  EXPECT_NE(Find(texts, "Your Score - "), nullptr) << "the last game's score stays on the title";
}

// Two players on this computer: once both are out, Enter offers each their
// place, the better score first, and says whose entry each box is for. Each
// entry carries its own player's levels won.
TEST(HighScoreTable, TwoPlayersHereAreOfferedTheirPlacesTheBetterFirst) {
  struct Case {
    std::int32_t First, Second;
    const char* AskedFirst;
  };
  // Player 1's score is listed first in each case: when Player 2 scored more they are asked first,
  // and a tie asks Player 1 first.
  for (const Case& c : {Case{300, 900, "Player 2"}, Case{900, 300, "Player 1"}, Case{500, 500, "Player 1"}}) {
    FrontRig rig;
    MainForm& f = rig.R.Form;
    StartTwoPlayersHere(f.G);
    f.S.GameOver = true;
    f.S.Local().TotalScore = c.First;
    f.S.Other().TotalScore = c.Second;
    f.S.Local().LevelsWon = 2;
    f.S.Other().LevelsWon = 5;
    rig.Boxes.Ok("Anna");
    rig.Boxes.Ok("Bo");
    f.KeyDown(Key::Enter, false);
    ASSERT_EQ(rig.Boxes.Asked.size(), 2u) << c.First << " " << c.Second;
    EXPECT_EQ(rig.Boxes.Asked[0].Caption, HighScoreCaption + " (" + c.AskedFirst + ")");
    EXPECT_EQ(rig.Boxes.Asked[0].Prompt, HighScorePrompt);
    const bool secondFirst = std::string(c.AskedFirst) == "Player 2";
    const std::string firstLevels = secondFirst ? "5" : "2", secondLevels = secondFirst ? "2" : "5";
    // Names are taken in asking order, so "Anna" goes with the better score and that player's
    // levels won, 5 when Player 2 leads.
    EXPECT_EQ(f.HighScores.Entries[0], (HighScoreEntry{"Anna" + NameSep + firstLevels, std::max(c.First, c.Second)}));
    EXPECT_EQ(f.HighScores.Entries[1], (HighScoreEntry{"Bo" + NameSep + secondLevels, std::min(c.First, c.Second)}));
    EXPECT_FALSE(f.S.GameOver || f.S.Playing) << "the title screen follows";
  }
}

// The second player's start button while they are out offers their score
// first, then brings them back with a fresh one.
TEST(HighScoreTable, TheSecondPlayerComingBackIsOfferedTheirPlace) {
  FrontRig rig;
  MainForm& f = rig.R.Form;
  StartTwoPlayersHere(f.G);
  f.S.Playing = true;
  f.S.Other().Out = true;
  f.S.Other().TotalScore = 700;
  rig.Boxes.Ok("Bo");
  // Slot 1 is the second player: the offer comes first, then a fresh start with 0 points, 3 lives
  // and its tank alive at X = 400.
  ContinueAfterOut(f.G, 1);
  ASSERT_EQ(rig.Boxes.Asked.size(), 1u);
  EXPECT_EQ(rig.Boxes.Asked[0].Caption, HighScoreCaption + " (Player 2)");
  EXPECT_EQ(f.HighScores.Entries[0].Score, 700);
  EXPECT_FALSE(f.S.Other().Out);
  EXPECT_EQ(f.S.Other().TotalScore, 0);
  EXPECT_EQ(f.S.Other().Lives, 3);
  EXPECT_TRUE(f.S.Tanks[1].Alive);
  EXPECT_EQ(f.S.Tanks[1].X, 400);
}

// The computer partner's scores are no player's: it comes back and the game
// ends without a box for it, whatever it scored.
TEST(HighScoreTable, TheComputerPartnerIsOfferedNoPlace) {
  FrontRig rig;
  MainForm& f = rig.R.Form;
  StartPartnerHere(f.G);
  f.S.Playing = true;
  f.S.Other().Out = true;
  f.S.Other().TotalScore = 700;
  // The partner returns without any box, even with 700 points.
  ContinueAfterOut(f.G, 1);
  EXPECT_TRUE(rig.Boxes.Asked.empty());
  EXPECT_FALSE(f.S.Other().Out) << "it is back";
  f.S.GameOver = true;
  f.S.Local().TotalScore = 300;
  f.S.Other().TotalScore = 900;
  rig.Boxes.Ok("Anna");
  f.KeyDown(Key::Enter, false);
  ASSERT_EQ(rig.Boxes.Asked.size(), 1u);
  EXPECT_EQ(rig.Boxes.Asked[0].Caption, HighScoreCaption + " (Player 1)");
  // Only Player 1's 300 is entered, though the partner's 900 is higher.
  EXPECT_EQ(f.HighScores.Entries[0].Score, 300);
}

}  // namespace
}  // namespace tl
