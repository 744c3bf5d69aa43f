#pragma once
// The settings dialog shown at every start: its controls, their states, the
// keyboard, and the close handler that stores and applies the settings. The
// window that draws it lives in frontend/ui.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/controls_page.h"
#include "frontend/dialog_input.h"
#include "media/machinery/display_modes.h"
#include "media/machinery/pixels.h"

namespace tl {
class Store;
struct GameState;
struct SpriteList;

// What the display component takes from the dialog: the full-screen mode
// search options and the 8-bit palette, before it first initialises.
struct DisplaySettings {
  DisplayOptions Display;
  std::array<Colour, 256> ColorTable{}, DefColorTable{};
};

// Loads a picture file; false when it cannot.
using PictureLoader = std::function<bool(const std::string& path, Picture& picture)>;

// Everything the close handler changes.
struct SettingsTarget {
  GameState& S;  // ProgramDir and LevelsDir are read from here too
  SpriteList& Sprites;
  DisplaySettings& DXDraw;
  PictureLoader LoadPicture;
  KeyBindings* Controls = nullptr;  // the players' keys chosen
};

// Where the player's level packs are found, and the folder the command line
// chose for the levels, if it did (then no pack is applied, and the resting
// list names that folder).
struct PackSettings {
  std::string PacksDir;
  std::optional<std::string> LevelsDir;
};

// The dialog's controls in tab order.
enum class PlayTypeControl {
  RadioGroup1, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, RadioGroup2, ComboBox1, ComboBox2,
  ControlsButton, BitBtn1
};

// The game the dialog leads to: one player, two over the network, two on
// this computer, or one with the computer as player 2.
enum class PlayChoice { OnePlayer, Network, ThisComputer, Partner };

class PlayType {
 public:
  static constexpr const char* Caption = "Tamberlock";
  // The level pack's group sits below the others, and the play mode has a
  // third and a fourth, longer choice, so the dialog is larger than its first
  // 193 x 349 pixels.
  static constexpr std::int32_t ClientWidth = 245, ClientHeight = 449;
  static constexpr const char* ShippedLevels = "Shipped levels";
  static constexpr std::array<const char*, 4> PlayModes{"Single player mode", "Multiplayer mode",
                                                        "Two players on this computer",
                                                        "One player with a computer partner"};
  static constexpr std::array<const char*, 3> BitCounts{"8", "16", "24"};
  static constexpr std::array<const char*, 8> TankCounts{"2", "3", "4", "5", "6", "7", "8", "9"};

  // Dialog creation: the background box needs the picture, and the stored
  // values replace the controls' initial states.
  PlayType(Store& registry, SettingsTarget target, PackSettings packs = {});

  // Control states; the indexes always name an item of their list.
  std::int32_t RadioGroup1 = 0;  // play mode
  bool CheckBox1 = false, CheckBox2 = false, CheckBox3 = true, CheckBox4 = true, CheckBox5 = false;
  bool CheckBox1Enabled = false;
  std::int32_t RadioGroup2 = 1;  // bit count
  std::int32_t ComboBox1 = -1;   // enemy tanks at once
  // The level pack: 0 the shipped levels, then the packs found, by name; or
  // the one folder the command line gave.
  std::vector<std::string> Packs;
  std::int32_t ComboBox2 = 0;
  std::vector<std::string> PackItems() const;
  PlayTypeControl Focus = PlayTypeControl::RadioGroup1;
  // The players' keys, on a page of their own that the Controls button shows.
  ControlsPage Controls;
  bool ShowingControls = false;
  void ShowControls(bool shown);

  // The keyboard: Tab and Shift+Tab move between controls, arrows choose in
  // the radio groups and the list, Space toggles a check box or presses OK,
  // Enter presses OK wherever the focus is.
  void KeyDown(DialogKey key);
  // A pad: up and down move between the controls, left and right change the
  // choice of a radio group or a list, A toggles a check box, steps a choice
  // on or presses OK, Start presses OK and B closes as the close box does.
  void PadDown(PadButton button);
  // A key by its place, for a key of the Controls page waiting for its new
  // one; false when the key is the dialog's to handle.
  bool TakeKey(KeyPlace place, const std::string& name);
  bool Enabled(PlayTypeControl control) const;

  // Both ways of closing run the close handler, which stores and applies
  // every setting. Only OK can lead to a two-player game.
  void PressOk();
  void PressCloseBox();
  bool Closed() const { return result_ != Result::Open; }
  bool Multiplayer() const { return result_ == Result::Ok && RadioGroup1 == 1; }
  PlayChoice Chosen() const;

  // The number of enemy tanks the list shows: 6 when it shows none.
  std::int32_t ShownTankCount() const;
  std::int32_t ChosenBitCount() const;
  // The chosen pack's name; empty for the shipped levels.
  std::string ChosenPack() const;

 private:
  enum class Result { Open, Ok, CloseBox };
  void FormClose();
  void MoveFocus(int step);
  void TakeStep(PageStep step);
  bool& CheckBox(PlayTypeControl control);

  Store& registry_;
  SettingsTarget target_;
  PackSettings packSettings_;
  std::string storedPack_;
  Result result_ = Result::Open;
};

// The file of the background picture, beside the program.
std::string BackgroundFile(const std::string& programDir);

}  // namespace tl
