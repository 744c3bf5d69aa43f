#include "play/level_travel.h"

#include <algorithm>

#include "game/game_state.h"
#include "levels/ini_file.h"
#include "levels/level_data.h"

namespace tl {

std::string LevelTextToSend(const std::string& path) {
  std::string text = IniFile::ReadText(path);
  if (text.size() <= MaxLevelTravelBytes) return text;
  // Comments and content nobody reads make a file this large: the level itself
  // is its record and at most a full map of blocks, which always fits.
  LevelData level = ReadLevelData(IniFile::FromText(std::move(text))).Level;
  level.Blocks.resize(std::min<std::size_t>(level.Blocks.size(), MaxBlocks));
  return LevelFileText(level);
}

}  // namespace tl
