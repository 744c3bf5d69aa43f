/*
 * Reads and writes the editor's level files. OpenLevelFile sorts a path into missing, a readable
 * level, or no level with its reason. ReplaceQuestion and SaveLevelFile both build on that
 * sorting. WriteWholeFile puts the bytes in a temporary file and renames it over the path, so the
 * path holds the old bytes or the new ones, never part of either.
 */
#include "editor/level_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "media/machinery/disk_writes.h"
#include "levels/ini_file.h"

namespace tl {

namespace fs = std::filesystem;

namespace {

// The first free name of the form FILE.bak, FILE.bak2, ... FILE.bak99.
std::string AsideName(const std::string& path) {
  // lstat counts even a dangling link as taken. For "a.tlv" the tries run "a.tlv.bak",
  // "a.tlv.bak2", up to "a.tlv.bak99", and the result is empty when all 99 are taken.
  for (int n = 1; n < 100; ++n) {
    const std::string name = path + ".bak" + (n == 1 ? std::string() : std::to_string(n));
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
  }
  return {};
}

// Keeps the file at path under another name. A hard link keeps it without
// taking it from its place, so the later rename still replaces it at once.
std::string KeepAside(const std::string& path, std::string& error) {
  const std::string aside = AsideName(path);
  if (aside.empty()) {
    error = "too many kept copies of " + path;
    return {};
  }
  // Where the hard link fails, the file is renamed away instead, and the path then stays empty
  // until the new file is renamed in.
  if (::link(path.c_str(), aside.c_str()) == 0 || ::rename(path.c_str(), aside.c_str()) == 0) return aside;
  error = "cannot keep " + path + " aside: " + std::strerror(errno);
  return {};
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  const fs::path target(path);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  // Placing the temporary file in the target's own folder keeps the rename within one file system;
  // mkstemp replaces the six X's with a unique suffix.
  std::string temp = (fs::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot write in " + folder + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp makes the file readable by its owner alone, hence 0644; fsync puts the bytes on disk
  // before the rename can show them.
  bool ok = WriteAllBytes(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  int failure = ok ? 0 : errno;
  const auto fail = [&] {
    ok = false;
    failure = errno;
  };
  // A failing close counts only when nothing failed before, so the first cause is the one
  // reported.
  if (::close(fd) != 0 && ok) fail();
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) fail();
  if (!ok) {
    error = "cannot write " + path + ": " + std::strerror(failure);
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(folder);
  return true;
}

OpenedLevel OpenLevelFile(const std::string& path) {
  OpenedLevel r;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A path that does not exist keeps the default result, Missing; every later refusal is
  // NotALevel.
  if (!fs::exists(status)) return r;
  r.Result = OpenedLevel::Status::NotALevel;
  if (!fs::is_regular_file(status)) {
    r.Error = path + " is not a file";
    return r;
  }
  if (!std::ifstream(path, std::ios::binary)) {
    r.Error = path + " cannot be read";
    return r;
  }
  // The size is checked before IniFile reads anything, so an oversized file is never read.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > IniFile::MaxFileBytes) {
    r.Error = path + " is larger than a level file can be";
    return r;
  }
  const IniFile ini = IniFile::Read(path);
  if (!ini.HasSection("LevelInfo")) {
    r.Error = path + " is no level file: it has no [LevelInfo] section";
    return r;
  }
  LevelReadResult read = ReadLevelData(ini);
  if (!read.Error.empty()) {
    r.Error = path + ": " + read.Error;
    return r;
  }
  r.Result = OpenedLevel::Status::Read;
  r.Level = std::move(read.Level);
  return r;
}

std::string ReplaceQuestion(const std::string& path) {
  switch (OpenLevelFile(path).Result) {
    case OpenedLevel::Status::Missing: return {};
    case OpenedLevel::Status::Read: return path + " holds a level already. Replace it?";
    case OpenedLevel::Status::NotALevel: break;
  }
  std::error_code ec;
  // A folder gets no question, because SaveLevelFile refuses it with "is a folder".
  if (fs::is_directory(path, ec)) return {};  // the save itself says why not
  return path + " is no level file. Keep it aside under another name and save the level there?";
}

SavedLevel SaveLevelFile(const std::string& path, const LevelData& level) {
  SavedLevel r;
  const fs::path target(path);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  // symlink_status does not follow a link, so a link at the path counts as something there.
  // OpenLevelFile does follow it, and when the link leads to a readable level, the rename replaces
  // the link itself.
  const fs::file_status there = fs::symlink_status(path, ec);
  if (fs::is_directory(there)) {
    r.Error = path + " is a folder";
    return r;
  }
  if (fs::exists(there) && OpenLevelFile(path).Result != OpenedLevel::Status::Read) {
    r.KeptAside = KeepAside(path, r.Error);
    if (r.KeptAside.empty()) return r;
  }

  if (!WriteWholeFile(path, LevelFileText(level), r.Error)) return r;
  r.Saved = true;
  return r;
}

}  // namespace tl
