// Opening and saving level files: every shipped level reads back as the same
// level, saves replace files at once, and nothing unreadable is lost.
#include "editor/level_file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "levels/level_files.h"
#include "levels/level_loader.h"
#include "support/doubles.h"
#include "support/front_end_doubles.h"
#include "support/scratch_dir.h"

namespace tl {
namespace {


// Sorted, since directory_iterator gives no set order.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What the game builds of a level file.
struct Built {
  std::string Name, Difficulty;
  std::array<std::int32_t, 5> Counts;
  // Each block as kind, X, Y, width, height, strength and presence, so == compares everything the
  // game built.
  std::vector<std::array<std::int32_t, 7>> Blocks;
  bool operator==(const Built&) const = default;
};

// Starts the level in the rig's game and copies out the name, difficulty, five tank counts and the
// first BlockCount blocks.
Built Build(test::Rig& rig, const std::string& path) {
  StartLevel(rig.G, path, false);
  const GameState& s = rig.S;
  Built b{s.LevelName, s.DifficultyText, {s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart}, {}};
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& t = s.Blocks[std::size_t(i)];
    b.Blocks.push_back({t.Kind, t.X, t.Y, t.Width, t.Height, t.Strength, t.Present});
  }
  return b;
}

// Each shipped level is opened, saved to a scratch folder and reopened; the game then starts from
// both files and must build the same level.
TEST(LevelFiles, EveryShippedLevelSavedReadsBackAsTheSameLevel) {
  test::Rig rig("./");  // the tests run where the build put the program and its levels
  test::ScratchDir out;
  const std::int32_t count = CountLevelFiles(rig.S);
  // At least 30 levels must be found, so a run from a folder without them fails instead of passing
  // on none.
  ASSERT_GE(count, 30);
  for (std::int32_t n = 1; n <= count; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string shipped = LevelFileName(rig.S, n);
    const OpenedLevel opened = OpenLevelFile(shipped);
    ASSERT_EQ(opened.Result, OpenedLevel::Status::Read) << opened.Error;
    const std::string saved = out.Str() + "/level" + std::to_string(n) + ".tlv";
    const SavedLevel result = SaveLevelFile(saved, opened.Level);
    ASSERT_TRUE(result.Saved) << result.Error;
    // The scratch path held nothing, so nothing is kept aside.
    EXPECT_EQ(result.KeptAside, "");

    EXPECT_EQ(OpenLevelFile(saved).Level, opened.Level) << "the same record and blocks in the same order";
    const Built original = Build(rig, shipped);
    EXPECT_EQ(Build(rig, saved), original) << "the game builds the same level from both files";
    EXPECT_GT(original.Blocks.size(), 0u);
  }
  // No error box was raised across all the builds.
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

TEST(LevelFiles, OpeningTellsALevelFromWhatIsNone) {
  test::ScratchDir dir;
  const std::string d = dir.Str() + "/";
  dir.Write("good.tlv", "[LevelInfo]\nName=Good\n[Wall0]\nWallType=4\nTop=20\nLeft=40\n");
  dir.Write("only walls.tlv", "[Wall0]\nWallType=4\n");
  dir.Write("malformed.tlv", "[LevelInfo]\n[Wall0]\nWallType=4\nTop=twenty\n");
  // A header followed by 1 MiB of ';' is refused for its size.
  dir.Write("big.tlv", "[LevelInfo]\n" + std::string(1 << 20, ';'));
  std::filesystem::create_directory(dir.Path() / "folder.tlv");
  using S = OpenedLevel::Status;
  const struct {
    std::string Name;
    S Result;
    std::string Error;
  } cases[] = {
      {"good.tlv", S::Read, ""},
      {"missing.tlv", S::Missing, ""},
      {"only walls.tlv", S::NotALevel, d + "only walls.tlv is no level file: it has no [LevelInfo] section"},
      {"malformed.tlv", S::NotALevel, d + "malformed.tlv: [Wall0] Top: 'twenty' is not a valid integer value"},
      {"big.tlv", S::NotALevel, d + "big.tlv is larger than a level file can be"},
      {"folder.tlv", S::NotALevel, d + "folder.tlv is not a file"},
  };
  // Missing carries no error text; each NotALevel case names the file and why.
  for (const auto& c : cases) {
    const OpenedLevel opened = OpenLevelFile(d + c.Name);
    EXPECT_EQ(opened.Result, c.Result) << c.Name;
    EXPECT_EQ(opened.Error, c.Error) << c.Name;
  }
  const OpenedLevel good = OpenLevelFile(d + "good.tlv");
  EXPECT_EQ(good.Level.Name, "Good");
  // WallType 4, Top 20, Left 40 become a brick at X 40, Y 20: Left gives X and Top gives Y.
  EXPECT_EQ(good.Level.Blocks, std::vector<LevelBlock>{(LevelBlock{BlockBrick, 40, 20})});
}

TEST(LevelFiles, ASaveKeepsAsideWhatItCouldNotReadAndLeavesNoTemporaryFile) {
  test::ScratchDir dir;
  LevelData level;
  level.Name = "Saved";
  const std::string path = dir.Str() + "/pack/level1.tlv";

  // The pack's folder does not exist yet; the save creates it.
  const SavedLevel first = SaveLevelFile(path, level);
  ASSERT_TRUE(first.Saved) << first.Error;
  EXPECT_EQ(first.KeptAside, "") << "nothing was there: the pack's folder is made";
  EXPECT_EQ(OpenLevelFile(path).Level, level);

  level.Name = "Again";
  const SavedLevel again = SaveLevelFile(path, level);
  EXPECT_TRUE(again.Saved);
  EXPECT_EQ(again.KeptAside, "") << "a level it reads is replaced";

  // Text that is no level, and a level that fails to read, are each moved aside before the save,
  // first to .bak, then to .bak2, with their text unchanged.
  for (const char* other : {"my notes, no level", "[LevelInfo]\nSmallTanks=many\n"}) {
    dir.Write("pack/level1.tlv", other);
    const SavedLevel kept = SaveLevelFile(path, level);
    ASSERT_TRUE(kept.Saved) << kept.Error;
    EXPECT_EQ(test::FileText(kept.KeptAside), other);
    EXPECT_EQ(OpenLevelFile(path).Level, level);
  }
  // Exactly these three names remain, so no temporary file is left in the folder.
  EXPECT_EQ(Names(dir.Path() / "pack"), (std::vector<std::string>{"level1.tlv", "level1.tlv.bak", "level1.tlv.bak2"}));

  std::filesystem::create_directories(dir.Path() / "pack/level2.tlv");
  // A folder standing at the target path refuses the save with a message.
  const SavedLevel blocked = SaveLevelFile(dir.Str() + "/pack/level2.tlv", level);
  EXPECT_FALSE(blocked.Saved);
  EXPECT_EQ(blocked.Error, dir.Str() + "/pack/level2.tlv is a folder");

  // Skipped for root, whose writes ignore folder permissions.
  if (::geteuid() != 0) {  // a folder that cannot be written keeps the file as it was
    dir.Write("shut/level1.tlv", "kept as it is");
    // Read and search only: no file can be created or renamed in the folder.
    std::filesystem::permissions(dir.Path() / "shut", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const SavedLevel refused = SaveLevelFile(dir.Str() + "/shut/level1.tlv", level);
    EXPECT_FALSE(refused.Saved);
    EXPECT_NE(refused.Error, "");
    // Write permission comes back before any check that could stop the test.
    std::filesystem::permissions(dir.Path() / "shut", std::filesystem::perms::owner_all);
    EXPECT_EQ(test::FileText(dir.Path() / "shut/level1.tlv"), "kept as it is");
    EXPECT_EQ(Names(dir.Path() / "shut"), std::vector<std::string>{"level1.tlv"});
  }
}

TEST(LevelFiles, ASaveOverAnotherFileAsksWhatItWillDoThere) {
  test::ScratchDir dir;
  dir.Write("level.tlv", "[LevelInfo]\nName=There\n");
  dir.Write("notes.txt", "my notes");
  dir.Write("bad.tlv", "[LevelInfo]\nSmallTanks=many\n");
  std::filesystem::create_directory(dir.Path() / "folder.tlv");
  const struct {
    const char* File;
    std::string Question;
  } cases[] = {
      {"level.tlv", "holds a level already. Replace it?"},
      {"notes.txt", "is no level file. Keep it aside under another name and save the level there?"},
      {"bad.tlv", "is no level file. Keep it aside under another name and save the level there?"},
      {"missing.tlv", ""},
      {"folder.tlv", ""},
  };
  for (const auto& c : cases) {
    const std::string path = dir.Str() + "/" + c.File;
    // A readable level asks to replace; any other file, or a level that fails to read, asks to
    // keep it aside; a missing path or a folder asks nothing.
    EXPECT_EQ(ReplaceQuestion(path), c.Question.empty() ? "" : path + " " + c.Question) << c.File;
  }
}

}  // namespace
}  // namespace tl
