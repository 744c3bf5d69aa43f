/*
 * Converts between IniFile contents and LevelData. ReadLevelData reads the record keys first, then
 * Wall0, Wall1 and on until a WallType is missing. It stops at the first value that isn't a
 * number, keeping whatever came before. LevelFileText writes the same keys and numbered sections
 * back, passing the texts through LevelFileSafeText so that reading them again gives the same
 * text.
 */
#include "levels/level_data.h"

#include "levels/ini_file.h"
#include "levels/str_to_int.h"

namespace tl {

namespace {

// Reads one whole number the way the loader does; records the error and
// answers nothing when the value is no number.
bool ReadNumber(const IniFile& ini, const std::string& section, const char* key, const char* fallback,
                std::int32_t& into, std::string& error) {
  try {
    // StrToInt reports a bad number by throwing ConversionError, which becomes the error text and
    // a false answer.
    into = StrToInt(ini.ReadString(section, key, fallback));
    return true;
  } catch (const ConversionError& e) {
    error = "[" + section + "] " + key + ": " + e.what();
    return false;
  }
}

}  // namespace

LevelReadResult ReadLevelData(const IniFile& ini) {
  LevelReadResult r;
  LevelData& level = r.Level;
  level.Name = ini.ReadString("LevelInfo", "Name", "Default");
  level.Difficulty = ini.ReadString("LevelInfo", "Difficulty", "Easy");
  // In TankCountKeys order; together they make the default level's 21 enemies.
  static constexpr const char* Defaults[] = {"5", "3", "3", "5", "5"};
  for (std::size_t k = 0; k < TankCountKeys.size(); ++k)
    if (!ReadNumber(ini, "LevelInfo", TankCountKeys[k], Defaults[k], level.Tanks[k], r.Error)) return r;
  for (std::size_t i = 0;; ++i) {
    const std::string section = "Wall" + std::to_string(i);
    const std::string wallType = ini.ReadString(section, "WallType", "ERROR");
    // The fallback "ERROR" marks a missing key, so a file whose WallType reads ERROR also ends the
    // list there.
    if (wallType == "ERROR") break;
    std::int32_t type = 0;
    LevelBlock b;
    // WallType, Top, Left in that order; a block that fails on any of them is not added.
    if (!ReadNumber(ini, section, "WallType", "ERROR", type, r.Error) ||
        !ReadNumber(ini, section, "Top", "0", b.Y, r.Error) || !ReadNumber(ini, section, "Left", "0", b.X, r.Error))
      return r;
    // WallType 1..6 gives kinds 0..5. Through 32 bits and then 8, WallType 0 becomes 255 and 257
    // becomes 0, which is stone.
    b.Kind = static_cast<std::uint8_t>(static_cast<std::uint32_t>(type) - 1u);
    level.Blocks.push_back(b);
  }
  return r;
}

void CutToWholeCharacters(std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  std::size_t cut = maxBytes;
  // Not inside a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

std::string LevelFileSafeText(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\n' && c != '\0') out += c;
  // The cut comes before the trim, so the result never grows past the reader's length.
  CutToWholeCharacters(out, IniFile::MaxValueLength);
  // The reader drops a line's closing carriage return and the blanks around a value.
  std::size_t begin = 0, end = out.size();
  while (begin < end && IsBlank(out[begin])) ++begin;
  while (end > begin && (IsBlank(out[end - 1]) || out[end - 1] == '\r')) --end;
  return out.substr(begin, end - begin);
}

std::string LevelFileText(const LevelData& level) {
  std::string out = "[LevelInfo]\n";
  out += "Name=" + LevelFileSafeText(level.Name) + "\n";
  out += "Difficulty=" + LevelFileSafeText(level.Difficulty) + "\n";
  for (std::size_t k = 0; k < TankCountKeys.size(); ++k)
    out += std::string(TankCountKeys[k]) + "=" + std::to_string(level.Tanks[k]) + "\n";
  for (std::size_t i = 0; i < level.Blocks.size(); ++i) {
    const LevelBlock& b = level.Blocks[i];
    // Sections are numbered by position without gaps, so reading stops only after the last block
    // and gives the blocks back in the same order.
    out += "\n[Wall" + std::to_string(i) + "]\n";
    // Kind 255 is written as 256, which reads back as 255, so every eight-bit kind survives the
    // trip.
    out += "WallType=" + std::to_string(int(b.Kind) + 1) + "\n";
    out += "Top=" + std::to_string(b.Y) + "\n";
    out += "Left=" + std::to_string(b.X) + "\n";
  }
  return out;
}

}  // namespace tl
