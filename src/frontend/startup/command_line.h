#pragma once
// The program's command line: one table of options, read into plain values.
// The usage text printed by --help comes from the same table, so the two
// never disagree.

#include <optional>
#include <string>
#include <vector>

#include "game/game_version.h"
#include "play/recording/program_recording.h"

namespace tl {

// The name the desktop knows the game by: its desktop entry, icon and metadata.
inline constexpr const char* ProgramId = "io.github.tamberlock.Tamberlock";
// What the game is, in one line (the usage, the manual page).
inline constexpr const char* ProgramSummary = "Defend the house, one tank against the rest";

enum class StartDisplay { AsStored, FullScreen, Window };

// A recorded game played back: on screen at its own pace, or as fast as it goes.
enum class DemoPace { None, OnScreen, AsFastAsItCan };
// The stored value that remembers whether the game was left in full screen.
inline constexpr const char* FullScreenValueName = "FullScreen";
// Whether the game starts in full screen: as the command line says, else as
// the player left it ("1" stored).
bool StartsFullScreen(StartDisplay display, const std::string& storedFullScreen);

struct CommandLine {
  bool Help = false;
  bool Version = false;
  std::optional<std::string> LevelsDir;  // play the level files in this folder
  StartDisplay Display = StartDisplay::AsStored;
  bool NoDialog = false;  // skip the settings dialog, as if OK was pressed
  bool Edit = false;                     // open the level editor instead of the game
  std::optional<std::string> EditFile;   // ... on this level file
  std::optional<std::string> CheckLevel;  // judge this level file and exit
  std::optional<std::string> RecordFile;  // write the game into this file
  bool NoKeep = false;                    // keep no copy among the recent games
  DemoPace Demo = DemoPace::None;
  std::string DemoFile;
};

struct CommandLineResult {
  CommandLine Options;
  std::string Error;  // one line for stderr; empty when the line was understood
};

// Reads the arguments after the program's name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// What the command line asks of this run's recording.
RecordingWishes RecordingWishesOf(const CommandLine& options);

// What --help prints: the usage, each option, and the controls.
std::string UsageText();

// One option of the table, for the usage text and the manual page.
struct OptionHelp {
  std::string Name;      // "--levels"
  std::string Argument;  // "DIR", or empty
  bool ArgumentOptional = false;
  std::string Text;      // one sentence
};
const std::vector<OptionHelp>& OptionsHelp();

// The controls, as lines of "keys: what they do".
struct ControlHelp {
  std::string Keys, Action;
};
const std::vector<ControlHelp>& ControlsHelp();

}  // namespace tl
