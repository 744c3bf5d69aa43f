#pragma once
// A pack travels as one file: a .zip archive of its level files, level1.tlv,
// level2.tlv, ..., in a folder named for the pack. An archive from elsewhere
// is read with care: only level files of one pack may be in it, named without
// any way out of the pack's folder, each no larger than a level file the game
// reads and all of them together bounded, whatever the archive says of their
// sizes; and the pack it holds is checked before it is kept.
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

// What an archive may hold, and how large it may be.
inline constexpr std::uintmax_t MaxArchiveBytes = std::uintmax_t(32) << 20;
inline constexpr std::size_t MaxArchiveEntries = 1000;
inline constexpr std::size_t MaxUnpackedBytes = std::size_t(32) << 20;

struct ArchiveResult {
  bool Done = false;
  std::string Error;
  std::string Pack;                   // the pack's name (imported: the name it was kept under)
  std::int32_t Levels = 0;
  std::vector<std::string> Problems;  // what the level checker finds in the imported levels
};

// Writes the pack's levels into an archive at the path (replacing a file
// there). A pack with a gap is not exported: its later levels are never played.
ArchiveResult ExportPack(const std::string& packDir, const std::string& archivePath);

// Whether the file is an archive this program could have written: a .zip
// whose names are those of a pack's level files.
bool IsPackArchive(const std::string& archivePath);

// Reads a pack from an archive into a new folder of the packs' folder, named
// for the pack (with " 2", " 3", ... when that name is taken). Nothing is
// kept unless every entry is a level file of one pack, numbered from 1
// without a gap, that reads as a level.
ArchiveResult ImportPack(const std::string& archivePath, const std::string& packsDir);

}  // namespace tl
