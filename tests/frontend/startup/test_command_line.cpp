/*
 * Tests the command-line parser, the usage text, the choice of full screen at start, and what
 * recording is asked for. Each parsing case goes through ParseCommandLine and is compared as a
 * Describe string, so a mismatch shows as readable text. The usage test walks the OptionsHelp and
 * ControlsHelp lists, so every entry in those lists must also appear in UsageText.
 * RecordingWishesOf is fed the parsed options, which ties it to the same parser.
 */
#include <gtest/gtest.h>

#include "frontend/startup/command_line.h"

namespace tl {
namespace {

// Describe is only compared when Understood is true.
struct LineCase {
  std::vector<std::string> Args;
  bool Understood;
  std::string Describe;  // what the options should read as
};

// The order of the words is fixed here, not by the order of the arguments. That is why
// "--no-dialog --levels x" reads "levels=x nodialog ". An option left unset adds nothing, so ""
// means every default. --edit gives "edit " alone, or "edit=FILE " when it has a file.
std::string Describe(const CommandLine& c) {
  std::string d;
  if (c.Help) d += "help ";
  if (c.Version) d += "version ";
  if (c.LevelsDir) d += "levels=" + *c.LevelsDir + " ";
  if (c.Display == StartDisplay::FullScreen) d += "fullscreen ";
  if (c.Display == StartDisplay::Window) d += "window ";
  if (c.NoDialog) d += "nodialog ";
  if (c.Edit) d += "edit" + (c.EditFile ? "=" + *c.EditFile : std::string()) + " ";
  if (c.CheckLevel) d += "check=" + *c.CheckLevel + " ";
  if (c.RecordFile) d += "record=" + *c.RecordFile + " ";
  if (c.NoKeep) d += "nokeep ";
  if (c.Demo == DemoPace::OnScreen) d += "playdemo=" + c.DemoFile + " ";
  if (c.Demo == DemoPace::AsFastAsItCan) d += "timedemo=" + c.DemoFile + " ";
  return d;
}

// The cases show these rules. A value-taking option takes the next word even when it starts with
// "--", but --edit never takes an option as its file. Of two display options, or two demo options,
// the later one stands. --record with a demo is refused, as is "=value" on an option that takes
// none. Short forms and bare words are refused too.
TEST(CommandLine, ReadsEachOptionAndRefusesWhatItDoesNotKnow) {
  const LineCase cases[] = {
      {{}, true, ""},
      {{"--help"}, true, "help "},
      {{"--version"}, true, "version "},
      {{"--levels", "my pack"}, true, "levels=my pack "},
      {{"--levels=packs/a"}, true, "levels=packs/a "},
      {{"--levels", "--window"}, true, "levels=--window "},  // a value is taken as it stands
      {{"--fullscreen", "--window"}, true, "window "},       // the last word wins
      {{"--window", "--fullscreen"}, true, "fullscreen "},
      {{"--no-dialog", "--levels", "x"}, true, "levels=x nodialog "},
      {{"--edit"}, true, "edit "},
      {{"--edit", "my.tlv"}, true, "edit=my.tlv "},
      {{"--edit=my.tlv"}, true, "edit=my.tlv "},
      {{"--edit", "--levels", "p"}, true, "levels=p edit "},  // an option after it is no file
      {{"--levels", "p", "--edit"}, true, "levels=p edit "},
      {{"--check-level", "level1.tlv"}, true, "check=level1.tlv "},
      {{"--check-level"}, false, ""},
      {{"--record", "a.sim", "--no-keep"}, true, "record=a.sim nokeep "},
      {{"--record=b.sim"}, true, "record=b.sim "},
      {{"--playdemo", "a.sim"}, true, "playdemo=a.sim "},
      {{"--timedemo", "a.sim", "--levels", "x"}, true, "levels=x timedemo=a.sim "},
      {{"--playdemo", "a.sim", "--timedemo", "b.sim"}, true, "timedemo=b.sim "},
      {{"--record"}, false, ""},
      {{"--timedemo"}, false, ""},
      {{"--no-keep=1"}, false, ""},
      {{"--record", "a.sim", "--playdemo", "b.sim"}, false, ""},
      {{"--levels"}, false, ""},
      {{"--bogus"}, false, ""},
      {{"-h"}, false, ""},
      {{"stray"}, false, ""},
      {{"--help=yes"}, false, ""},
  };
  for (const LineCase& c : cases) {
    const CommandLineResult r = ParseCommandLine(c.Args);
    std::string line;
    for (const auto& a : c.Args) line += a + " ";
    // An empty Error is the only sign of success. For a refused line, the options are not
    // compared, only that the error fits one line.
    EXPECT_EQ(r.Error.empty(), c.Understood) << line << r.Error;
    if (c.Understood) EXPECT_EQ(Describe(r.Options), c.Describe) << line;
    else EXPECT_EQ(r.Error.find('\n'), std::string::npos) << "one line on stderr: " << r.Error;
  }
}

// The text with every run of spaces and line breaks made one space.
std::string OneLine(const std::string& text) {
  // A leading space is never added, so the result can only end in a space, not start with one. For
  // example, "a \n b" becomes "a b".
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else out += c;
  }
  return out;
}

// Each option is looked for as its name, its argument (in brackets when optional), and then its
// text. The usage may wrap these over several lines, and flattening lets the search match across
// the breaks.
TEST(CommandLine, UsageSaysEveryOptionAndControlWithinEightyColumns) {
  const std::string usage = UsageText();
  const std::string flat = OneLine(usage);
  for (const OptionHelp& o : OptionsHelp()) {
    std::string term = o.Name;
    if (!o.Argument.empty()) term += o.ArgumentOptional ? " [" + o.Argument + "]" : " " + o.Argument;
    EXPECT_NE(flat.find(term + " " + o.Text), std::string::npos) << o.Name;
  }
  for (const ControlHelp& c : ControlsHelp()) EXPECT_NE(flat.find(c.Keys + " " + c.Action), std::string::npos) << c.Keys;
  // Both players' keys of a game of two on one computer.
  for (const char* keys : {"Arrow keys", "Space or Z", "W A S D", "Left Ctrl", "Left Shift", "Tab"})
    EXPECT_NE(flat.find(keys), std::string::npos) << keys;
  // rfind with position 0 returning 0 means the usage starts with that text.
  EXPECT_EQ(usage.rfind("Usage: tamberlock", 0), 0u);
  std::size_t start = 0;
  // Each line, measured from its start to its newline, may hold at most 79 characters. Any text
  // after the last newline is not measured.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
}

// With AsStored, only the stored "1" means full screen, while "", "0" and "yes" all mean a window.
// An explicit option ignores what is stored.
TEST(CommandLine, StartsAsTheOptionSaysElseAsTheGameWasLeft) {
  struct Case {
    StartDisplay Display;
    const char* Stored;
    bool FullScreen;
  };
  const Case cases[] = {
      {StartDisplay::AsStored, "", false},       {StartDisplay::AsStored, "1", true},
      {StartDisplay::AsStored, "0", false},      {StartDisplay::AsStored, "yes", false},
      {StartDisplay::Window, "1", false},        {StartDisplay::FullScreen, "0", true},
      {StartDisplay::FullScreen, "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartsFullScreen(c.Display, c.Stored), c.FullScreen) << int(c.Display) << " '" << c.Stored << "'";
}

// Recording: every game, into --record's file too, kept unless --no-keep, and
// nothing of a recorded game shown.
TEST(CommandLine, TellsTheRecordingWhatWasAsked) {
  struct Case {
    std::vector<std::string> Args;
    std::optional<std::string> File;
    bool NoKeep, Showing;
  };
  // Only --record names a file, and only --no-keep turns keeping off. Both demo options count as
  // showing a recording.
  for (const Case& c : {Case{{}, std::nullopt, false, false}, Case{{"--record", "g.sim"}, "g.sim", false, false},
                        Case{{"--no-keep"}, std::nullopt, true, false}, Case{{"--playdemo", "g.sim"}, std::nullopt, false, true},
                        Case{{"--timedemo", "g.sim"}, std::nullopt, false, true}}) {
    const RecordingWishes w = RecordingWishesOf(ParseCommandLine(c.Args).Options);
    EXPECT_EQ(w.RecordFile, c.File);
    EXPECT_EQ(w.NoKeep, c.NoKeep);
    EXPECT_EQ(w.ShowingRecording, c.Showing);
  }
}

}  // namespace
}  // namespace tl
