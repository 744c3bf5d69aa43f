/*
 * Judges single level files for --check-level. CheckLevelFileReport collects one file's problem
 * lines in a fixed order (size, missing section, malformed number, then the level checker's
 * findings), and CheckLevelFile prints them with the path and maps them to an exit status.
 * CheckLevelPath sends folders to CheckPackFolder instead, which reuses the same report, including
 * the parsed level, for its pack-wide checks.
 */
#include "frontend/startup/check_level.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "levels/ini_file.h"
#include "levels/level_checker.h"

namespace tl {

LevelFileReport CheckLevelFileReport(const std::string& path) {
  LevelFileReport report;
  std::error_code ec;
  // The open attempt catches a regular file that cannot be read, which is_regular_file alone would
  // pass; passing ec keeps the filesystem test from throwing.
  if (!std::filesystem::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary)) {
    report.Unreadable = true;
    return report;
  }
  std::vector<std::string>& lines = report.Lines;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A failed size query leaves ec set and skips only this line; the file is still read below.
  if (!ec && size > IniFile::MaxFileBytes)
    lines.push_back("the file is larger than the " + std::to_string(IniFile::MaxFileBytes) +
                    " bytes the game reads of it");
  const IniFile ini = IniFile::Read(path);
  if (!ini.HasSection("LevelInfo"))
    lines.push_back("no [LevelInfo] section: the game plays the file as \"Default\" with 21 enemies");
  LevelReadResult read = ReadLevelData(ini);
  if (!read.Error.empty()) {
    // The game stops reading where the number is malformed, and so does the check.
    lines.push_back(read.Error);
    return report;
  }
  // Level is filled only after every number parsed, so callers grouping levels by name see only
  // whole levels.
  for (const LevelProblem& p : CheckLevel(read.Level)) lines.push_back(ProblemLine(p));
  report.Level = std::move(read.Level);
  return report;
}

int CheckLevelFile(const std::string& path, std::ostream& out, std::ostream& err) {
  const LevelFileReport report = CheckLevelFileReport(path);
  if (report.Unreadable) {
    std::error_code ec;
    err << path << (std::filesystem::is_regular_file(path, ec) ? ": cannot be read\n" : ": no level file there\n");
    return CheckLevelUnreadable;
  }
  for (const std::string& line : report.Lines) out << path << ": " << line << "\n";
  if (report.Lines.empty()) out << path << ": sound, " << report.Level->Blocks.size() << " blocks\n";
  return report.Lines.empty() ? CheckLevelSound : CheckLevelProblems;
}

int CheckLevelPath(const std::string& path, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return CheckPackFolder(path, out, err);
  return CheckLevelFile(path, out, err);
}

}  // namespace tl
