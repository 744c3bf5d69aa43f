// Play-testing the level in hand, and playing a pack the editor saved.
#include "editor/play_test.h"

#include <gtest/gtest.h>

#include "editor/level_editor.h"
#include "frontend/startup/level_packs.h"
#include "frontend/play_type.h"
#include "levels/game_flow.h"
#include "media/content/sprite_list.h"
#include "support/doubles.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

TEST(PlayTest, ThePlayerPlaysTheLevelInHandAndEscapeEndsTheTest) {
  LevelEditor e;
  e.SetName("Trial");
  e.Tool = BlockStone;
  // A stone at 100,100 and the name make the level in hand differ from a new one.
  e.StrokeAt(100, 100, false);
  const LevelData edited = e.Level();
  std::string folderPath;
  {
    // The folder lives only in this block; leaving it removes the folder, checked below.
    PlayTestFolder folder(e.Level());
    ASSERT_TRUE(folder.Ready());
    folderPath = folder.LevelsDir();
    test::Rig rig("./");
    rig.S.RandomLevels = true;  // as stored settings may have it
    // Random order and 30 level files are set, yet level 1 of the edited level is expected.
    rig.S.LevelFileCount = 30;
    StartPlayTest(rig.Form, folder.LevelsDir());
    EXPECT_TRUE(rig.S.LevelIntro);
    EXPECT_EQ(rig.S.LevelNumber, 1);
    EXPECT_EQ(rig.S.LevelName, "Trial");
    EXPECT_EQ(std::size_t(rig.S.BlockCount), edited.Blocks.size());
    EXPECT_TRUE(rig.S.SinglePlayer);
    rig.Form.KeyDown(Key::Enter, false);
    rig.Ticks(2);
    EXPECT_TRUE(rig.S.Playing);
    // The folder holds one level, so the next level after it is 1 again.
    EXPECT_EQ(NextLevelNumber(rig.G), 1) << "a won level comes round again";
    rig.Form.KeyDown(Key::Escape, false);
    EXPECT_TRUE(rig.Form.CloseRequested()) << "the play-test's loop ends here and the editor comes back";
    EXPECT_TRUE(rig.Boxes.Errors.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folderPath)) << "the folder goes with the test";
  // Playing leaves the editor's level as it was.
  EXPECT_EQ(e.Level(), edited);
}

TEST(PlayTest, StartsInPlayWhenAskedAndF3PlaysTheLevelAgainFromItsStart) {
  LevelEditor e;
  e.SetName("Quick");
  PlayTestFolder folder(e.Level());
  ASSERT_TRUE(folder.Ready());
  test::Rig rig("./");
  // The third argument asks for play at once, without the intro.
  StartPlayTest(rig.Form, folder.LevelsDir(), true);
  rig.Ticks(1);
  EXPECT_TRUE(rig.S.Playing) << "no intro to wait for";
  EXPECT_FALSE(rig.S.LevelIntro);
  EXPECT_TRUE(rig.S.Tanks[0].Alive);
  rig.S.Local().Lives = 1;
  rig.S.Local().TotalScore = 900;
  // Lives and score are changed first so the restart is seen to reset them.
  RestartPlayTest(rig.Form, false);
  EXPECT_TRUE(rig.S.LevelIntro) << "again, this time from the intro";
  EXPECT_EQ(rig.S.LevelName, "Quick");
  EXPECT_EQ(rig.S.Local().Lives, 3) << "a fresh game";
  EXPECT_EQ(rig.S.Local().TotalScore, 0);
}

TEST(PlayTest, StoredSettingsAreReadButNeverWritten) {
  test::MemoryStore stored;
  stored.Set("SimultanTanks", "7");
  // Reads pass through to the wrapped store; writes are dropped, so it keeps 7 and records no
  // write.
  ReadOnlyStore store(stored);
  EXPECT_EQ(RegistryRead(store, "SimultanTanks"), "7");
  RegistryWrite(store, {{"SimultanTanks", "0"}});
  EXPECT_EQ(stored.At("SimultanTanks"), "7");
  EXPECT_TRUE(stored.Writes.empty());
}

TEST(PackPlay, APackTheEditorSavedIsPlayedFromTheSettingsOrTheCommandLine) {
  test::ScratchDir home;
  const std::string packs = home.Str() + "/packs";
  LevelEditor e;
  for (const char* name : {"Pack one", "Pack two"}) {
    // Each FreePackLevelPath takes the next free number, so the two saves make level1 and level2.
    e.New(FreePackLevelPath(packs, "Test pack"));
    e.SetName(name);
    ASSERT_TRUE(e.Save()) << e.Message;
  }
  EXPECT_EQ(e.Path(), packs + "/Test pack/level2.tlv");
  EXPECT_EQ(ListPacks(packs), std::vector<std::string>{"Test pack"});

  test::Rig rig(home.Str());
  test::MemoryStore registry;
  SpriteList sprites;
  DisplaySettings display;
  PlayType dialog(registry, {rig.S, sprites, display, {}}, {packs, {}});
  // Choosing entry 1 in ComboBox2 and pressing OK points LevelsDir at the pack, with a trailing
  // separator.
  dialog.ComboBox2 = 1;
  dialog.PressOk();
  EXPECT_EQ(rig.S.LevelsDir, packs + "/Test pack/");
  // A new game starts at the pack's first level; F2 moves to the next and wraps after the last.
  const auto playsInOrder = [](test::Rig& r) {
    NewGame(r.G);
    EXPECT_EQ(r.S.LevelName, "Pack one");
    r.Form.KeyDown(Key::F2, false);
    EXPECT_EQ(r.S.LevelName, "Pack two");
    r.Form.KeyDown(Key::F2, false);
    EXPECT_EQ(r.S.LevelName, "Pack one") << "after the pack's last level its first comes again";
  };
  playsInOrder(rig);

  test::Rig fromCommandLine(home.Str());
  // A second rig sets LevelsDir directly, bypassing the dialog.
  fromCommandLine.S.LevelsDir = WithTrailingSeparator(packs + "/Test pack");  // as --levels sets it
  playsInOrder(fromCommandLine);
}

}  // namespace
}  // namespace tl
