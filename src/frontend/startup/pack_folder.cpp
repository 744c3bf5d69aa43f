/*
 * Reads a level folder as the game plays it. Names that parse as level numbers are collected and
 * sorted, and near misses are set aside as strays. FirstGap then finds where the numbers stop
 * running from 1.
 */
#include "frontend/startup/pack_folder.h"

#include <algorithm>
#include <filesystem>

#include "frontend/lower_case.h"
#include "levels/str_to_int.h"

namespace tl {

namespace {

bool StartsAndEnds(const std::string& s, const std::string& front, const std::string& back) {
  return s.size() >= front.size() + back.size() && s.compare(0, front.size(), front) == 0 &&
         s.compare(s.size() - back.size(), back.size(), back) == 0;
}

}  // namespace

std::optional<std::int32_t> LevelFileNumber(const std::string& fileName) {
  if (!StartsAndEnds(fileName, "level", ".tlv")) return std::nullopt;
  // Dropping "level" (5 bytes) and ".tlv" (4) leaves the digits: "level12.tlv" gives "12".
  // Refusing a leading zero gives each number exactly one file name.
  const std::string digits = fileName.substr(5, fileName.size() - 9);
  if (digits.empty() || digits[0] < '1' || digits[0] > '9' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return TryStrToInt(digits);
}

std::string LevelFileNameOf(std::int32_t n) { return "level" + std::to_string(n) + ".tlv"; }

PackListing ListPackFolder(const std::string& dir) {
  PackListing listing;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec), end;
  if (ec) {
    listing.Unreadable = true;
    return listing;
  }
  std::size_t seen = 0;
  for (; !ec && it != end; it.increment(ec)) {
    // Every entry counts, folders too, so the cut comes after MaxPackEntries entries of any kind.
    if (++seen > MaxPackEntries) {
      listing.Cut = true;
      break;
    }
    const std::string name = it->path().filename().string();
    std::error_code fileError;
    if (!std::filesystem::is_regular_file(it->path(), fileError)) continue;
    if (const auto n = LevelFileNumber(name)) listing.Numbers.push_back(*n);
    else if (StartsAndEnds(Lower(name), "level", ".tlv")) listing.Strays.push_back(name);
  }
  std::sort(listing.Numbers.begin(), listing.Numbers.end());
  std::sort(listing.Strays.begin(), listing.Strays.end());
  return listing;
}

// {1, 2, 4} returns 3 at its third step; {2, 3} returns 1; an empty list or {1, 2, 3} returns
// nothing.
std::optional<std::int32_t> FirstGap(const std::vector<std::int32_t>& sortedNumbers) {
  std::int32_t expected = 1;
  for (const std::int32_t n : sortedNumbers) {
    if (n != expected) return expected;
    ++expected;
  }
  return std::nullopt;
}

std::string FolderWithSlash(const std::string& dir) {
  std::string out = dir;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (out != "/") out += '/';
  return out;
}

}  // namespace tl
