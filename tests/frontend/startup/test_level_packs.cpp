// The player's level packs: where they live, which folders count as packs,
// and the settings dialog's choice among them and the shipped levels.
#include "frontend/startup/level_packs.h"

#include <gtest/gtest.h>

#include <map>

#include "frontend/play_type.h"
#include "game/game_state.h"
#include "media/content/sprite_list.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using C = PlayTypeControl;

// An absolute, non-empty XDG_DATA_HOME is used. A relative or empty one falls back to HOME's
// ".local/share". With neither variable set, the result is the empty string.
TEST(LevelPacks, LiveUnderTheDataHome) {
  const struct {
    std::map<std::string, std::string> Env;
    std::string Dir;
  } cases[] = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/tamberlock/packs"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/share/tamberlock/packs"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/tamberlock/packs"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/tamberlock/packs"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // Stands in for the environment: an unset name gives nullptr, which differs from a name set to
    // "".
    const auto env = [&](const char* name) -> const char* {
      const auto it = c.Env.find(name);
      return it == c.Env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(PacksDirectory(env), c.Dir);
  }
}

// Only folders holding a file named level1.tlv count as packs. A level file outside a folder, an
// empty folder, a folder with only level2, and a directory named level1.tlv do not. "Zig" sorts
// before "alpha", which is byte order. A missing folder and an empty path both give no packs.
TEST(LevelPacks, APackIsAFolderWithALevelOne) {
  test::ScratchDir dir;
  dir.Write("Zig/level1.tlv", "[LevelInfo]\n");
  dir.Write("alpha/level1.tlv", "[LevelInfo]\n");
  dir.Write("alpha/level2.tlv", "[LevelInfo]\n");
  dir.Write("no first/level2.tlv", "[LevelInfo]\n");
  dir.Write("level1.tlv", "[LevelInfo]\n");  // a file, not a pack
  std::filesystem::create_directories(dir.Path() / "empty");
  std::filesystem::create_directories(dir.Path() / "odd/level1.tlv");  // a folder of that name
  EXPECT_EQ(ListPacks(dir.Str()), (std::vector<std::string>{"Zig", "alpha"}));
  EXPECT_TRUE(ListPacks(dir.Str() + "/missing").empty());
  EXPECT_TRUE(ListPacks("").empty());
  EXPECT_EQ(PackFolder("/p", "alpha"), "/p/alpha/");

  // Non-ASCII and inner dots are allowed. Empty, ".", "..", any slash, a tab, and 65 bytes are
  // refused.
  for (const char* good : {"My levels", "ä", "a.b"}) EXPECT_TRUE(ValidPackName(good)) << good;
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "a/b", "/", "tab\there", std::string(65, 'x')})
    EXPECT_FALSE(ValidPackName(bad)) << bad;
}

// The settings dialog over a program directory and a folder of packs.
struct PackRig {
  test::ScratchDir Dir;
  test::MemoryStore Registry;
  GameState S;
  SpriteList Sprites;
  DisplaySettings DXDraw;
  // This is initialised after Dir because Dir is declared first, so Dir.Str() already names the
  // scratch folder.
  std::string Packs = Dir.Str() + "/packs";

  // Three shipped levels, a pack "Big" of two levels, and a pack "Small" of one.
  PackRig() {
    S.ProgramDir = Dir.Str() + "/";
    S.LevelsDir = S.ProgramDir + "levels/";
    for (int n = 1; n <= 3; ++n) Dir.Write("levels/level" + std::to_string(n) + ".tlv", "[LevelInfo]\n");
    Dir.Write("packs/Big/level1.tlv", "[LevelInfo]\n");
    Dir.Write("packs/Big/level2.tlv", "[LevelInfo]\n");
    Dir.Write("packs/Small/level1.tlv", "[LevelInfo]\n");
  }
  // levelsGiven models --levels; an empty optional means the option was not given.
  PlayType Open(std::optional<std::string> levelsGiven = {}) {
    return PlayType(Registry, {S, Sprites, DXDraw, {}}, {Packs, levelsGiven});
  }
};

// Three Downs from item 0 stop at 2, and one Up returns to 1, "Big". OK then stores the pack's
// name and points LevelsDir into that pack. Choosing the shipped levels stores an empty name and
// restores ProgramDir's "levels/".
TEST(LevelPacks, TheDialogOffersThePacksBesideTheShippedLevels) {
  PackRig rig;
  PlayType d = rig.Open();
  EXPECT_EQ(d.PackItems(), (std::vector<std::string>{"Shipped levels", "Big", "Small"}));
  EXPECT_EQ(d.ComboBox2, 0) << "the shipped levels on a first run";
  EXPECT_TRUE(d.Enabled(C::ComboBox2));
  d.Focus = C::ComboBox1;
  d.KeyDown(DialogKey::Tab);
  EXPECT_EQ(d.Focus, C::ComboBox2) << "below the number of tanks";
  d.KeyDown(DialogKey::Down);
  d.KeyDown(DialogKey::Down);
  d.KeyDown(DialogKey::Down);
  EXPECT_EQ(d.ComboBox2, 2) << "the list stops at its last item";
  d.KeyDown(DialogKey::Up);
  d.CheckBox2 = true;  // random order counts the pack's levels
  d.PressOk();
  EXPECT_EQ(rig.Registry.At("LevelPack"), "Big");
  EXPECT_EQ(rig.S.LevelsDir, rig.Packs + "/Big/");
  EXPECT_EQ(rig.S.LevelFileCount, 2);

  PackRig next;
  next.Registry.Set("LevelPack", "Small");
  PlayType again = next.Open();
  EXPECT_EQ(again.ComboBox2, 2) << "the stored pack is chosen on the next run";
  again.ComboBox2 = 0;
  again.PressOk();
  EXPECT_EQ(next.Registry.At("LevelPack"), "");
  EXPECT_EQ(next.S.LevelsDir, next.S.ProgramDir + "levels/");
}

// A stored name with no matching folder selects item 0, and OK plays the shipped levels.
TEST(LevelPacks, AStoredPackThatIsGoneReadsAsTheShippedLevels) {
  PackRig rig;
  rig.Registry.Set("LevelPack", "Vanished");
  PlayType d = rig.Open();
  EXPECT_EQ(d.ComboBox2, 0);
  d.PressOk();
  EXPECT_EQ(rig.S.LevelsDir, rig.S.ProgramDir + "levels/");
}

// With --levels given, the list shows one disabled item named after the folder's last part. Tab
// skips the list, OK leaves LevelsDir as given, and the stored pack is kept. With no packs folder,
// the list is disabled too, and OK's single write omits LevelPack.
TEST(LevelPacks, TheListRestsWithNothingToChooseOrLevelsFromTheCommandLine) {
  PackRig given;
  given.Registry.Set("LevelPack", "Big");
  given.S.LevelsDir = "/somewhere/";
  PlayType d = given.Open("/somewhere/");
  EXPECT_FALSE(d.Enabled(C::ComboBox2));
  EXPECT_EQ(d.PackItems(), std::vector<std::string>{"Folder: somewhere"}) << "the folder that will be played";
  EXPECT_EQ(d.ComboBox2, 0) << "not the stored pack's name";
  d.Focus = C::ComboBox1;
  d.KeyDown(DialogKey::Tab);
  EXPECT_EQ(d.Focus, C::ControlsButton) << "Tab passes over a resting list";
  d.PressOk();
  EXPECT_EQ(given.S.LevelsDir, "/somewhere/") << "the command line wins";
  EXPECT_EQ(given.Registry.At("LevelPack"), "Big") << "the stored choice is kept for the next run";

  PackRig none;
  none.Packs = none.Dir.Str() + "/no packs";
  PlayType e = none.Open();
  EXPECT_EQ(e.PackItems(), std::vector<std::string>{"Shipped levels"});
  EXPECT_FALSE(e.Enabled(C::ComboBox2));
  e.PressOk();
  ASSERT_EQ(none.Registry.Writes.size(), 1u);
  for (const StoredValue& v : none.Registry.Writes[0]) EXPECT_NE(v.Name, "LevelPack") << "nothing chosen, nothing stored";
}

}  // namespace
}  // namespace tl
