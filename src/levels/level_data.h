#pragma once
// A level as its file describes it: the level record and the blocks in file
// order (the order counts: blocks are painted and met by shots in it). The
// level checker judges one and the editor edits one; both read and write
// them the way the game reads level files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tl {
class IniFile;

struct LevelBlock {
  std::uint8_t Kind = 0;  // WallType minus one, kept in eight bits as the game keeps it
  std::int32_t X = 0, Y = 0;
  bool operator==(const LevelBlock&) const = default;
};

// The enemy counts' keys in the order the game reads them: small, large,
// Bauta, fast, smart.
inline constexpr std::array<const char*, 5> TankCountKeys{"SmallTanks", "LargeTanks", "BautaTanks", "FastTanks",
                                                        "SmartTanks"};

// A file without keys is this level: "Default", "Easy", 21 enemies, no blocks.
struct LevelData {
  std::string Name = "Default", Difficulty = "Easy";
  std::array<std::int32_t, 5> Tanks{5, 3, 3, 5, 5};
  std::vector<LevelBlock> Blocks;
  bool operator==(const LevelData&) const = default;
};

struct LevelReadResult {
  LevelData Level;
  // The game's conversion error, led by the section and key where it stands
  // ("[Wall3] Top: 'x' is not a valid integer value"); empty when the file
  // read whole. What came before the error is in Level.
  std::string Error;
};

// Reads the keys the game's loader reads, with its defaults, in its order, and
// the blocks up to the first missing WallType. Unlike the game it goes on past
// the 401st block: how many a file holds is for the checker to say. The file
// reader's size limit bounds the count.
LevelReadResult ReadLevelData(const IniFile& ini);

// Cuts a text to at most maxBytes bytes, between whole UTF-8 characters.
void CutToWholeCharacters(std::string& text, std::size_t maxBytes);

// A text the level file reader gives back unchanged: no line feeds or zero
// bytes, no blanks at either end nor a carriage return at its end, at most as
// long as the reader takes (cut between whole UTF-8 characters).
std::string LevelFileSafeText(const std::string& text);

// The level file text that the game reads back as this level (texts are
// made safe on the way out).
std::string LevelFileText(const LevelData& level);

}  // namespace tl
