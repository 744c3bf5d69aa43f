#pragma once
// Level packs a player makes: folders of level files (level1.tlv, level2.tlv,
// ...) under $XDG_DATA_HOME/tamberlock/packs/, one folder a pack, named by
// the pack's name.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "media/machinery/xdg_dirs.h"

namespace tl {


// $XDG_DATA_HOME/tamberlock/packs, else ~/.local/share/tamberlock/packs;
// empty when neither is known. A relative XDG_DATA_HOME is ignored.
std::string PacksDirectory(const EnvironmentLookup& env);

// The packs found in the folder: its sub-folders that hold a level1.tlv,
// sorted by name. Only the first MaxListedPacks are listed.
inline constexpr std::size_t MaxListedPacks = 200;
std::vector<std::string> ListPacks(const std::string& packsDir);

// A name that can be a pack's folder: not empty, not "." or "..", without a
// slash or control characters, and at most MaxPackNameBytes long.
inline constexpr std::size_t MaxPackNameBytes = 64;
bool ValidPackName(const std::string& name);

// The pack's folder, ending in a slash: what LevelsDir becomes to play it.
std::string PackFolder(const std::string& packsDir, const std::string& name);

}  // namespace tl
