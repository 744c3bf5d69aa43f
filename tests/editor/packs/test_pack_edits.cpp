// Changing a pack's order: every change leaves the levels numbered from 1
// without a gap, each file whole, and the folder's other files alone.
#include "editor/packs/pack_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "frontend/startup/pack_folder.h"
#include "levels/ini_file.h"
#include "levels/level_data.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

// A pack whose levels are named A, B, C, ... by their first order.
struct PackRig {
  // Dir is declared before Folder, so it already exists when Folder's initializer asks for its
  // path.
  test::ScratchDir Dir;
  std::string Folder = Dir.Str() + "/pack/";

  explicit PackRig(const std::vector<std::int32_t>& numbers) {
    char name = 'A';
    // Levels are written at the numbers given, gaps included, and named A, B, C, ... in that
    // order.
    for (const std::int32_t n : numbers) Dir.Write("pack/" + LevelFileNameOf(n), "[LevelInfo]\nName=" + std::string(1, name++) + "\n");
    // Two files that are no levels, one of them a level's name with .bak after it, must outlive
    // every change.
    Dir.Write("pack/notes.txt", "mine");
    Dir.Write("pack/level2.tlv.bak", "kept");
  }
  // The names of the levels in the order the game plays them, and where the numbering stops.
  std::string Order() const {
    std::string order;
    // Each level as its number, its name and a space, in the order ListPackFolder gives the
    // numbers, as in "1A 2B ".
    for (const std::int32_t n : ListPackFolder(Folder).Numbers) {
      const std::string text = IniFile::ReadText(Folder + LevelFileNameOf(n));
      order += std::to_string(n) + ReadLevelData(IniFile::FromText(text)).Level.Name + " ";
    }
    return order;
  }
  bool AsideLeft() const {
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
      if (entry.path().filename().string().rfind(".renumbering-", 0) == 0) return true;
    return false;
  }
  bool OthersKept() const {
    return IniFile::ReadText(Folder + "notes.txt") == "mine" && IniFile::ReadText(Folder + "level2.tlv.bak") == "kept";
  }
};

TEST(PackEdits, EveryChangeRenumbersThePackFromOne) {
  LevelData fresh;
  fresh.Name = "N";
  // Moved maps each old number to the new one, with 0 for a deleted level; Made is the number of
  // the level created, 0 when none is.
  const struct {
    const char* What;
    std::vector<std::int32_t> Numbers;
    std::function<PackChange(const std::string&)> Change;
    std::string Order;
    std::map<std::int32_t, std::int32_t> Moved;
    std::int32_t Made;
  } cases[] = {
      {"up", {1, 2, 3}, [](const std::string& d) { return MovePackLevel(d, 3, -1); }, "1A 2C 3B ", {{1, 1}, {2, 3}, {3, 2}}, 0},
      {"down", {1, 2, 3}, [](const std::string& d) { return MovePackLevel(d, 1, +1); }, "1B 2A 3C ", {{1, 2}, {2, 1}, {3, 3}}, 0},
      {"the first stays first", {1, 2}, [](const std::string& d) { return MovePackLevel(d, 1, -1); }, "1A 2B ", {{1, 1}, {2, 2}}, 0},
      {"insert", {1, 2, 3}, [&](const std::string& d) { return InsertPackLevel(d, 1, fresh); }, "1A 2N 3B 4C ",
       {{1, 1}, {2, 3}, {3, 4}}, 2},
      {"insert first", {1}, [&](const std::string& d) { return InsertPackLevel(d, 0, fresh); }, "1N 2A ", {{1, 2}}, 1},
      {"duplicate", {1, 2}, [](const std::string& d) { return DuplicatePackLevel(d, 1); }, "1A 2A (copy) 3B ",
       {{1, 1}, {2, 3}}, 2},
      {"delete", {1, 2, 3}, [](const std::string& d) { return DeletePackLevel(d, 2); }, "1A 2C ", {{1, 1}, {2, 0}, {3, 2}}, 0},
      {"delete the last", {1}, [](const std::string& d) { return DeletePackLevel(d, 1); }, "", {{1, 0}}, 0},
      {"a gap closes", {1, 3, 7}, [](const std::string& d) { return CloseGaps(d); }, "1A 2B 3C ", {{1, 1}, {3, 2}, {7, 3}}, 0},
      {"a change closes a gap too", {2, 5}, [](const std::string& d) { return MovePackLevel(d, 5, -1); }, "1B 2A ",
       {{2, 2}, {5, 1}}, 0},
  };
  // In the last case A at 2 and B at 5 swap and land at 1 and 2, so any change also closes the
  // pack's gaps.
  for (const auto& c : cases) {
    PackRig rig(c.Numbers);
    const PackChange done = c.Change(rig.Folder);
    EXPECT_TRUE(done.Done) << c.What << ": " << done.Error;
    EXPECT_EQ(rig.Order(), c.Order) << c.What;
    EXPECT_EQ(done.Moved, c.Moved) << c.What;
    EXPECT_EQ(done.Made, c.Made) << c.What;
    for (const auto& [from, to] : c.Moved) EXPECT_EQ(NumberAfter(done, from), to) << c.What << " " << from;
    EXPECT_TRUE(rig.OthersKept()) << c.What;
    EXPECT_FALSE(rig.AsideLeft()) << c.What << ": nothing left half-way";
  }
}

TEST(PackEdits, ADuplicateIsTheLevelUnderANameOfItsOwn) {
  PackRig rig({1, 2});
  rig.Dir.Write("pack/level1.tlv", "[LevelInfo]\nName=A\nSmallTanks=7\n[Wall0]\nWallType=4\nTop=20\nLeft=40\n");
  ASSERT_TRUE(DuplicatePackLevel(rig.Folder, 1).Done);
  // The copy lands right after the original, at 2, and pushes B to 3.
  LevelData copy = ReadLevelData(IniFile::Read(rig.Folder + "level2.tlv")).Level;
  EXPECT_EQ(copy.Name, "A (copy)");
  copy.Name = "A";
  EXPECT_EQ(copy, ReadLevelData(IniFile::Read(rig.Folder + "level1.tlv")).Level);
  // A name of 200 characters is still 200 characters long after CopyName.
  EXPECT_EQ(CopyName(std::string(200, 'x')).size(), 200u);

  // After the duplicate the pack is A, A (copy), B, so B is level 3; its text is replaced by one
  // with no [LevelInfo].
  rig.Dir.Write("pack/level3.tlv", "no level");  // what B became
  ASSERT_TRUE(DuplicatePackLevel(rig.Folder, 3).Done);
  EXPECT_EQ(IniFile::ReadText(rig.Folder + "level4.tlv"), "no level") << "what is no level is copied as it is";
}

TEST(PackEdits, WhatCannotBeDoneChangesNothing) {
  PackRig rig({1, 2});
  // A move of a number not in the pack fails, and NumberAfter of an untouched level returns the
  // level's own number.
  const PackChange none = MovePackLevel(rig.Folder, 5, 1);
  EXPECT_EQ(none.Error, "There is no level 5 in the pack");
  EXPECT_EQ(NumberAfter(none, 2), 2) << "what is not moved keeps its number";
  EXPECT_EQ(DeletePackLevel(rig.Folder, 3).Error, "There is no level 3 in the pack");
  // A renumbering that stopped half-way left a file aside: it is never overwritten.
  rig.Dir.Write("pack/.renumbering-level1.tlv", "left from before");
  // With the leftover in the folder the move is refused outright; the order and the leftover stay
  // as they were.
  const PackChange blocked = MovePackLevel(rig.Folder, 1, 1);
  EXPECT_FALSE(blocked.Done);
  EXPECT_EQ(rig.Order(), "1A 2B ");
  EXPECT_EQ(IniFile::ReadText(rig.Folder + ".renumbering-level1.tlv"), "left from before");
  EXPECT_FALSE(ReorderPack(rig.Dir.Str() + "/none", {}).Done);
  // A thousand entries, one past the 999 a pack may hold; each PackEntry is made here from a
  // level's text.
  std::vector<PackEntry> tooMany(1000, std::string("[LevelInfo]\n"));
  EXPECT_EQ(ReorderPack(rig.Folder, tooMany).Error, "A pack holds at most 999 levels");
}

}  // namespace
}  // namespace tl
