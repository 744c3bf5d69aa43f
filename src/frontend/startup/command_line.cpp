/*
 * Parses the program's arguments against one table of options, each pairing its help entry with
 * how it takes a value and a function that writes that value into a CommandLine. ParseCommandLine
 * walks the arguments left to right: it splits "--name=value", looks up the name, collects the
 * value by the option's kind and applies it, and the first error stops the walk. The same table
 * feeds OptionsHelp and UsageText, and HelpEntry wraps each help text to 79 columns.
 */
#include "frontend/startup/command_line.h"

#include <functional>

namespace tl {
namespace {

// Never, always (from "=value" or the next argument), or optionally, where "=value" or a next word
// not starting with '-' counts.
enum class Takes { Nothing, Value, OptionalValue };

struct Option {
  OptionHelp Help;
  Takes Argument;
  std::function<void(CommandLine&, const std::optional<std::string>&)> Apply;
};

// Built once on first use; both the parser and the help read it, and this order is the order
// --help prints.
const std::vector<Option>& Options() {
  static const std::vector<Option> table = {
      {{"--help", "", false, "Print this help and exit."}, Takes::Nothing,
       [](CommandLine& c, const auto&) { c.Help = true; }},
      {{"--version", "", false, "Print the name and version and exit."}, Takes::Nothing,
       [](CommandLine& c, const auto&) { c.Version = true; }},
      {{"--levels", "DIR", false, "Play the level files (level1.tlv, ...) in DIR."}, Takes::Value,
       [](CommandLine& c, const auto& v) { c.LevelsDir = *v; }},
      {{"--fullscreen", "", false, "Start in full screen."}, Takes::Nothing,
       [](CommandLine& c, const auto&) { c.Display = StartDisplay::FullScreen; }},
      {{"--window", "", false, "Start in a window. Without either, the game starts as it was last left."}, Takes::Nothing,
       [](CommandLine& c, const auto&) { c.Display = StartDisplay::Window; }},
      {{"--no-dialog", "", false,
        "Skip the settings dialog and play with the stored settings (as TAMBERLOCK_NO_DIALOG=1 does)."},
       Takes::Nothing, [](CommandLine& c, const auto&) { c.NoDialog = true; }},
      {{"--edit", "FILE", true,
        "Open the level editor, on FILE if given (a new level in a pack of your own if not)."},
       Takes::OptionalValue,
       [](CommandLine& c, const auto& v) {
         c.Edit = true;
         // EditFile stays nullopt when no value came with --edit.
         c.EditFile = v;
       }},
      {{"--check-level", "FILE", false,
        "Check the level file FILE, or every level of the folder FILE and the pack they make (gaps in the "
        "numbering, files never read, shared names); print each problem with its place and exit: 0 sound, "
        "1 problems, 2 unreadable."},
       Takes::Value, [](CommandLine& c, const auto& v) { c.CheckLevel = *v; }},
      {{"--record", "FILE", false, "Write the game into FILE, a script that tamberlock-sim plays again."},
       Takes::Value, [](CommandLine& c, const auto& v) { c.RecordFile = *v; }},
      {{"--no-keep", "", false, "Keep no copy of this game among the ten most recent ones ($XDG_STATE_HOME/tamberlock/games)."}, Takes::Nothing,
       [](CommandLine& c, const auto&) { c.NoKeep = true; }},
      {{"--playdemo", "FILE", false,
        "Show the recorded game in FILE at its own pace, time in which nothing happens cut short. Space pauses "
        "and resumes, Right (or .) steps one frame while paused, F fast-forwards at 8 times the pace and back, "
        "Escape stops."},
       Takes::Value,
       [](CommandLine& c, const auto& v) {
         // --playdemo and --timedemo share DemoPace and DemoFile, so the later of them on the line
         // wins.
         c.Demo = DemoPace::OnScreen;
         c.DemoFile = *v;
       }},
      {{"--timedemo", "FILE", false,
        "Play the recorded game in FILE as fast as it goes and print the frames, the seconds and the frames per "
        "second; check its checkpoints and its end, and exit 1 at the first that differs."},
       Takes::Value,
       [](CommandLine& c, const auto& v) {
         c.Demo = DemoPace::AsFastAsItCan;
         c.DemoFile = *v;
       }},
  };
  return table;
}

// Exact match only: an abbreviation such as "--lev" is reported as an unknown option.
const Option* FindOption(const std::string& name) {
  for (const Option& o : Options())
    if (o.Help.Name == name) return &o;
  return nullptr;
}

// A lone "-" is not an option, so it is reported as an unexpected argument.
bool LooksLikeOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// One entry of the help: the left part, then the text from `column` on,
// wrapped at spaces to fit a terminal of 80 columns.
std::string HelpEntry(std::string left, std::size_t column, const std::string& body) {
  constexpr std::size_t Width = 79;
  const std::string indent(column, ' ');
  // A left part as wide as the column or wider gets a line of its own, and the text starts on the
  // next line at the column.
  std::string out = left.size() < column ? left + std::string(column - left.size(), ' ') : left + "\n" + indent;
  std::size_t lineLength = column;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(' ', start);
    if (end == std::string::npos) end = body.size();
    const std::string word = body.substr(start, end - start);
    // The first word on a line is always placed, even past the width; later words wrap when they
    // would pass column 79, e.g. at column 22 with the line at 70, a 9-letter word gives 70+1+9 =
    // 80 and starts a new line.
    if (lineLength > column && lineLength + 1 + word.size() > Width) {
      out += "\n" + indent;
      lineLength = column;
    } else if (lineLength > column) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += word.size();
    start = end + 1;
  }
  return out + "\n";
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only words starting with '-' are split at '=', so a plain argument holding '=' stays whole;
    // "--levels=" gives an empty value rather than none.
    if (const auto eq = name.find('='); LooksLikeOption(name) && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const Option* option = FindOption(name);
    if (!option) {
      result.Error = LooksLikeOption(name) ? "unknown option '" + name + "' (try --help)"
                                           : "unexpected argument '" + name + "' (try --help)";
      return result;
    }
    switch (option->Argument) {
      case Takes::Nothing:
        if (value) {
          result.Error = "option '" + name + "' takes no value";
          return result;
        }
        break;
      case Takes::Value:
        if (!value) {
          // A required value is taken from the next word even if it starts with '-', so "--levels
          // --help" names a folder called --help.
          if (i + 1 >= args.size()) {
            result.Error = "option '" + name + "' needs " + option->Help.Argument;
            return result;
          }
          value = args[++i];
        }
        break;
      case Takes::OptionalValue:
        // An optional value never takes a word that looks like an option: "--edit --help" leaves
        // EditFile empty and also sets Help.
        if (!value && i + 1 < args.size() && !LooksLikeOption(args[i + 1])) value = args[++i];
        break;
    }
    // A later option overwrites an earlier one of the same field, e.g. --fullscreen then --window
    // starts in a window.
    option->Apply(result.Options, value);
  }
  // Checked after the whole line, so the order of the two options does not matter.
  if (result.Options.Demo != DemoPace::None && result.Options.RecordFile)
    result.Error = "--record cannot go with --playdemo or --timedemo";
  return result;
}

bool StartsFullScreen(StartDisplay display, const std::string& storedFullScreen) {
  switch (display) {
    case StartDisplay::FullScreen: return true;
    case StartDisplay::Window: return false;
    case StartDisplay::AsStored: break;
  }
  // Only the exact string "1" means full screen; an empty or any other stored value means a
  // window.
  return storedFullScreen == "1";
}

const std::vector<OptionHelp>& OptionsHelp() {
  static const std::vector<OptionHelp> help = [] {
    std::vector<OptionHelp> h;
    for (const Option& o : Options()) h.push_back(o.Help);
    return h;
  }();
  return help;
}

const std::vector<ControlHelp>& ControlsHelp() {
  static const std::vector<ControlHelp> controls = {
      {"Arrow keys or H J K L", "steer"},
      {"Space or Z", "fire"},
      {"M", "lay a mine"},
      {"Joystick or game pad", "stick or d-pad steers, button 1 (A) fires, button 3 (X) lays a mine, "
                               "button 4 (Start) goes on"},
      {"W A S D", "player 2 steers (two players on this computer)"},
      {"Left Ctrl", "player 2 fires"},
      {"Left Shift", "player 2 lays a mine"},
      {"Tab", "player 2 plays again after being out (Enter for player 1)"},
      {"Keys by their place", "the letters above are where a US keyboard has them; on another layout the keys "
                              "at those places (player 2 steers with Z Q S D on a French keyboard)"},
      {"Controls... in the settings", "changes each player's keys to steer, fire, lay a mine and start; they are "
                                      "kept in ~/.config/tamberlock/registry as Player1Keys and Player2Keys"},
      {"Second joystick or pad", "player 2's, as the first is player 1's"},
      {"Game pad in the dialogs", "d-pad or stick moves, A chooses, B goes back, Start goes on; names are typed "
                                  "with the letter picker (X takes a letter back, Y switches capitals)"},
      {"F1", "new game"},
      {"Enter", "skip the level intro, leave the results screen"},
      {"F2", "skip to the next level"},
      {"Pause", "pause and resume"},
      {"F5 F6 F7 F8", "taunts"},
      {"F9", "chat window (two-player games)"},
      {"Alt+Enter", "full screen or window"},
      {"Escape", "quit"},
  };
  return controls;
}

std::string UsageText() {
  std::string text = "Usage: tamberlock [OPTION]...\n" + std::string(ProgramSummary) + ".\n\nOptions:\n";
  for (const OptionHelp& o : OptionsHelp()) {
    std::string left = "  " + o.Name;
    if (!o.Argument.empty()) left += o.ArgumentOptional ? " [" + o.Argument + "]" : " " + o.Argument;
    // Options start their text at column 22, controls at 26; "  Controls... in the settings" is 29
    // wide, so its text goes on the next line.
    text += HelpEntry(left, 22, o.Text);
  }
  text += "\nControls:\n";
  for (const ControlHelp& c : ControlsHelp()) text += HelpEntry("  " + c.Keys, 26, c.Action);
  return text;
}

RecordingWishes RecordingWishesOf(const CommandLine& options) {
  // The third field is true for either demo pace.
  return {options.RecordFile, options.NoKeep, options.Demo != DemoPace::None};
}

}  // namespace tl
