/*
 * Builds the manual page's roff source as one string: a .TH title line, then sections in a fixed
 * order. Fixed text comes from this file's tables, and options and controls from OptionsHelp and
 * ControlsHelp. Plain text passes through RoffText, while the requests and font escapes around it
 * are added as they are.
 */
#include "frontend/startup/manual_page.h"

#include "frontend/startup/command_line.h"

namespace tl {

namespace {

// The sections that --help does not print: what the game is, and where it
// keeps and finds things.
constexpr const char* Description =
    "Tamberlock is a top-down tank game. Enemy tanks enter along the top edge of the field in waves; "
    "the player's tank defends the house at the bottom. A level is won when its whole quota of enemies "
    "has been destroyed; the game ends when the lives run out or the house is hit. Two players can play "
    "together on two computers over the network or on one computer, and one player can have the computer "
    "as a partner.\n"
    "At every start a settings dialog chooses one- or two-player play, the display options, a background "
    "picture, random level order and how many enemies may be on the field at once.";

// One ENVIRONMENT or FILES item: the term, set in bold or italic, and its text.
struct Entry {
  const char* Name;
  const char* Text;
};

constexpr Entry Environment[] = {
    {"TAMBERLOCK_NO_DIALOG", "Set to 1, skips the settings dialog as --no-dialog does."},
    {"TAMBERLOCK_CONFIG_DIR", "The folder of the settings and high scores, in place of $XDG_CONFIG_HOME/tamberlock."},
    {"XDG_CONFIG_HOME", "The settings and high scores are kept below it (default ~/.config)."},
    {"TAMBERLOCK_NET_PORT", "The first UDP port of two-player sessions (default 28560; the range is four ports)."},
};

constexpr Entry Files[] = {
    {"~/.config/tamberlock/registry",
     "The settings, the players' keys (Player1Keys, Player2Keys) and the ten-place high-score table."},
    {"share/tamberlock/levels/levelN.tlv",
     "The shipped level files, beside the program's bin folder (in a build folder: levels/ beside the program)."},
    {"share/tamberlock/bakgrund.bmp", "An optional picture shown under the game, when chosen in the settings dialog."},
};

// The text is escaped before the font escapes go around it, so \fB and \fR stay roff commands.
std::string Bold(const std::string& text) { return "\\fB" + RoffText(text) + "\\fR"; }
std::string Italic(const std::string& text) { return "\\fI" + RoffText(text) + "\\fR"; }

std::string Section(const char* name) { return std::string(".SH ") + name + "\n"; }

// .TP makes the next line the tag and the line after it the indented text; term arrives already
// escaped, while text is escaped here.
std::string Item(const std::string& term, const std::string& text) {
  return ".TP\n" + term + "\n" + RoffText(text) + "\n";
}

// A required argument shows as "name ARG" and an optional one as "name [ARG]", with the argument
// in italics.
std::string OptionTerm(const OptionHelp& o) {
  std::string term = Bold(o.Name);
  if (o.Argument.empty()) return term;
  return term + (o.ArgumentOptional ? " [" + Italic(o.Argument) + "]" : " " + Italic(o.Argument));
}

}  // namespace

std::string RoffText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool lineStart = i == 0 || text[i - 1] == '\n';
    // A '.' or '\'' at a line's start would be read as a request; the zero-width \& before it
    // makes it text.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    // In "use --help or -x", both dashes of "--help" and the one of "-x" become "\-", while
    // "two-player" keeps its hyphen.
    if (c == '\\') out += "\\e";
    // A dash that begins a word is an option's: a minus, not a hyphen.
    else if (c == '-' && (lineStart || text[i - 1] == ' ' || text[i - 1] == '-' || text[i - 1] == '['))
      out += "\\-";
    else out += c;
  }
  return out;
}

std::string ManualPage(const std::string& date) {
  std::string page = ".TH TAMBERLOCK 6 \"" + RoffText(date) + "\" \"" + ProgramVersionText + "\" \"Games\"\n";
  page += Section("NAME") + "tamberlock \\- " + RoffText(ProgramSummary) + "\n";
  page += Section("SYNOPSIS") + ".B tamberlock\n[" + Italic("OPTION") + "]...\n";
  page += Section("DESCRIPTION");
  std::string text = Description;
  // Each line of Description becomes a paragraph; .PP goes before every one but the first, where
  // start is 0.
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    page += (start ? ".PP\n" : "") + RoffText(text.substr(start, end - start)) + "\n";
  }
  page += Section("OPTIONS");
  for (const OptionHelp& o : OptionsHelp()) page += Item(OptionTerm(o), o.Text);
  page += Section("CONTROLS");
  for (const ControlHelp& c : ControlsHelp()) page += Item(Bold(c.Keys), c.Action);
  page += Section("ENVIRONMENT");
  for (const Entry& e : Environment) page += Item(Bold(e.Name), e.Text);
  page += Section("FILES");
  for (const Entry& f : Files) page += Item(Italic(f.Name), f.Text);
  page += Section("EXIT STATUS") + "0 when the game ends normally, 1 when it cannot start, 2 for a command line it does not understand.\n";
  return page;
}

}  // namespace tl
