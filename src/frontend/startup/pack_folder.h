#pragma once
// A folder of level files as the game plays it: level1.tlv, level2.tlv, ...
// in order, up to the first number that has no file. What the folder holds
// besides, and where its numbering breaks off, is what a level maker needs
// to know.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl {

// The level number of a file name the game reads ("level12.tlv" is 12): the
// number in decimal without sign or leading zeros, from 1.
std::optional<std::int32_t> LevelFileNumber(const std::string& fileName);

// The file name of level n.
std::string LevelFileNameOf(std::int32_t n);

struct PackListing {
  // The level files there, by number, smallest first.
  std::vector<std::int32_t> Numbers;
  // Files named almost like level files that the game never reads
  // ("Level2.tlv", "level02.tlv", "level2.TLV"), by name.
  std::vector<std::string> Strays;
  // The folder holds more entries than are looked at.
  bool Cut = false;
  // The folder cannot be read.
  bool Unreadable = false;
};

// Only so many entries of a folder are looked at: a pack holds at most a few
// hundred files.
inline constexpr std::size_t MaxPackEntries = 10'000;
PackListing ListPackFolder(const std::string& dir);

// The first level number missing below a higher one that is there, or
// nothing when the numbers run from 1 without a gap.
std::optional<std::int32_t> FirstGap(const std::vector<std::int32_t>& sortedNumbers);

// The folder with one '/' at its end.
std::string FolderWithSlash(const std::string& dir);

}  // namespace tl
