/*
 * Finds the folder of a player's level packs and lists it. An entry counts as a pack only when its
 * name passes ValidPackName and it holds level1.tlv.
 */
#include "frontend/startup/level_packs.h"

#include <algorithm>
#include <filesystem>

#include "levels/level_files.h"

namespace tl {

std::string PacksDirectory(const EnvironmentLookup& env) {
  return GameDirectory(env, "XDG_DATA_HOME", ".local/share", "packs");
}

bool ValidPackName(const std::string& name) {
  // Refusing '/', "." and ".." keeps a name to one entry directly under the packs folder, so
  // PackFolder stays inside it.
  if (name.empty() || name.size() > MaxPackNameBytes || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string PackFolder(const std::string& packsDir, const std::string& name) { return packsDir + "/" + name + "/"; }

std::vector<std::string> ListPacks(const std::string& packsDir) {
  std::vector<std::string> packs;
  if (packsDir.empty()) return packs;
  std::error_code ec;
  std::filesystem::directory_iterator it(packsDir, ec), end;
  // A folder of a great many entries is walked only so far.
  for (std::size_t seen = 0; !ec && it != end && seen < 100 * MaxListedPacks; it.increment(ec), ++seen) {
    const std::string name = it->path().filename().string();
    if (ValidPackName(name) && LevelFileExists(PackFolder(packsDir, name) + "level1.tlv")) packs.push_back(name);
  }
  // Sorting before the cut keeps the first MaxListedPacks by name, out of the at most 20,000
  // entries walked.
  std::sort(packs.begin(), packs.end());
  if (packs.size() > MaxListedPacks) packs.resize(MaxListedPacks);
  return packs;
}

}  // namespace tl
