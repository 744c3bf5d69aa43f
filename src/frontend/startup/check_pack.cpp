// `--check-level DIR`: a folder of levels judged as the game plays it.
#include <algorithm>
#include <map>
#include <ostream>

#include "frontend/startup/check_level.h"
#include "frontend/startup/pack_folder.h"
#include "levels/level_checker.h"

namespace tl {

namespace {

// Reading a level is bounded, and so is how many a check reads.
constexpr std::size_t MaxCheckedLevels = 1000;

// Joins numbers as prose: {1} gives "1", {1, 3} gives "1 and 3", {1, 3, 7} gives "1, 3 and 7", and
// an empty list gives an empty string.
std::string Numbers(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace

std::vector<std::string> SharedNameProblems(const std::map<std::string, std::vector<std::int32_t>>& byName) {
  // Keyed by the first number pushed for each name, so the lines follow level numbers rather than
  // the alphabetical order of byName.
  std::map<std::int32_t, std::string> lines;
  for (const auto& [name, numbers] : byName) {
    if (numbers.size() < 2) continue;
    std::string shown = name;
    // Long names are cut to the level text limit at a character boundary before being quoted.
    CutToWholeCharacters(shown, MaxLevelTextBytes);
    lines[numbers.front()] = "levels " + Numbers(numbers) + (numbers.size() == 2 ? " are both" : " are all") +
                             " named \"" + shown + "\"";
  }
  std::vector<std::string> out;
  for (auto& [first, line] : lines) out.push_back(std::move(line));
  return out;
}

int CheckPackFolder(const std::string& dir, std::ostream& out, std::ostream& err) {
  const PackListing listing = ListPackFolder(dir);
  if (listing.Unreadable) {
    err << dir << ": the folder cannot be read\n";
    return CheckLevelUnreadable;
  }
  const std::string folder = FolderWithSlash(dir);
  // The folder without its trailing slash, used as the place of pack-wide problems; a lone "/"
  // stays as it is.
  const std::string name = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
  bool wrong = false;
  // Every problem goes through here, so wrong records whether anything was printed, and that alone
  // decides the status.
  const auto problem = [&](const std::string& where, const std::string& line) {
    out << where << ": " << line << "\n";
    wrong = true;
  };

  std::map<std::string, std::vector<std::int32_t>> byName;
  std::size_t checked = 0;
  for (const std::int32_t n : listing.Numbers) {
    // Counting comes before checking, so the 1001st file trips the limit and later levels are
    // neither checked nor grouped by name.
    if (++checked > MaxCheckedLevels) {
      problem(name, "only the first " + std::to_string(MaxCheckedLevels) + " level files are checked");
      break;
    }
    const std::string path = folder + LevelFileNameOf(n);
    const LevelFileReport report = CheckLevelFileReport(path);
    if (report.Unreadable) problem(path, "cannot be read");
    for (const std::string& line : report.Lines) problem(path, line);
    // Only levels that read whole take part in the shared-name check.
    if (report.Level) byName[report.Level->Name].push_back(n);
  }
  if (listing.Numbers.empty()) {
    problem(name, "no level files here: the game plays level1.tlv, level2.tlv, ... of a folder");
  } else if (const auto gap = FirstGap(listing.Numbers)) {
    // The first level after the gap, and every one after it, is out of the game's reach.
    const auto after = std::upper_bound(listing.Numbers.begin(), listing.Numbers.end(), *gap);
    // For numbers 1, 2, 3, 5 the gap is 4 and upper_bound finds 5: "level 4 is missing: level 5
    // and later are never played". With a gap of 1, after is not used.
    problem(name, "level " + std::to_string(*gap) + " is missing: " +
                      (*gap == 1 ? "the game plays no level of this folder"
                                 : "level " + std::to_string(*after) + " and later are never played"));
  }
  for (const std::string& stray : listing.Strays)
    problem(folder + stray, "the game never reads this file: level files are named level1.tlv, level2.tlv, ...");
  for (const std::string& line : SharedNameProblems(byName)) problem(name, line);
  if (listing.Cut)
    problem(name, "the folder holds more than " + std::to_string(MaxPackEntries) + " entries; only those were looked at");
  // Reached only when nothing was printed, so a sound pack gives exactly one line.
  if (!wrong) out << name << ": a sound pack of " << listing.Numbers.size() << " levels\n";
  return wrong ? CheckLevelProblems : CheckLevelSound;
}

}  // namespace tl
