#pragma once
// Where the game finds the files it ships with: the level pack and the
// optional background picture. They lie beside the program in the build
// folder, and under ../share/tamberlock/ when the program is installed in a
// bin/ folder. Both are found from the program's own place, so the working
// directory never matters.
#include <functional>
#include <string>

namespace tl {

using FolderTest = std::function<bool(const std::string& path)>;

// The installed files' folder, seen from the program's folder.
inline constexpr const char* InstalledFilesFromProgram = "../share/tamberlock/";

// The folder of the game's files, ending in one '/': the first of the
// program's folder and the installed folder that holds levels/. When neither
// does, the program's folder (the missing pack shows when a level loads).
std::string GameFilesDir(const std::string& programDir, const FolderTest& isFolder);

// Whether the path names a folder on disk.
bool IsFolder(const std::string& path);

// The folder a player names for the level files, absolute and ending in '/',
// so it keeps its meaning whatever the working directory becomes. Error is
// one line when the path names no folder, or a folder without level1.tlv
// (the game would play a made-up level in its place).
struct LevelsFolder {
  std::string Dir, Error;
};
LevelsFolder ChooseLevelsFolder(const std::string& given, const std::string& workingDir, const FolderTest& isFolder,
                                const FolderTest& isFile);

}  // namespace tl
