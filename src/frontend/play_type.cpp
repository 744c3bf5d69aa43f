/*
 * The settings dialog shown before play. The constructor reads each stored setting, falling back
 * to a default when the stored value is missing or out of range. Keyboard and pad input then move
 * the focus over the controls and change their values, and all input goes to the controls page
 * while that page is shown. Both OK and the close box call FormClose, which stores every setting
 * and the key bindings and then applies them to the target's game state, sprites and display
 * options.
 */
#include "frontend/play_type.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "frontend/startup/level_packs.h"
#include "frontend/storage/store.h"
#include "frontend/storage/stored_keys.h"
#include "game/game_state.h"
#include "levels/level_files.h"
#include "levels/str_to_int.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {

using C = PlayTypeControl;

// The error_code form turns a failure into false instead of throwing.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Only the exact text "1" checks a box; a missing name or any other text leaves it unchecked.
bool StoredCheck(Store& registry, const char* name) { return RegistryRead(registry, name) == "1"; }

// A stored index, or the default when it is no number or names no item.
std::int32_t StoredIndex(Store& registry, const char* name, std::int32_t items, std::int32_t fallback) {
  // If "PlayMode" holds "7" but there are 4 modes, the fallback is used.
  const auto index = TryStrToInt(RegistryRead(registry, name));
  return index && *index >= 0 && *index < items ? *index : fallback;
}

std::int32_t NumberOr(const char* text, std::int32_t fallback) { return TryStrToInt(text).value_or(fallback); }

template <std::size_t N>
std::int32_t Step(std::int32_t index, int step, bool wrap) {
  const std::int32_t n = std::int32_t(N);
  // A negative index means nothing is chosen yet: a forward step picks the first item and a
  // backward step picks the last.
  if (index < 0) return step > 0 ? 0 : n - 1;
  // With wrap, for 4 items, index 0 stepped by -1 gives 3; without wrap, the index stays at the
  // ends.
  if (wrap) return (index + step + n) % n;
  return std::clamp(index + step, 0, n - 1);
}

// Controls that share a group box move the focus among themselves with the arrows.
const std::vector<C>* ArrowSiblings(C control) {
  // RadioGroup2 is a target that the check boxes' arrows can reach, but it is not a key here, so
  // arrows on the radio group change its choice instead.
  static const std::vector<C> misc{C::CheckBox1, C::CheckBox2};
  static const std::vector<C> graphic{C::CheckBox3, C::CheckBox4, C::CheckBox5, C::RadioGroup2};
  if (control == C::CheckBox1 || control == C::CheckBox2) return &misc;
  if (control == C::CheckBox3 || control == C::CheckBox4 || control == C::CheckBox5) return &graphic;
  return nullptr;
}

std::string CheckText(bool checked) { return checked ? "1" : "0"; }

}  // namespace

std::string BackgroundFile(const std::string& programDir) { return programDir + "bakgrund.bmp"; }

PlayType::PlayType(Store& registry, SettingsTarget target, PackSettings packs)
    : registry_(registry), target_(std::move(target)), packSettings_(std::move(packs)) {
  // The background box can be focused only when the picture file exists.
  CheckBox1Enabled = FileExists(BackgroundFile(target_.S.ProgramDir));
  // A stored "1" checks the background box even when there is no picture.
  CheckBox1 = StoredCheck(registry_, "ShowBackground");
  CheckBox2 = StoredCheck(registry_, "RandomLevels");
  CheckBox3 = StoredCheck(registry_, "FixedBitCount");
  CheckBox4 = StoredCheck(registry_, "FixedRatio");
  CheckBox5 = StoredCheck(registry_, "FixedSize");
  // The defaults are the first play mode, the second bit count and the fifth tank count.
  RadioGroup1 = StoredIndex(registry_, "PlayMode", std::int32_t(PlayModes.size()), 0);
  RadioGroup2 = StoredIndex(registry_, "BitCount", std::int32_t(BitCounts.size()), 1);
  ComboBox1 = StoredIndex(registry_, "SimultanTanks", std::int32_t(TankCounts.size()), 4);
  // A stored pack that is no longer there reads as the shipped levels.
  Packs = ListPacks(packSettings_.PacksDir);
  storedPack_ = RegistryRead(registry_, "LevelPack");
  const auto found = std::find(Packs.begin(), Packs.end(), storedPack_);
  // Item 0 of the pack list is the shipped levels, so pack i is item i+1, matching PackItems. With
  // a levels folder given, or no match found, ComboBox2 keeps its initial value.
  if (found != Packs.end() && !packSettings_.LevelsDir) ComboBox2 = std::int32_t(found - Packs.begin()) + 1;
  Controls.Keys = ReadKeyBindings(registry_);
}

void PlayType::ShowControls(bool shown) {
  ShowingControls = shown;
  // Leaving the controls page puts the focus back on the button that opened it.
  if (!shown) Focus = C::ControlsButton;
}

void PlayType::TakeStep(PageStep step) {
  // Stay changes nothing.
  if (step == PageStep::Back) ShowControls(false);
  if (step == PageStep::Ok) PressOk();
}

bool PlayType::TakeKey(KeyPlace place, const std::string& name) {
  // False while the dialog is closed or the page is hidden, so the key stays the dialog's.
  return !Closed() && ShowingControls && Controls.TakeKey(place, name);
}

std::vector<std::string> PlayType::PackItems() const {
  // The folder the command line gave is what will be played.
  if (packSettings_.LevelsDir) {
    const std::filesystem::path dir = std::filesystem::path(*packSettings_.LevelsDir).lexically_normal();
    // A trailing slash leaves no filename: "levels/mine/" falls back to its parent path and shows
    // "mine". If the name is still empty, the whole path is shown.
    const std::string name = (dir.has_filename() ? dir : dir.parent_path()).filename().string();
    return {"Folder: " + (name.empty() ? dir.string() : name)};
  }
  std::vector<std::string> items{ShippedLevels};
  items.insert(items.end(), Packs.begin(), Packs.end());
  return items;
}

bool PlayType::Enabled(PlayTypeControl control) const {
  if (control == C::CheckBox1) return CheckBox1Enabled;
  // With nothing to choose, or the levels given on the command line, the list rests.
  if (control == C::ComboBox2) return !Packs.empty() && !packSettings_.LevelsDir;
  return true;
}

bool& PlayType::CheckBox(PlayTypeControl control) {
  switch (control) {
    case C::CheckBox1: return CheckBox1;
    case C::CheckBox2: return CheckBox2;
    case C::CheckBox3: return CheckBox3;
    case C::CheckBox4: return CheckBox4;
    // Any control that is not a check box lands here, so callers pass only check boxes.
    default: return CheckBox5;
  }
}

void PlayType::MoveFocus(int step) {
  // The focus cycles through every control up to BitBtn1 in enum order, skipping disabled ones:
  // from BitBtn1, a step of 1 wraps to control 0.
  constexpr int count = int(C::BitBtn1) + 1;
  int at = int(Focus);
  do at = (at + step + count) % count;
  while (!Enabled(C(at)));
  Focus = C(at);
}

void PlayType::KeyDown(DialogKey key) {
  if (Closed()) return;
  // While the controls page is shown, it takes every key and only its Back or Ok reaches this
  // dialog.
  if (ShowingControls) return TakeStep(Controls.KeyDown(key));
  // Left and Up step back; all other keys step forward.
  const int step = key == DialogKey::Left || key == DialogKey::Up ? -1 : 1;
  switch (key) {
    case DialogKey::Tab: MoveFocus(1); break;
    case DialogKey::ShiftTab: MoveFocus(-1); break;
    case DialogKey::Enter: PressOk(); break;
    case DialogKey::Space:
      if (Focus == C::BitBtn1) PressOk();
      else if (Focus == C::ControlsButton) ShowControls(true);
      else if (Focus >= C::CheckBox1 && Focus <= C::CheckBox5) CheckBox(Focus) = !CheckBox(Focus);
      break;
    case DialogKey::Left:
    case DialogKey::Right:
    case DialogKey::Up:
    case DialogKey::Down:
      if (Focus == C::RadioGroup1) {
        RadioGroup1 = Step<PlayModes.size()>(RadioGroup1, step, true);
      } else if (Focus == C::RadioGroup2) {
        RadioGroup2 = Step<BitCounts.size()>(RadioGroup2, step, true);
      } else if (Focus == C::ComboBox1) {
        ComboBox1 = Step<TankCounts.size()>(ComboBox1, step, false);
      } else if (Focus == C::ComboBox2) {
        // The pack list neither wraps nor leaves the range 0 to Packs.size(), where 0 is the
        // shipped levels.
        ComboBox2 = std::clamp(ComboBox2 + step, 0, std::int32_t(Packs.size()));
      } else if (const std::vector<C>* group = ArrowSiblings(Focus)) {
        const int n = int(group->size());
        int at = int(std::find(group->begin(), group->end(), Focus) - group->begin());
        // Moves among enabled group members only, wrapping at both ends.
        do at = (at + step + n) % n;
        while (!Enabled((*group)[std::size_t(at)]));
        Focus = (*group)[std::size_t(at)];
      }
      break;
    case DialogKey::Other: break;
  }
}

void PlayType::PadDown(PadButton button) {
  if (Closed()) return;
  if (ShowingControls) return TakeStep(Controls.PadDown(button));
  // For these controls Left and Right change the value; on other controls they do nothing.
  const bool choice = Focus == C::RadioGroup1 || Focus == C::RadioGroup2 || Focus == C::ComboBox1 || Focus == C::ComboBox2;
  switch (button) {
    case PadButton::Up: MoveFocus(-1); break;
    case PadButton::Down: MoveFocus(1); break;
    case PadButton::Left:
    case PadButton::Right:
      if (choice) KeyDown(button == PadButton::Left ? DialogKey::Left : DialogKey::Right);
      break;
    case PadButton::A:
      // A steps a list forward with wraparound: with 2 packs, item 2 goes to (2+1)%3 = 0, the
      // shipped levels.
      if (Focus == C::ComboBox1) ComboBox1 = Step<TankCounts.size()>(ComboBox1, 1, true);
      else if (Focus == C::ComboBox2) ComboBox2 = (ComboBox2 + 1) % (std::int32_t(Packs.size()) + 1);
      else if (choice) KeyDown(DialogKey::Right);
      else KeyDown(DialogKey::Space);
      break;
    // The close box also goes through FormClose, so the settings are stored and applied as they
    // stand.
    case PadButton::B: PressCloseBox(); break;
    case PadButton::Start: PressOk(); break;
    case PadButton::X:
    case PadButton::Y: break;
  }
}

PlayChoice PlayType::Chosen() const {
  // A closed box or an unfinished dialog means one player; RadioGroup1 index 1 to 3 picks network,
  // this computer or partner.
  if (result_ != Result::Ok) return PlayChoice::OnePlayer;
  if (RadioGroup1 == 1) return PlayChoice::Network;
  if (RadioGroup1 == 2) return PlayChoice::ThisComputer;
  if (RadioGroup1 == 3) return PlayChoice::Partner;
  return PlayChoice::OnePlayer;
}

std::int32_t PlayType::ShownTankCount() const {
  // If the index is out of range or the item is not a number, the count is 6; the bit count falls
  // back to 16 in the same way.
  if (ComboBox1 < 0 || ComboBox1 >= std::int32_t(TankCounts.size())) return 6;
  return NumberOr(TankCounts[std::size_t(ComboBox1)], 6);
}

std::int32_t PlayType::ChosenBitCount() const {
  if (RadioGroup2 < 0 || RadioGroup2 >= std::int32_t(BitCounts.size())) return 16;
  return NumberOr(BitCounts[std::size_t(RadioGroup2)], 16);
}

void PlayType::PressOk() {
  if (Closed()) return;
  // Once Closed() holds, later presses do nothing, so FormClose runs at most once through OK and
  // the close box.
  result_ = Result::Ok;
  FormClose();
}

void PlayType::PressCloseBox() {
  if (Closed()) return;
  result_ = Result::CloseBox;
  FormClose();
}

std::string PlayType::ChosenPack() const {
  // 0 (the shipped levels) or an out-of-range index gives an empty name.
  if (ComboBox2 < 1 || ComboBox2 > std::int32_t(Packs.size())) return {};
  return Packs[std::size_t(ComboBox2 - 1)];
}

void PlayType::FormClose() {
  std::vector<StoredValue> values{{"ShowBackground", CheckText(CheckBox1)},
                                  {"RandomLevels", CheckText(CheckBox2)},
                                  {"FixedBitCount", CheckText(CheckBox3)},
                                  {"FixedRatio", CheckText(CheckBox4)},
                                  {"FixedSize", CheckText(CheckBox5)},
                                  {"PlayMode", std::to_string(RadioGroup1)},
                                  {"BitCount", std::to_string(RadioGroup2)},
                                  {"SimultanTanks", std::to_string(ComboBox1)}};
  // A resting list keeps the stored choice for a later run that has the pack.
  const bool packChosen = Enabled(C::ComboBox2);
  if (packChosen) values.push_back({"LevelPack", ChosenPack()});
  for (StoredValue& v : KeyBindingValues(Controls.Keys)) values.push_back(std::move(v));
  RegistryWrite(registry_, values);
  if (target_.Controls) *target_.Controls = Controls.Keys;
  GameState& s = target_.S;
  // Choosing the shipped levels leaves LevelsDir as it was.
  if (packChosen && ComboBox2 > 0) s.LevelsDir = PackFolder(packSettings_.PacksDir, ChosenPack());
  s.SimultanTanks = ShownTankCount();
  s.ShowBackground = CheckBox1;
  const std::string background = BackgroundFile(s.ProgramDir);
  // The picture is loaded only when the box is checked and the file exists; Transparent is cleared
  // even when loading fails.
  if (CheckBox1 && FileExists(background)) {
    SpriteItem& item = target_.Sprites[SprBakgrund];
    Picture picture;
    if (target_.LoadPicture && target_.LoadPicture(background, picture)) item.Pic = std::move(picture);
    item.Transparent = false;
  }
  DisplayOptions& display = target_.DXDraw.Display;
  display.BitCount = ChosenBitCount();
  display.FixedBitCount = CheckBox3;
  display.FixedRatio = CheckBox4;
  display.FixedSize = CheckBox5;
  s.RandomLevels = CheckBox2;
  // The level files are counted only for random levels.
  if (s.RandomLevels) s.LevelFileCount = CountLevelFiles(s);
  // The colour table is rebuilt after the background may have changed, and both display tables
  // take the new one.
  target_.Sprites.BuildColourTable();
  target_.DXDraw.ColorTable = target_.Sprites.ColourTable;
  target_.DXDraw.DefColorTable = target_.Sprites.ColourTable;
}

}  // namespace tl
