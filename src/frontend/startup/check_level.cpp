#include "frontend/startup/check_level.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "levels/ini_file.h"
#include "levels/level_checker.h"

namespace tl {

int CheckLevelFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    err << path << ": no level file there\n";
    return CheckLevelUnreadable;
  }
  if (!std::ifstream(path, std::ios::binary)) {
    err << path << ": cannot be read\n";
    return CheckLevelUnreadable;
  }
  std::vector<std::string> lines;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > IniFile::MaxFileBytes)
    lines.push_back("the file is larger than the " + std::to_string(IniFile::MaxFileBytes) +
                    " bytes the game reads of it");
  const IniFile ini = IniFile::Read(path);
  if (!ini.HasSection("LevelInfo"))
    lines.push_back("no [LevelInfo] section: the game plays the file as \"Default\" with 21 enemies");
  const LevelReadResult read = ReadLevelData(ini);
  if (!read.Error.empty()) {
    // The game stops reading where the number is malformed, and so does the check.
    lines.push_back(read.Error);
  } else {
    for (const LevelProblem& p : CheckLevel(read.Level)) lines.push_back(ProblemLine(p));
  }
  for (const std::string& line : lines) out << path << ": " << line << "\n";
  if (lines.empty()) out << path << ": sound, " << read.Level.Blocks.size() << " blocks\n";
  return lines.empty() ? CheckLevelSound : CheckLevelProblems;
}

}  // namespace tl
