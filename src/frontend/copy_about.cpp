/*
 * Builds a plain-text account of this copy of the game (its version, how many level files it has,
 * and a 32-bit hash of each file's bytes), and compares two such accounts line by line for a
 * player to read. AboutThisCopy writes the text; HowCopiesDiffer parses both texts with Read into
 * a Told record and lists what differs; DifferenceText wraps those lines in a message naming the
 * other player. The other copy's text is bounded in bytes, in level entries and in the length of
 * any shown version.
 */
#include "frontend/copy_about.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/game.h"
#include "levels/ini_file.h"
#include "levels/level_files.h"

namespace tl {

namespace {

// Room for the digests of this many levels in what a copy may say (the
// session carries 4 KiB of it).
constexpr std::int32_t MaxLevelsTold = 300;
// Only this many bytes of a told text are parsed; anything after them is cut off before reading.
constexpr std::size_t MaxAboutBytes = 4096;
// The most levels named in a box.
constexpr std::size_t MaxLevelsNamed = 8;

std::uint32_t Digest(const std::string& bytes) {
  // A 32-bit hash over the bytes: each byte is XORed in, then the value is multiplied, with
  // unsigned wraparound.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

struct Told {
  std::string Version;
  std::int32_t Levels = -1;
  std::map<std::int32_t, std::string> Digests;
};

// Accepts only a text made entirely of digits (with an optional minus sign) that fits in 32 bits;
// "12x", "" or an overflowing number all give -1.
std::int32_t Number(const std::string& text) {
  std::int32_t n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() ? n : -1;
}

Told Read(const std::string& about) {
  Told t;
  std::istringstream in(about.substr(0, MaxAboutBytes));
  std::getline(in, t.Version);
  std::string word, digest;
  // A missing or unreadable "levels" line leaves Levels at -1, and the pair read here is not
  // parsed again as a level entry.
  if (in >> word >> digest && word == "levels") t.Levels = Number(digest);
  // Stops after MaxLevelsTold entries. A non-positive or non-numeric level number is skipped, and
  // a repeated number keeps its last digest.
  while (in >> word >> digest && t.Digests.size() < std::size_t(MaxLevelsTold))
    if (const std::int32_t n = Number(word); n > 0) t.Digests[n] = digest;
  return t;
}

// Levels(1) gives "1 level" and Levels(3) gives "3 levels".
std::string Levels(std::int32_t n) { return std::to_string(n) + (n == 1 ? " level" : " levels"); }

// Shown as the player would write it: printable, and short.
std::string Shown(const std::string& text) {
  std::string out;
  // Keeps at most 40 bytes and turns each control byte below 32 into '?', so a line break cannot
  // split the message.
  for (char c : text.substr(0, 40)) out += (static_cast<unsigned char>(c) < 32) ? '?' : c;
  return out;
}

}  // namespace

std::string AboutThisCopy(const std::string& version, const GameState& s) {
  const std::int32_t levels = CountLevelFiles(s);
  std::string about = version + "\nlevels " + std::to_string(levels) + "\n";
  for (std::int32_t n = 1; n <= std::min(levels, MaxLevelsTold); ++n) {
    char digest[9];
    // "%08x" always gives 8 hex digits, so digest has room for them and the terminating NUL.
    std::snprintf(digest, sizeof digest, "%08x", Digest(IniFile::ReadText(LevelFileName(s, n))));
    about += std::to_string(n) + " " + digest + "\n";
  }
  return about;
}

std::vector<std::string> HowCopiesDiffer(const std::string& ours, const std::string& theirs) {
  const Told mine = Read(ours), other = Read(theirs);
  std::vector<std::string> lines;
  if (mine.Version != other.Version)
    lines.push_back("It is " + Shown(other.Version) + "; this is " + Shown(mine.Version) + ".");
  if (mine.Levels != other.Levels)
    lines.push_back("It has " + Levels(std::max(other.Levels, 0)) + "; this copy has " + std::to_string(mine.Levels) +
                    ".");
  std::vector<std::int32_t> differ;
  // Only levels that both copies hash, with different digests, are listed; a level that only one
  // copy has shows up only in the count line.
  for (const auto& [n, digest] : mine.Digests) {
    const auto theirsToo = other.Digests.find(n);
    if (theirsToo != other.Digests.end() && theirsToo->second != digest) differ.push_back(n);
  }
  if (!differ.empty()) {
    std::string named;
    for (std::size_t i = 0; i < differ.size() && i < MaxLevelsNamed; ++i)
      named += (i ? ", " : "") + std::to_string(differ[i]);
    // With 11 differing levels the text names the first 8, then adds " and 3 more".
    if (differ.size() > MaxLevelsNamed) named += " and " + std::to_string(differ.size() - MaxLevelsNamed) + " more";
    lines.push_back("Levels that are not the same: " + named + ".");
  }
  return lines;
}

std::string DifferenceText(const std::string& name, const std::vector<std::string>& differences) {
  std::string text = name + "'s copy of the game is not the same as this one.";
  for (const std::string& line : differences) text += "\n" + line;
  // Every box ends by saying that the host's levels are the ones played.
  return text + "\nThe host's levels are played.";
}

}  // namespace tl
