// The editor's model: strokes, the record's fields, undo and redo, the
// problems as they arise, and whether the level differs from its file.
#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/drawing/grid_edits.h"

#include "support/front_end_doubles.h"

namespace tl {
namespace {

// Renders each current problem through ProblemLine in the order Problems() gives them, so tests
// compare the text the editor shows.
std::vector<std::string> Lines(const LevelEditor& e) {
  std::vector<std::string> lines;
  for (const LevelProblem& p : e.Problems()) lines.push_back(ProblemLine(p));
  return lines;
}

TEST(LevelEditor, AStrokeUndoesAsOneStep) {
  LevelEditor e;
  const LevelData start = e.Level();
  e.Tool = BlockWater;
  e.BeginStroke();
  // y 245 lies in row 240 and x + 5 in each 40-pixel column, so 640 / 40 = 16 water blocks are
  // added.
  for (int x = 0; x < 640; x += 40) e.StrokeAt(x + 5, 245, false);
  EXPECT_EQ(e.Level().Blocks.size(), start.Blocks.size() + 16);
  // Only EndStroke turns the stroke's StrokeAt calls into an undo step.
  EXPECT_FALSE(e.CanUndo()) << "the stroke is not over yet";
  e.EndStroke();
  ASSERT_TRUE(e.CanUndo());
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level(), start);
  EXPECT_TRUE(e.Redo());
  EXPECT_EQ(e.Level().Blocks.size(), start.Blocks.size() + 16);
  EXPECT_FALSE(e.Redo());

  e.StrokeAt(5, 245, true);  // a click on its own is a stroke of its own
  // One undo for this click and one for the water row reach the start; a third finds nothing.
  EXPECT_TRUE(e.Undo());
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level(), start);
  EXPECT_FALSE(e.Undo());
}

TEST(LevelEditor, EveryChangeOfTheRecordIsAStepAndANewStepForgetsTheUndone) {
  LevelEditor e;
  e.SetName("  Twin Forts \n");
  EXPECT_EQ(e.Level().Name, "Twin Forts") << "kept as the file will read it";
  e.SetDifficulty("Hard");
  e.SetTanks(2, 7);
  // Kind 9 and an unchanged name record nothing, so the steps so far are name, difficulty and
  // tanks.
  e.SetTanks(9, 1);         // no such kind
  e.SetName("Twin Forts");  // no change, no step
  // The new level holds 4 and 2 of the first two kinds; only index 2 was set here.
  EXPECT_EQ(e.Level().Tanks, (std::array<std::int32_t, 5>{4, 2, 7, 0, 0}));
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Tanks[2], 0);
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Difficulty, "Easy");
  // Undone steps are dropped by a new one, leaving name and this tank change: two undos reach "New
  // level".
  e.SetTanks(0, 9);
  EXPECT_FALSE(e.CanRedo()) << "the new step forgets the two undone";
  EXPECT_TRUE(e.Undo());
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Name, "New level");
  EXPECT_FALSE(e.CanUndo());
}

TEST(LevelEditor, TheHistoryKeepsTheLatestSteps) {
  LevelEditor e;
  // Steps n = 1 .. MaxSteps + 20; only the last MaxSteps are kept, so undoing all of them ends
  // just before n = 21, at 20.
  for (std::int32_t n = 1; n <= std::int32_t(EditHistory::MaxSteps) + 20; ++n) e.SetTanks(0, n);
  int undone = 0;
  while (e.Undo()) ++undone;
  EXPECT_EQ(undone, int(EditHistory::MaxSteps));
  EXPECT_EQ(e.Level().Tanks[0], 20) << "the oldest steps went first";

  // Levels of many blocks (a file may hold tens of thousands) are kept only so far.
  EditHistory h;
  LevelData big;
  big.Blocks.resize(60'000);
  for (std::int32_t n = 1; n <= 4; ++n) {
    big.Tanks[0] = n;
    // Each Record stores the level as it was before a change; of four 60,000-block records only
    // the last three remain, so undoing from 5 goes 4, 3, 2 and stops.
    h.Record(big);
  }
  LevelData level = big;
  level.Tanks[0] = 5;
  int kept = 0;
  while (h.Undo(level)) ++kept;
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(level.Tanks[0], 2);
  while (h.Redo(level)) {}
  EXPECT_EQ(level.Tanks[0], 5) << "redo comes back to the level in hand";
}

TEST(LevelEditor, ProblemsAreMarkedAsTheyArise) {
  LevelEditor e;
  EXPECT_TRUE(e.Problems().empty());
  e.Tool = LevelEditor::Eraser;
  // Erasing at 305,405 clears cell 300,400, a piece of the home base's wall.
  e.StrokeAt(305, 405, false);
  EXPECT_EQ(Lines(e), std::vector<std::string>{"300, 400: the home base's wall is open here"});
  e.Tool = BlockForest;
  // Drawing on the entry cell 0,0 gives a message, not a problem.
  e.StrokeAt(5, 5, false);
  EXPECT_EQ(e.Message, "the enemy entry point at 0, 0 stays free");
  // Zeroing the two kinds the new level has leaves no enemy at all; that problem is listed first.
  e.SetTanks(0, 0);
  e.SetTanks(1, 0);
  EXPECT_EQ(e.Problems().front().Text, "no enemy ever enters, so the level can never be won");
  // Three undos clear every problem, so the forest click on the entry made no step.
  e.Undo();
  e.Undo();
  e.Undo();
  EXPECT_TRUE(e.Problems().empty()) << "undo takes the problems back with the changes";
}

TEST(LevelEditor, KnowsWhenTheLevelDiffersFromItsFile) {
  test::ScratchDir dir;
  const std::string path = dir.Str() + "/pack/level1.tlv";
  LevelEditor e;
  // Opening a path that holds no file starts a new level bound to that path.
  EXPECT_TRUE(e.Open(path));
  EXPECT_EQ(e.Message, "A new level, to be saved as " + path);
  EXPECT_FALSE(e.Modified()) << "an untouched new level has nothing to lose";
  e.SetName("Mine");
  EXPECT_TRUE(e.Modified());
  EXPECT_TRUE(e.Save());
  EXPECT_FALSE(e.Modified());
  e.SetName("Other");
  EXPECT_TRUE(e.Modified());
  // Modified compares with what the file holds, so undoing back to the saved name clears it.
  e.Undo();
  EXPECT_FALSE(e.Modified()) << "undone back to what the file holds";

  LevelEditor reopened;
  EXPECT_TRUE(reopened.Open(path));
  EXPECT_EQ(reopened.Level().Name, "Mine");
  EXPECT_EQ(reopened.Path(), path);
  EXPECT_FALSE(reopened.CanUndo()) << "a file opened starts a history of its own";

  // A file without [LevelInfo] fails to open and leaves the path and level in hand untouched.
  dir.Write("junk.tlv", "not a level");
  EXPECT_FALSE(reopened.Open(dir.Str() + "/junk.tlv"));
  EXPECT_EQ(reopened.Message, dir.Str() + "/junk.tlv is no level file: it has no [LevelInfo] section");
  EXPECT_EQ(reopened.Path(), path) << "the level in hand stays";
  EXPECT_EQ(reopened.Level().Name, "Mine");

  LevelEditor nowhere;
  // New("") gives no path, so Save fails with a message.
  nowhere.New("");
  EXPECT_FALSE(nowhere.Save());
  EXPECT_EQ(nowhere.Message, "No file to save to");
}

TEST(LevelEditor, TypedTextIsAChangeAtOnceAndOneFieldsTypingUndoesAsOneStep) {
  LevelEditor e;
  // Each TypeName call changes the level at once; calls on one field merge into one step, and
  // typing in another field or EndTyping closes it: three steps here.
  for (const char* typed : {"T", "Tw", "Twin ", "Twin Forts"}) e.TypeName(typed);
  EXPECT_EQ(e.Level().Name, "Twin Forts");
  EXPECT_TRUE(e.Modified()) << "nothing typed is lost for want of Enter";
  e.TypeDifficulty("Hard");  // another field: the name's typing is one step
  e.TypeTanks(3, "12");
  e.EndTyping();
  EXPECT_EQ(e.Level().Tanks[3], 12);
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Tanks[3], 0);
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Difficulty, "Easy");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level().Name, "New level");
  EXPECT_FALSE(e.CanUndo());

  // 300 bytes of 'x' and a two-byte é are cut to MaxLevelTextBytes.
  e.TypeName(std::string(300, 'x') + "\xC3\xA9");
  EXPECT_EQ(e.Level().Name.size(), MaxLevelTextBytes) << "kept at what the level may hold";
}

TEST(LevelEditor, ACountIsDigitsUpToWhatTheGamePlays) {
  const std::string atMost = "At most 999 tanks of a kind: the game plays no more";
  const std::string notACount = "A count of tanks is a whole number from 0 to 999";
  const struct {
    const char* Typed;
    std::int32_t Count;  // the small tanks' count after it; 4 is the new level's
    std::string Message;
  } cases[] = {
      {"12", 12, ""},          {"0", 0, ""},          {"007", 7, ""},        {"999", 999, ""},
      {"1000", 999, atMost},   {"99999999999999999999", 999, atMost},       {"abc-7", 4, notACount},
      {"-1", 4, notACount},    {"", 4, ""},
  };
  for (const auto& c : cases) {
    LevelEditor e;
    e.TypeTanks(0, c.Typed);
    EXPECT_EQ(e.Level().Tanks[0], c.Count) << c.Typed;
    EXPECT_EQ(e.Message, c.Message) << c.Typed;
  }
  LevelEditor set;
  // SetTanks clamps to 0..999 as well.
  set.SetTanks(1, -7);
  EXPECT_EQ(set.Level().Tanks[1], 0) << "never below 0";
  set.SetTanks(1, 5000);
  EXPECT_EQ(set.Level().Tanks[1], 999);
}

TEST(LevelEditor, WhatAnActionSaysGoesWithTheNextAction) {
  LevelEditor e;
  e.Tool = BlockBrick;
  e.Drawing = LevelEditor::Shape::FilledRectangle;
  // The rectangle from 0,40 to 639,399 covers more cells than the map takes, so placing stops at
  // MaxBlocks and reports the map full.
  e.DrawShape(e.Drawing, 0, 40, 639, 399, false);
  EXPECT_EQ(e.Level().Blocks.size(), std::size_t(MaxBlocks));
  EXPECT_EQ(e.Message, "the map is full: 401 blocks");
  EXPECT_TRUE(e.Undo());
  EXPECT_EQ(e.Level(), NewLevel()) << "the rectangle undoes as one step";
  // The undo is itself the next action, so the full map's message is gone.
  EXPECT_EQ(e.Message, "") << "the map is not full any more";
  e.StrokeAt(5, 5, false);
  EXPECT_EQ(e.Message, "the enemy entry point at 0, 0 stays free");
  e.StrokeAt(405, 205, false);
  // The click at 405,205 says nothing, which clears the entry point's message.
  EXPECT_EQ(e.Message, "");
}

TEST(LevelEditor, TheMirrorDrawsEverythingAgainOpposite) {
  LevelEditor e;
  e.Mirror = true;
  e.Tool = BlockStone;
  // With Mirror set, each placement is repeated at x' = 640 - 40 - x: 40 also gives 560; 80, 120,
  // 160 give 520, 480, 440.
  e.StrokeAt(45, 85, false);
  const auto has = [&](LevelBlock b) {
    return std::find(e.Level().Blocks.begin(), e.Level().Blocks.end(), b) != e.Level().Blocks.end();
  };
  EXPECT_TRUE(has({BlockStone, 40, 80}));
  EXPECT_TRUE(has({BlockStone, 560, 80}));
  e.Tool = BlockWater;
  e.DrawShape(LevelEditor::Shape::Line, 85, 165, 165, 165, false);
  for (std::int32_t x : {80, 120, 160, 440, 480, 520}) EXPECT_TRUE(has({BlockWater, x, 160})) << x;
  // ShapePlaces lists the boxes a pencil at 85,205 would cover, the mirrored one at 520 included,
  // without changing the level.
  EXPECT_EQ(e.ShapePlaces(LevelEditor::Shape::Pencil, 0, 0, 85, 205, false),
            (std::vector<PlaceBox>{{80, 200, 40, 40}, {520, 200, 40, 40}}));
  e.Tool = LevelEditor::Eraser;
  e.StrokeAt(45, 85, false);
  EXPECT_FALSE(has({BlockStone, 560, 80})) << "the eraser too";
  // Three undos: the eraser, the line, the stone.
  e.Undo();
  e.Undo();
  e.Undo();
  EXPECT_EQ(e.Level(), NewLevel());
}

TEST(LevelEditor, ALevelOfAPackIsNeverSavedPastAGap) {
  test::ScratchDir dir;
  const std::string pack = dir.Str() + "/pack/";
  LevelEditor e;
  // level3 in a folder with no level1 is refused and level1 is suggested; once level1 is saved,
  // level3 is still refused and level2 is suggested.
  e.New(pack + "level3.tlv");
  EXPECT_FALSE(e.Save());
  EXPECT_EQ(e.Message, "Level 1 is missing in this folder, so level3.tlv would never be played: save it as level 1");
  EXPECT_EQ(e.SuggestedPath, pack + "level1.tlv");
  EXPECT_FALSE(std::filesystem::exists(pack + "level3.tlv"));
  EXPECT_TRUE(e.SaveAs(e.SuggestedPath));
  EXPECT_FALSE(e.SaveAs(pack + "level3.tlv"));
  EXPECT_EQ(e.SuggestedPath, pack + "level2.tlv");
  EXPECT_TRUE(e.SaveAs(pack + "level2.tlv"));
  EXPECT_TRUE(e.SaveAs(pack + "level3.tlv"));
  EXPECT_TRUE(e.SaveAs(dir.Str() + "/elsewhere/mine.tlv")) << "a file that is no numbered level has no gap";
  // With levels 1 to 3 saved, level9's first missing number below it is 4; level1 has none below,
  // and level03 also gives 0.
  EXPECT_EQ(MissingLevelBefore(pack + "level9.tlv"), 4);
  EXPECT_EQ(MissingLevelBefore(pack + "level1.tlv"), 0);
  EXPECT_EQ(MissingLevelBefore(pack + "level03.tlv"), 0);
}

TEST(LevelEditor, NewLevelsOfAPackTakeTheFirstFreeNumber) {
  test::ScratchDir dir;
  // The lowest number without a file is taken: 1 in an empty pack, 3 when 1, 2 and 4 exist.
  EXPECT_EQ(FreePackLevelPath(dir.Str(), "P"), dir.Str() + "/P/level1.tlv");
  dir.Write("P/level1.tlv", "[LevelInfo]\n");
  dir.Write("P/level2.tlv", "[LevelInfo]\n");
  dir.Write("P/level4.tlv", "[LevelInfo]\n");
  EXPECT_EQ(FreePackLevelPath(dir.Str(), "P"), dir.Str() + "/P/level3.tlv");
  EXPECT_EQ(PackLevelPath("/d", "My levels", 12), "/d/My levels/level12.tlv");
}

}  // namespace
}  // namespace tl
