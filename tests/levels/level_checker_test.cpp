// The level checker on good and bad levels: each problem is named with its place.
#include "levels/level_checker.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl {
namespace {

// Short names for the block kinds keep the case table below readable.
constexpr std::uint8_t Stone = BlockStone, Forest = BlockForest, Water = BlockWater, Brick = BlockBrick,
                       Bridge = BlockBridge, Sand = BlockSand;

// A sound level: the home base walled in brick, nothing else on the field.
LevelData Walled() {
  LevelData level;
  // HomeWallCells gives the twelve 20-pixel cells around the home base, from 260 to 360 across and
  // 400 to 460 down, as the "no wall at all" case lists them.
  for (const PlaceBox& cell : HomeWallCells()) level.Blocks.push_back({Brick, cell.X, cell.Y});
  return level;
}

// Blocks are appended, so their order is the order the checker sees and reports them in.
void Add(LevelData& level, std::uint8_t kind, std::int32_t x, std::int32_t y) { level.Blocks.push_back({kind, x, y}); }

// ProblemLine turns each CheckLevel problem into its text, so a whole case compares in one
// EXPECT_EQ, order included.
std::vector<std::string> Lines(const LevelData& level) {
  std::vector<std::string> lines;
  for (const LevelProblem& p : CheckLevel(level)) lines.push_back(ProblemLine(p));
  return lines;
}

// What labels a failing case, Change edits a walled level, and Problems is the exact list of
// expected lines in order.
struct CheckCase {
  const char* What;
  std::function<void(LevelData&)> Change;
  std::vector<std::string> Problems;
};

TEST(LevelChecker, NamesEachProblemWithItsPlace) {
  // Tanks runs Small, Large, Bauta, Fast, Smart, so {0, -1, 0, 0, 0} puts -1 in LargeTanks and
  // leaves no enemy at all. 999 of a kind passes and 1000 does not. Smart tanks alone are enough
  // to win. A brick at 20, 20 both sits on the entry point at 0, 0 and closes it off, so one block
  // gives two lines.
  const CheckCase cases[] = {
      {"a walled home base and nothing else", [](LevelData&) {}, {}},
      {"every kind on its grid", [](LevelData& l) {
         // Each position is a multiple of 40 for the 40-pixel kinds and of 20 for brick, so none
         // is off its grid.
         Add(l, Stone, 40, 120); Add(l, Forest, 80, 120); Add(l, Water, 120, 160); Add(l, Brick, 180, 100);
         // The stone at 240, 400 covers 240 to 280 and so overlaps the wall cell at 260, 400;
         // stone is allowed there.
         Add(l, Bridge, 560, 200); Add(l, Sand, 600, 440); Add(l, Stone, 240, 400);  // stone may wall the base
       }, {}},
      {"stone between tiles", [](LevelData& l) { Add(l, Stone, 100, 60); },
       {"100, 60: stone is off the 40-pixel grid"}},
      {"brick between bricks", [](LevelData& l) { Add(l, Brick, 30, 100); },
       {"30, 100: brick is off the 20-pixel grid"}},
      {"water over the right edge", [](LevelData& l) { Add(l, Water, 620, 200); },
       {"620, 200: water lies outside the field"}},
      {"forest above the field", [](LevelData& l) { Add(l, Forest, 80, -40); },
       {"80, -40: forest lies outside the field"}},
      {"brick on an entry point, where no tank can then stand", [](LevelData& l) { Add(l, Brick, 20, 20); },
       {"20, 20: brick on the enemy entry point at 0, 0",
        "0, 0: no way on the ground from either player's start to this entry point"}},
      {"forest on the first player's start", [](LevelData& l) { Add(l, Forest, 200, 440); },
       {"200, 440: forest on the first player's start at 200, 440"}},
      {"sand on the second player's start", [](LevelData& l) { Add(l, Sand, 400, 440); },
       {"400, 440: sand on the second player's start at 400, 440"}},
      {"bridge in the home base's wall", [](LevelData& l) { Add(l, Bridge, 360, 440); },
       {"360, 440: bridge in the home base's wall, where only brick and stone belong"}},
      {"sand on the home base", [](LevelData& l) { Add(l, Sand, 320, 440); },
       {"320, 440: sand on the home base at 280, 420"}},
      {"a gap in the wall", [](LevelData& l) { l.Blocks.erase(l.Blocks.begin() + 2); },
       {"300, 400: the home base's wall is open here"}},
      {"no wall at all", [](LevelData& l) { l.Blocks.clear(); },
       {"260, 400: the home base's wall is open here", "280, 400: the home base's wall is open here",
        "300, 400: the home base's wall is open here", "320, 400: the home base's wall is open here",
        "340, 400: the home base's wall is open here", "360, 400: the home base's wall is open here",
        "260, 420: the home base's wall is open here", "360, 420: the home base's wall is open here",
        "260, 440: the home base's wall is open here", "360, 440: the home base's wall is open here",
        "260, 460: the home base's wall is open here", "360, 460: the home base's wall is open here"}},
      {"a block of no kind", [](LevelData& l) { Add(l, 8, 100, 100); },
       {"100, 100: a block of no kind (its WallType is not 1 to 6) takes one of the map's places"}},
      {"a river across the field", [](LevelData& l) { for (int x = 0; x < 640; x += 40) Add(l, Water, x, 240); },
       {"0, 0: no way on the ground from either player's start to this entry point",
        "320, 0: no way on the ground from either player's start to this entry point",
        "600, 0: no way on the ground from either player's start to this entry point"}},
      {"a bridge over the river", [](LevelData& l) {
         // The one bridge at 80 is the only crossing of the water row, and it is enough for every
         // entry point.
         for (int x = 0; x < 640; x += 40) Add(l, x == 80 ? Bridge : Water, x, 240);
       }, {}},
      {"the first player bricked in", [](LevelData& l) {
         // The bricks close the first player's start at 200, 440 in from above and from both
         // sides. Only that start loses its way out, and the second player's start still reaches
         // every entry point.
         for (int x = 180; x <= 240; x += 20) Add(l, Brick, x, 420);
         for (int y = 440; y <= 460; y += 20) { Add(l, Brick, 180, y); Add(l, Brick, 240, y); }
       },
       {"0, 0: no way on the ground from the first player's start to this entry point",
        "320, 0: no way on the ground from the first player's start to this entry point",
        "600, 0: no way on the ground from the first player's start to this entry point"}},
      {"a gap a brick wide is too narrow for a tank", [](LevelData& l) {
         // The gap at 300 is one 20-pixel brick wide, which a tank cannot pass, so all three entry
         // points are cut off.
         for (int x = 0; x < 640; x += 20) if (x != 300) Add(l, Brick, x, 200);
       },
       {"0, 0: no way on the ground from either player's start to this entry point",
        "320, 0: no way on the ground from either player's start to this entry point",
        "600, 0: no way on the ground from either player's start to this entry point"}},
      {"a gap two bricks wide lets a tank through", [](LevelData& l) {
         // Leaving out 300 and 320 opens 40 pixels, which is wide enough.
         for (int x = 0; x < 640; x += 20) if (x != 300 && x != 320) Add(l, Brick, x, 200);
       }, {}},
      {"the level record", [](LevelData& l) { l.Name = ""; l.Difficulty = ""; l.Tanks = {0, -1, 0, 0, 0}; },
       {"the level has no name", "the level has no difficulty text", "LargeTanks is below 0",
        "no enemy ever enters, so the level can never be won"}},
      {"smart tanks alone make a level", [](LevelData& l) { l.Tanks = {0, 0, 0, 0, 2}; }, {}},
      {"more tanks of a kind than the game plays",
       [](LevelData& l) { l.Tanks = {999, 1000, 0, 0, 2147483647}; },
       {"LargeTanks is 1000: the game plays at most 999 tanks of a kind",
        "SmartTanks is 2147483647: the game plays at most 999 tanks of a kind"}},
      {"texts longer than a level keeps", [](LevelData& l) {
         // The name is far past the limit. The difficulty text is just one byte over it, and the
         // next case shows that 200 bytes pass.
         l.Name = std::string(100'000, 'n');
         l.Difficulty = std::string(201, 'd');
       },
       {"the name is longer than the 200 bytes a level keeps",
        "the difficulty text is longer than the 200 bytes a level keeps"}},
      {"texts of 200 bytes", [](LevelData& l) { l.Name = std::string(200, 'n'); l.Difficulty = std::string(200, 'd'); },
       {}},
  };
  for (const CheckCase& c : cases) {
    // Each case starts from a fresh walled level, so the only problems are the ones its Change
    // brings.
    LevelData level = Walled();
    c.Change(level);
    EXPECT_EQ(Lines(level), c.Problems) << c.What;
  }
}

// The checker counts every block but treats only the first 401 as built, the way the game does.
TEST(LevelChecker, CountsEveryBlockButBuildsTheFirst401) {
  LevelData level = Walled();
  while (level.Blocks.size() < 401) Add(level, Forest, 120, 120);
  // The 401 forests share one place; duplicates alone raise no problem.
  EXPECT_EQ(Lines(level), std::vector<std::string>{}) << "401 blocks fill the map";
  // The stone at 80, 0 is the 402nd block. It is reported at its own place with the count, and
  // since it is never built it raises nothing else.
  Add(level, Stone, 80, 0);
  EXPECT_EQ(Lines(level), std::vector<std::string>{"80, 0: 402 blocks: the map holds 401, the game leaves out the rest from here"})
      << "the 402nd stone is never built, so it blocks no way";

  // Here the 12 wall bricks come after 401 forests, making 413 blocks, so the whole wall lies past
  // the limit.
  LevelData late;
  while (late.Blocks.size() < 401) Add(late, Forest, 120, 120);
  for (const PlaceBox& cell : HomeWallCells()) late.Blocks.push_back({Brick, cell.X, cell.Y});
  const auto problems = CheckLevel(late);
  ASSERT_GE(problems.size(), 2u);
  // The count problem is placed at the 402nd block, which is the first wall cell at 260, 400.
  EXPECT_EQ(ProblemLine(problems[0]), "260, 400: 413 blocks: the map holds 401, the game leaves out the rest from here");
  EXPECT_EQ(ProblemLine(problems[1]), "260, 400: the home base's wall is open here")
      << "a wall past the 401st block is no wall in the game";
}

TEST(LevelChecker, ProblemsCarryTheBoxToMark) {
  LevelData level = Walled();
  Add(level, Stone, 100, 60);
  const auto problems = CheckLevel(level);
  ASSERT_EQ(problems.size(), 1u);
  // Place is the block's box: its position with the stone's 40 by 40 size.
  EXPECT_EQ(problems[0].Place, (PlaceBox{100, 60, 40, 40}));
  level.Name.clear();
  // A record problem is listed before the off-grid stone, and its Place tests false.
  EXPECT_FALSE(CheckLevel(level)[0].Place) << "the record has no place on the field";
}

TEST(LevelChecker, WildPositionsAreNamedNotFollowed) {
  LevelData level = Walled();
  // Extreme positions are only reported as outside the field, with the values printed as written.
  Add(level, Stone, INT32_MAX, INT32_MIN);
  Add(level, Brick, -2147483647, 2147483600);
  EXPECT_EQ(Lines(level), (std::vector<std::string>{"2147483647, -2147483648: stone lies outside the field",
                                                    "-2147483647, 2147483600: brick lies outside the field"}));
}

}  // namespace
}  // namespace tl
