/*
 * Writes the head lines a recording starts with, and checks them when a recording is replayed.
 * HeadLines makes a `version` line, a `level` line for each level file from 1 up to the first one
 * missing, and a `player` line for each name. During a replay, HeadCheck is fed the head's lines
 * one at a time and stores the recorded game text and any level that is missing or differs.
 * TakeWarning turns what it stored into one warning and then clears it.
 */
#include "play/recording/recording_head.h"

#include <algorithm>

#include "game/game.h"
#include "game/game_version.h"
#include "levels/ini_file.h"
#include "levels/level_files.h"
#include "play/recording/game_script.h"
#include "play/recording/script_words.h"
#include "play/recording/state_digest.h"

namespace tl {

namespace {

// Line breaks become '?', so that a name cannot end its `player` line early and start a new line
// in the recording.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = '?';
  return text;
}

}  // namespace

std::string LevelHash(const GameState& s, std::int32_t n) {
  const std::string path = LevelFileName(s, n);
  if (!LevelFileExists(path)) return {};
  // The file's text as IniFile reads it is hashed whole, and all 64 bits of the hash are written
  // as 16 hexadecimal digits.
  return HexDigits(Fnv1a(IniFile::ReadText(path)), 16);
}

std::string HeadLines(const GameState& s, const std::vector<PlayerName>& players) {
  std::string lines = "version " + std::to_string(RecordingFormat) + " " + ProgramVersionText + "\n";
  for (std::int32_t n = 1; n <= MaxHeadLevels; ++n) {
    const std::string hash = LevelHash(s, n);
    // The lines stop at the first missing file: with files 1, 2 and 4 present, only levels 1 and 2
    // are written.
    if (hash.empty()) break;
    lines += "level " + std::to_string(n) + " " + hash + "\n";
  }
  for (const PlayerName& p : players) lines += "player " + std::to_string(p.Slot) + " " + OneLine(p.Name) + "\n";
  return lines;
}

void HeadCheck::Version(std::int64_t form, const std::string& game) {
  if (form > RecordingFormat)
    throw ScriptError("recorded by " + Quoted(game) + " in form " + std::to_string(form) + ": " +
                      ProgramVersionText + " plays form " + std::to_string(RecordingFormat) + " and older");
  // The game text is only stored here; TakeWarning compares it.
  game_ = game;
}

void HeadCheck::Level(const GameState& s, std::int32_t n, const std::string& hash) {
  const std::string here = LevelHash(s, n);
  if (here.empty()) levels_.push_back("level " + std::to_string(n) + " is not there");
  else if (here != hash) levels_.push_back("level " + std::to_string(n) + " differs");
}

std::string HeadCheck::TakeWarning() {
  std::string warning;
  if (!game_.empty() && game_ != ProgramVersionText)
    warning = "recorded by " + Quoted(game_) + ", played by " + ProgramVersionText;
  if (!levels_.empty()) {
    std::string which;
    // At most five levels are named: with eight that differ, five are listed, then "and 3 more".
    const std::size_t told = std::min<std::size_t>(levels_.size(), 5);
    for (std::size_t i = 0; i < told; ++i) which += (i ? ", " : "") + levels_[i];
    if (levels_.size() > told) which += " and " + std::to_string(levels_.size() - told) + " more";
    warning += (warning.empty() ? "" : "; ") + std::string("played on other levels than recorded (") + which + ")";
  }
  // Both are cleared, so the same warning is given only once.
  game_.clear();
  levels_.clear();
  return warning.empty() ? warning : warning + ": the game may go another way";
}

}  // namespace tl
