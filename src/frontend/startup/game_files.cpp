/*
 * Finds the folder of the game's shipped files and checks a folder a player names for levels,
 * returning both as strings that end in '/'. Both functions take their disk tests as parameters;
 * IsFolder is the one that asks the disk.
 */
#include "frontend/startup/game_files.h"

#include <filesystem>

namespace tl {

namespace {

std::string AsFolder(const std::filesystem::path& path) {
  std::string dir = path.lexically_normal().string();
  if (dir.empty()) dir = ".";
  if (dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string GameFilesDir(const std::string& programDir, const FolderTest& isFolder) {
  const std::filesystem::path program = programDir.empty() ? "." : programDir;
  // The program's folder is tried before the installed place: programDir "/usr/bin" gives
  // "/usr/bin/" and then "/usr/share/tamberlock/" once normalised.
  for (const std::filesystem::path& place : {program, program / InstalledFilesFromProgram})
    if (isFolder(AsFolder(place / "levels"))) return AsFolder(place);
  return AsFolder(program);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

LevelsFolder ChooseLevelsFolder(const std::string& given, const std::string& workingDir, const FolderTest& isFolder,
                                const FolderTest& isFile) {
  const std::string dir = AsFolder(std::filesystem::path(workingDir) / given);
  if (given.empty() || !isFolder(dir)) return {"", "no folder '" + given + "' for the level files"};
  if (!isFile(dir + "level1.tlv"))
    return {"", "no level1.tlv in '" + given + "': the game plays a folder's levels from level1.tlv on"};
  return {dir, ""};
}

}  // namespace tl
