/*
 * Tests the settings dialog shown at start-up: it reads eight settings by name from a key-value
 * store, shows them as control indexes, and when closed writes them back in a single batch with
 * both players' keys. OK and the close box both store and apply the settings to GameState, the
 * display settings and the sprite list. The close box always gives one player, and only OK carries
 * the chosen play mode through. DialogRig gives each test its own scratch program folder, an
 * in-memory store, and a picture loader that records each path it is asked for. Keyboard and pad
 * tests walk focus and values through every control.
 */
#include <gtest/gtest.h>

#include "frontend/play_type.h"
#include "game/game_state.h"
#include "media/content/sprite_list.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

using test::MemoryStore;
using test::ScratchDir;
using C = PlayTypeControl;

// The order the settings are written in, which the first test checks; CheckBox1 to CheckBox5 are
// stored as the first five names.
const char* const SettingNames[] = {"ShowBackground", "RandomLevels", "FixedBitCount", "FixedRatio",
                                    "FixedSize",      "PlayMode",     "BitCount",      "SimultanTanks"};

// The dialog as start-up creates it, over a program directory of its own.
struct DialogRig {
  ScratchDir Dir;
  MemoryStore Registry;
  GameState S;
  SpriteList Sprites;
  DisplaySettings DXDraw;
  std::vector<std::string> Loaded;

  DialogRig() {
    S.ProgramDir = Dir.Str() + "/";
    S.LevelsDir = S.ProgramDir + "levels/";
  }
  PlayType Open() {
    // Reports success with a 3 by 2 picture of one colour, so a width of 3 shows a load took
    // place.
    return PlayType(Registry, {S, Sprites, DXDraw, [this](const std::string& path, Picture& p) {
                                 Loaded.push_back(path);
                                 p = Picture(3, 2, Rgb(1, 2, 3));
                                 return true;
                               }});
  }
  // Reads the stored values back in SettingNames order, so each test compares one vector.
  std::vector<std::string> Stored() {
    std::vector<std::string> values;
    for (const char* name : SettingNames) values.push_back(Registry.At(name));
    return values;
  }
};

TEST(PlayType, AFirstRunGivesSinglePlay16BitsSixTanksAndNoBoxChecked) {
  DialogRig rig;
  PlayType d = rig.Open();
  EXPECT_EQ(d.RadioGroup1, 0);
  // Index 1 of the bit-count group is 16 bits, and index 4 of the tank list is 6.
  EXPECT_EQ(d.RadioGroup2, 1);
  EXPECT_EQ(d.ComboBox1, 4);
  EXPECT_EQ(PlayType::TankCounts[std::size_t(d.ComboBox1)], std::string("6"));
  for (bool box : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4, d.CheckBox5}) EXPECT_FALSE(box);
  EXPECT_FALSE(d.CheckBox1Enabled) << "no bakgrund.bmp beside the program";
  EXPECT_EQ(d.Focus, C::RadioGroup1);
  // Zeroed so the 6 read after OK can only have come from the dialog.
  rig.S.SimultanTanks = 0;
  d.PressOk();
  EXPECT_TRUE(d.Closed());
  EXPECT_FALSE(d.Multiplayer());
  // The store holds indexes: BitCount is "1" and SimultanTanks is "4", not 16 and 6.
  EXPECT_EQ(rig.Stored(), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "1", "4"}));
  // All ten values go out in one batch.
  ASSERT_EQ(rig.Registry.Writes.size(), 1u);
  std::vector<std::string> order;
  for (const StoredValue& v : rig.Registry.Writes[0]) order.push_back(v.Name);
  std::vector<std::string> expected(std::begin(SettingNames), std::end(SettingNames));
  expected.insert(expected.end(), {"Player1Keys", "Player2Keys"});
  EXPECT_EQ(order, expected) << "in table order, the players' keys after the settings";
  EXPECT_EQ(rig.S.SimultanTanks, 6);
  EXPECT_FALSE(rig.S.ShowBackground);
  EXPECT_FALSE(rig.S.RandomLevels);
  const DisplayOptions& o = rig.DXDraw.Display;
  EXPECT_EQ(o.BitCount, 16);
  EXPECT_FALSE(o.FixedBitCount);
  EXPECT_FALSE(o.FixedRatio);
  EXPECT_FALSE(o.FixedSize);
}

TEST(PlayType, TheChoicesAreStoredAsIndexesAndAppliedAsNumbers) {
  DialogRig rig;
  PlayType d = rig.Open();
  // Index 7 shows "9" tanks and index 2 of the bit-count group means 24.
  d.ComboBox1 = 7;  // "9"
  d.RadioGroup2 = 2;  // "24"
  d.CheckBox3 = d.CheckBox5 = true;
  d.PressOk();
  EXPECT_EQ(rig.Registry.At("SimultanTanks"), "7");
  EXPECT_EQ(rig.S.SimultanTanks, 9);
  EXPECT_EQ(rig.Registry.At("BitCount"), "2");
  EXPECT_EQ(rig.DXDraw.Display.BitCount, 24);
  EXPECT_TRUE(rig.DXDraw.Display.FixedBitCount);
  EXPECT_FALSE(rig.DXDraw.Display.FixedRatio);
  EXPECT_TRUE(rig.DXDraw.Display.FixedSize);
  // CheckBox3 and CheckBox5 land in FixedBitCount and FixedSize, the third and fifth stored names.
  EXPECT_EQ(rig.Stored(), (std::vector<std::string>{"0", "0", "1", "0", "1", "0", "2", "7"}));
}

TEST(PlayType, StoredValuesComeBackOnTheNextRun) {
  DialogRig rig;
  // Index 0 for BitCount and SimultanTanks reads back as 8 bits and 2 tanks.
  const std::vector<std::string> stored = {"1", "1", "1", "0", "1", "1", "0", "0"};
  for (std::size_t i = 0; i < stored.size(); ++i) rig.Registry.Set(SettingNames[i], stored[i]);
  PlayType d = rig.Open();
  EXPECT_EQ(d.RadioGroup1, 1) << "multiplayer is preselected";
  EXPECT_TRUE(d.CheckBox1) << "checked even though there is no picture to show";
  EXPECT_TRUE(d.CheckBox2);
  EXPECT_TRUE(d.CheckBox3);
  EXPECT_FALSE(d.CheckBox4);
  EXPECT_TRUE(d.CheckBox5);
  EXPECT_EQ(d.RadioGroup2, 0);
  EXPECT_EQ(d.ComboBox1, 0);
  d.PressOk();
  EXPECT_TRUE(d.Multiplayer());
  EXPECT_EQ(rig.Stored(), stored);
  EXPECT_EQ(rig.S.SimultanTanks, 2);
  EXPECT_EQ(rig.DXDraw.Display.BitCount, 8);
  // The stored check is applied even though CheckBox1 is disabled; the loader is never called
  // because the file is missing.
  EXPECT_TRUE(rig.S.ShowBackground) << "the setting holds; nothing is painted under the frame";
  EXPECT_TRUE(rig.Loaded.empty()) << "no file, no picture";
  EXPECT_TRUE(rig.Sprites[SprBakgrund].Pic.Empty());
}

TEST(PlayType, NumbersThatAreNoIndexTakeTheDefaults) {
  // Check boxes are checked by exactly "1"; numbers fall back to their row's default.
  const char* const junk[] = {"", "x", "01x", "1.5", " 1", "-1", "99", "2147483648", "\xA3$\xA4"};
  for (const char* text : junk) {
    DialogRig rig;
    for (const char* name : SettingNames) rig.Registry.Set(name, text);
    PlayType d = rig.Open();
    EXPECT_FALSE(d.CheckBox1 || d.CheckBox2 || d.CheckBox3 || d.CheckBox4 || d.CheckBox5) << "'" << text << "'";
    EXPECT_EQ(d.RadioGroup1, 0) << "'" << text << "'";
    EXPECT_EQ(d.RadioGroup2, 1) << "'" << text << "'";
    EXPECT_EQ(d.ComboBox1, 4) << "'" << text << "'";
  }
  // A check box accepts only the exact text "1", not padding, words or other numbers.
  for (const char* text : {"01", "1 ", "true", "2"}) {
    DialogRig rig;
    rig.Registry.Set("FixedRatio", text);
    EXPECT_FALSE(rig.Open().CheckBox4) << "'" << text << "'";
  }
  DialogRig rig;
  // Leading zeros are accepted in numbers, so "007" reads as index 7.
  rig.Registry.Set("SimultanTanks", "007");
  // An over-long field falls back to the default index 1 even though every digit is zero.
  rig.Registry.Set("BitCount", std::string(300, '0'));  // too long to read
  PlayType d = rig.Open();
  EXPECT_EQ(d.ComboBox1, 7);
  EXPECT_EQ(d.RadioGroup2, 1);
}

TEST(PlayType, TwoPlayersHereAndTheComputerPartnerAreTheThirdAndFourthModesStoredAsTwoAndThree) {
  struct Case {
    const char* Stored;
    bool Ok;
    std::int32_t Shown;
    PlayChoice Choice;
  };
  // Modes 2 and 3 are chosen only through OK; the close box turns them into one player. The stored
  // index is kept either way, except that an unknown mode 4 is shown and written back as 0.
  const Case cases[] = {
      {"0", true, 0, PlayChoice::OnePlayer},  {"1", true, 1, PlayChoice::Network},
      {"2", true, 2, PlayChoice::ThisComputer}, {"2", false, 2, PlayChoice::OnePlayer},
      {"3", true, 3, PlayChoice::Partner},      {"3", false, 3, PlayChoice::OnePlayer},
      {"4", true, 0, PlayChoice::OnePlayer},  // a mode this dialog does not know reads as the default
  };
  for (const Case& c : cases) {
    DialogRig rig;
    rig.Registry.Set("PlayMode", c.Stored);
    PlayType d = rig.Open();
    EXPECT_EQ(d.RadioGroup1, c.Shown) << c.Stored;
    if (c.Ok)
      d.PressOk();
    else
      d.PressCloseBox();
    EXPECT_EQ(d.Chosen(), c.Choice) << c.Stored << (c.Ok ? " OK" : " close box");
    // Multiplayer() is never true for modes 2 and 3.
    EXPECT_FALSE(d.Multiplayer() && c.Shown >= 2) << "the network game is not this one";
    EXPECT_EQ(rig.Registry.At("PlayMode"), std::to_string(c.Shown));
  }
  EXPECT_STREQ(PlayType::PlayModes[2], "Two players on this computer");
  EXPECT_STREQ(PlayType::PlayModes[3], "One player with a computer partner");
}

TEST(PlayType, TheCloseBoxStoresAndAppliesButGivesOnePlayer) {
  DialogRig rig;
  rig.Registry.Set("PlayMode", "1");
  PlayType d = rig.Open();
  d.ComboBox1 = 0;
  // The close box still stores the settings and applies them: index 0 gives 2 tanks.
  d.PressCloseBox();
  EXPECT_TRUE(d.Closed());
  EXPECT_FALSE(d.Multiplayer());
  EXPECT_EQ(rig.Registry.At("PlayMode"), "1") << "the choice is still stored";
  EXPECT_EQ(rig.S.SimultanTanks, 2);
  // Presses after closing are ignored, so nothing more is written and the result does not change.
  d.PressOk();
  d.KeyDown(DialogKey::Space);
  EXPECT_FALSE(d.Multiplayer()) << "a closed dialog stays closed";
  EXPECT_EQ(rig.Registry.Writes.size(), 1u) << "the close handler runs once";
}

TEST(PlayType, WithoutAStoreTheDefaultsAreAppliedAndNothingIsKept) {
  DialogRig rig;
  // With a broken store nothing is read or kept, but the defaults plus the change made in the
  // dialog are still applied.
  rig.Registry.Broken = true;
  PlayType d = rig.Open();
  d.CheckBox2 = true;
  d.PressOk();
  EXPECT_TRUE(rig.Registry.Values.empty());
  EXPECT_TRUE(rig.S.RandomLevels);
  EXPECT_EQ(rig.S.SimultanTanks, 6);
}

TEST(PlayType, TheBackgroundPictureIsLoadedOnlyWhenChosenAndPresent) {
  DialogRig rig;
  rig.Dir.Write("bakgrund.bmp", "BM");
  // Set beforehand so the test can see that loading the background clears it.
  rig.Sprites[SprBakgrund].Transparent = true;
  PlayType unchecked = rig.Open();
  EXPECT_TRUE(unchecked.CheckBox1Enabled);
  // With the file present but the box unchecked, the loader is never called.
  unchecked.PressOk();
  EXPECT_TRUE(rig.Loaded.empty());
  EXPECT_TRUE(rig.Sprites[SprBakgrund].Pic.Empty());

  PlayType checked = rig.Open();
  checked.CheckBox1 = true;
  checked.PressOk();
  // The picture is loaded from the program folder, not the levels folder.
  EXPECT_EQ(rig.Loaded, std::vector<std::string>{rig.S.ProgramDir + "bakgrund.bmp"});
  EXPECT_EQ(rig.Sprites[SprBakgrund].Pic.Width, 3);
  EXPECT_FALSE(rig.Sprites[SprBakgrund].Transparent) << "the background is painted whole";
  EXPECT_TRUE(rig.S.ShowBackground);

  DialogRig folder;
  // The box is enabled only for a regular file, not a folder with that name.
  std::filesystem::create_directories(folder.Dir.Path() / "bakgrund.bmp");
  EXPECT_FALSE(folder.Open().CheckBox1Enabled) << "a folder of that name is no picture";
}

TEST(PlayType, RandomLevelsCountTheLevelFilesUpToTheFirstGap) {
  struct Case {
    std::vector<int> files;
    std::int32_t count;
  };
  // Files are counted from level1 upward until the first missing number: 1, 2, 4 gives 2, and 2, 3
  // gives 0 because level1 is missing.
  const Case cases[] = {{{1, 2, 4}, 2}, {{}, 0}, {{2, 3}, 0}, {{1, 2, 3, 4, 5}, 5}};
  for (const Case& c : cases) {
    DialogRig rig;
    for (int n : c.files) rig.Dir.Write("levels/level" + std::to_string(n) + ".tlv", "[LevelInfo]\n");
    // -1 marks "not counted", so it shows whether the dialog counted at all.
    rig.S.LevelFileCount = -1;
    PlayType d = rig.Open();
    d.CheckBox2 = true;
    d.PressOk();
    EXPECT_TRUE(rig.S.RandomLevels);
    EXPECT_EQ(rig.S.LevelFileCount, c.count) << c.files.size() << " files";
  }
  DialogRig ordered;
  ordered.Dir.Write("levels/level1.tlv", "");
  ordered.S.LevelFileCount = -1;
  ordered.Open().PressOk();
  // Without RandomLevels the count is left untouched.
  EXPECT_EQ(ordered.S.LevelFileCount, -1) << "levels in order count nothing";
}

TEST(PlayType, ThePaletteIsBuiltFromTheSpritesForBothTables) {
  DialogRig rig;
  rig.Sprites[SprSten].Pic = Picture(4, 4, Rgb(200, 10, 10));
  rig.Sprites[SprSten].Pic.Set(0, 0, Rgb(5, 6, 7));
  rig.Open().PressOk();
  // Entry 0 is always black; the colours taken from the sprite follow it.
  EXPECT_EQ(rig.DXDraw.ColorTable[0], Black);
  EXPECT_EQ(rig.DXDraw.ColorTable[1], Rgb(200, 10, 10));
  EXPECT_EQ(rig.DXDraw.ColorTable[2], Rgb(5, 6, 7));
  // The same table is copied into DefColorTable and into the sprite list's ColourTable.
  EXPECT_EQ(rig.DXDraw.DefColorTable, rig.DXDraw.ColorTable);
  EXPECT_EQ(rig.Sprites.ColourTable, rig.DXDraw.ColorTable);
}

TEST(PlayType, WorksWithTheKeyboardAlone) {
  DialogRig rig;
  PlayType d = rig.Open();
  const auto keys = [&](std::initializer_list<DialogKey> list) {
    for (DialogKey k : list) d.KeyDown(k);
  };
  // Arrows choose in a radio group and wrap around.
  keys({DialogKey::Down});
  EXPECT_EQ(d.RadioGroup1, 1);
  keys({DialogKey::Right});
  EXPECT_EQ(d.RadioGroup1, 2);
  keys({DialogKey::Right, DialogKey::Right});
  EXPECT_EQ(d.RadioGroup1, 0);
  keys({DialogKey::Up});
  EXPECT_EQ(d.RadioGroup1, 3);
  keys({DialogKey::Up, DialogKey::Up});
  EXPECT_EQ(d.RadioGroup1, 1);
  // Tab passes over the disabled background box.
  keys({DialogKey::Tab});
  EXPECT_EQ(d.Focus, C::CheckBox2);
  keys({DialogKey::Space});
  EXPECT_TRUE(d.CheckBox2);
  keys({DialogKey::Down});
  // Arrows move only within a group of check boxes, and CheckBox1 and CheckBox2 form one group.
  EXPECT_EQ(d.Focus, C::CheckBox2) << "the only enabled box of its group";
  // Tab reaches CheckBox3; Down twice reaches CheckBox5 in the second group.
  keys({DialogKey::Tab, DialogKey::Space, DialogKey::Down, DialogKey::Down, DialogKey::Space});
  EXPECT_TRUE(d.CheckBox3);
  EXPECT_FALSE(d.CheckBox4);
  EXPECT_TRUE(d.CheckBox5);
  keys({DialogKey::Down});
  EXPECT_EQ(d.Focus, C::RadioGroup2) << "arrows walk the graphic settings";
  // On a radio group the arrows change the value, not the focus: 1, then 0, then round to 2.
  keys({DialogKey::Up, DialogKey::Up});
  EXPECT_EQ(d.RadioGroup2, 2) << "16, 8, then round to 24";
  keys({DialogKey::Tab});
  EXPECT_EQ(d.Focus, C::ComboBox1);
  // From index 4, four Downs reach 7 and stop there; the list does not wrap.
  keys({DialogKey::Down, DialogKey::Down, DialogKey::Down, DialogKey::Down});
  EXPECT_EQ(d.ComboBox1, 7) << "the list stops at its last item";
  keys({DialogKey::Tab});
  EXPECT_EQ(d.Focus, C::ControlsButton);
  keys({DialogKey::Tab});
  EXPECT_EQ(d.Focus, C::BitBtn1);
  keys({DialogKey::Tab});
  EXPECT_EQ(d.Focus, C::RadioGroup1) << "round to the first control";
  keys({DialogKey::ShiftTab});
  EXPECT_EQ(d.Focus, C::BitBtn1);
  // Shift-Tab goes back through ControlsButton, ComboBox1 and RadioGroup2 to CheckBox5.
  keys({DialogKey::ShiftTab, DialogKey::ShiftTab, DialogKey::ShiftTab, DialogKey::ShiftTab});
  EXPECT_EQ(d.Focus, C::CheckBox5);
  // Other keys are ignored; Left moves back one box.
  keys({DialogKey::Other, DialogKey::Left});
  EXPECT_EQ(d.Focus, C::CheckBox4);
  EXPECT_FALSE(d.Closed());
  keys({DialogKey::Enter});
  EXPECT_TRUE(d.Closed()) << "Enter is OK wherever the focus is";
  EXPECT_TRUE(d.Multiplayer());
  // Mode 1 with CheckBox2, CheckBox3 and CheckBox5 ticked, 24 bits (index 2) and 9 tanks (index
  // 7).
  EXPECT_EQ(rig.Stored(), (std::vector<std::string>{"0", "1", "1", "0", "1", "1", "2", "7"}));

  DialogRig withPicture;
  withPicture.Dir.Write("bakgrund.bmp", "BM");
  PlayType e = withPicture.Open();
  e.KeyDown(DialogKey::Tab);
  EXPECT_EQ(e.Focus, C::CheckBox1);
  // Up from CheckBox1 wraps round to CheckBox2 within its group.
  e.KeyDown(DialogKey::Up);
  EXPECT_EQ(e.Focus, C::CheckBox2);
  // Every enabled control is a Tab stop, so seven Tabs from CheckBox2 reach OK.
  for (int i = 0; i < 7; ++i) e.KeyDown(DialogKey::Tab);
  EXPECT_EQ(e.Focus, C::BitBtn1);
  e.KeyDown(DialogKey::Space);
  EXPECT_TRUE(e.Closed()) << "Space presses the focused OK button";
}

TEST(PlayType, WorksWithAPadAlone) {
  using B = PadButton;
  DialogRig rig;
  PlayType d = rig.Open();
  const auto pad = [&](std::initializer_list<PadButton> list) {
    for (PadButton b : list) d.PadDown(b);
  };
  pad({B::Right, B::Right});
  EXPECT_EQ(d.RadioGroup1, 2) << "left and right choose in a radio group";
  // A steps forward 2 → 3 → 0, wrapping round the modes.
  pad({B::A, B::A});
  EXPECT_EQ(d.RadioGroup1, 0) << "A steps the choice on, round to the first";
  pad({B::Down});
  EXPECT_EQ(d.Focus, C::CheckBox2) << "down goes to the next control, past the disabled box";
  pad({B::Left, B::Right});
  EXPECT_EQ(d.Focus, C::CheckBox2) << "left and right leave a check box be";
  EXPECT_FALSE(d.CheckBox2);
  // A ticks CheckBox2; Down twice reaches CheckBox4, which A ticks.
  pad({B::A, B::Down, B::Down, B::A});
  EXPECT_TRUE(d.CheckBox2);
  EXPECT_FALSE(d.CheckBox3);
  EXPECT_TRUE(d.CheckBox4) << "A toggles the focused box";
  // Down moves from CheckBox5 onto the bit-count group, where Left moves the choice from 1 to 0.
  pad({B::Down, B::Down, B::Left});
  EXPECT_EQ(d.Focus, C::RadioGroup2);
  EXPECT_EQ(d.RadioGroup2, 0);
  // Down reaches the tank list; A from 4 steps through 5, 6 and 7, then wraps to 0. Unlike the
  // keyboard, the pad wraps here.
  pad({B::Down, B::A, B::A, B::A, B::A});
  EXPECT_EQ(d.ComboBox1, 0) << "A steps round the list: 6, 7, 8, 9, then 2";
  // On the list Right changes the value and keeps the focus.
  pad({B::Right});
  EXPECT_EQ(d.ComboBox1, 1);
  EXPECT_EQ(d.Focus, C::ComboBox1);
  // Up goes back through each control, skipping the disabled CheckBox1.
  pad({B::Up, B::Up, B::Up, B::Up, B::Up, B::Up});
  EXPECT_EQ(d.Focus, C::RadioGroup1);
  pad({B::Up});
  EXPECT_EQ(d.Focus, C::BitBtn1) << "up from the first control goes round to OK";
  // X and Y do nothing in the dialog.
  pad({B::X, B::Y});
  EXPECT_FALSE(d.Closed());
  pad({B::A});
  EXPECT_TRUE(d.Closed()) << "A presses the focused OK";
  EXPECT_EQ(d.Chosen(), PlayChoice::OnePlayer);
  // Mode 0, CheckBox2 and CheckBox4 ticked, 8 bits and 2 tanks, as stored indexes.
  EXPECT_EQ(rig.Stored(), (std::vector<std::string>{"0", "1", "0", "1", "0", "0", "0", "1"}));

  for (const PadButton close : {B::Start, B::B}) {
    DialogRig again;
    PlayType e = again.Open();
    // Right chooses the network mode, and Down leaves the radio group before the closing button is
    // pressed.
    e.PadDown(B::Right);
    e.PadDown(B::Down);
    e.PadDown(close);
    EXPECT_TRUE(e.Closed());
    EXPECT_EQ(again.Registry.At("PlayMode"), "1") << "both store the settings";
    EXPECT_EQ(e.Chosen(), close == B::Start ? PlayChoice::Network : PlayChoice::OnePlayer)
        << "Start is OK, B the close box";
  }
}

}  // namespace
}  // namespace tl
