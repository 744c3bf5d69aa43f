/*
 * Exports a pack folder to a zip archive and imports one back. ReadArchive walks every entry,
 * classifies its name with Classify and vets its stat with CheckEntry, and stops at the first
 * entry that breaks a rule. IsPackArchive stops at names; ImportPack also reads the bytes, under
 * bounds of its own. CheckArchivedPack reads each level as the game does. ImportPack writes the
 * files into a hidden staging folder that is renamed into place only after all of them are
 * written.
 */
#include "editor/packs/pack_archive.h"

#include <stdio.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <memory>

#include "editor/level_file_io.h"
#include "editor/packs/pack_edits.h"
#include "frontend/startup/check_level.h"
#include "frontend/startup/level_packs.h"
#include "frontend/startup/pack_folder.h"
#include "levels/ini_file.h"
#include "levels/level_checker.h"

namespace tl {

namespace {

namespace fs = std::filesystem;

// Discarding frees an archive without writing it, so ExportPack gives up ownership only after
// zip_close has succeeded.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// What a name in an archive stands for.
struct EntryName {
  enum class Kind { Level, Folder, Outside, Other } Is = Kind::Other;
  std::string Folder;
  std::int32_t Number = 0;
};

// The name is split at each slash. "Caves/" is the Folder "Caves" when ValidPackName accepts it.
// "Caves/" followed by a name LevelFileNumber reads is a Level of that folder, and such a name
// alone is a Level with no folder. "/x", "../x", "a//b" or any backslash is Outside. Deeper paths
// and anything else are Other.
EntryName Classify(const std::string& name) {
  using K = EntryName::Kind;
  if (name.empty()) return {K::Other, {}, 0};
  // A control byte anywhere makes the name Other before any path rule is applied.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {K::Other, {}, 0};
  if (name.front() == '/' || name.find('\\') != std::string::npos) return {K::Outside, {}, 0};
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t slash; (slash = name.find('/', from)) != std::string::npos; from = slash + 1)
    parts.push_back(name.substr(from, slash - from));
  const std::string last = name.substr(from);
  for (const std::string& part : parts)
    if (part == ".." || part == "." || part.empty()) return {K::Outside, {}, 0};
  if (last == ".." || last == ".") return {K::Outside, {}, 0};
  if (last.empty()) {
    // A folder of its own: the pack's.
    if (parts.size() == 1 && ValidPackName(parts[0])) return {K::Folder, parts[0], 0};
    return {K::Other, {}, 0};
  }
  if (parts.size() > 1 || (parts.size() == 1 && !ValidPackName(parts[0]))) return {K::Other, {}, 0};
  const auto n = LevelFileNumber(last);
  if (!n || *n > MaxPackLevels) return {K::Other, {}, 0};
  return {K::Level, parts.empty() ? std::string() : parts[0], *n};
}

// The pack an archive holds: its folder's name and its level files' bytes.
struct ArchivedPack {
  std::string Error, Folder;
  std::map<std::int32_t, std::string> Files;
};

std::string ZipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Reads one entry, never more than `limit` bytes whatever it says of itself.
bool ReadEntry(zip_t* z, zip_uint64_t index, std::size_t limit, std::string& bytes) {
  std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(z, index, 0));
  if (!file) return false;
  char buffer[16384];
  while (true) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    // The check comes before the append, so bytes never grows past limit, whatever size the entry
    // claims.
    if (bytes.size() + std::size_t(got) > limit) return false;
    bytes.append(buffer, std::size_t(got));
  }
}

std::string CheckEntry(zip_t* z, zip_uint64_t i, const zip_stat_t& st, const EntryName& entry) {
  const std::string name = st.name;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // Only Unix-made entries are tested, since their file mode sits in the upper 16 bits of the
  // external attributes.
  if (zip_file_get_external_attributes(z, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
      S_ISLNK(attributes >> 16))
    return name + ": a link, not a level file";
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
    return name + ": locked with a password";
  // Without a stated size, neither the per-file bound nor the archive-wide bound could be checked.
  if (!(st.valid & ZIP_STAT_SIZE)) return name + ": its size is not told";
  if (entry.Is == EntryName::Kind::Folder && st.size != 0) return name + ": a folder that holds bytes";
  if (st.size > IniFile::MaxFileBytes)
    return name + ": " + std::to_string(st.size) + " bytes, larger than the " +
           std::to_string(IniFile::MaxFileBytes) + " a level file can be";
  return {};
}

ArchivedPack ReadArchive(const std::string& path, bool namesOnly) {
  ArchivedPack pack;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    pack.Error = path + " is no file";
    return pack;
  }
  if (fs::file_size(path, ec) > MaxArchiveBytes) {
    pack.Error = path + " is larger than a pack's archive can be (" + std::to_string(MaxArchiveBytes >> 20) + " MB)";
    return pack;
  }
  int code = 0;
  const Zip zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) {
    pack.Error = path + " is no .zip archive: " + ZipError(code);
    return pack;
  }
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count < 0 || std::size_t(count) > MaxArchiveEntries) {
    pack.Error = path + " holds more entries than a pack (" + std::to_string(MaxArchiveEntries) + " at most)";
    return pack;
  }
  bool folderSeen = false;
  std::size_t unpacked = 0;
  std::uint64_t declared = 0;
  for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      pack.Error = path + ": entry " + std::to_string(i + 1) + " cannot be read";
      return pack;
    }
    const std::string name = st.name;
    const EntryName entry = Classify(name);
    // Each check runs only while no error is set, so the entry's first problem is the one
    // reported.
    if (entry.Is == EntryName::Kind::Outside) pack.Error = name + ": the name leads out of the pack's folder";
    if (entry.Is == EntryName::Kind::Other)
      pack.Error = name + ": not a level file; a pack's archive holds level1.tlv, level2.tlv, ... in one folder";
    if (pack.Error.empty()) pack.Error = CheckEntry(zip.get(), i, st, entry);
    // declared adds up the sizes the entries claim, so an archive whose total claim is too large
    // is refused before a byte is read.
    if (pack.Error.empty() && (declared += st.size) > MaxUnpackedBytes)
      pack.Error = name + ": the pack unpacks to more than " + std::to_string(MaxUnpackedBytes >> 20) + " MB";
    // The first Folder or Level entry fixes pack.Folder, and each later one must name the same
    // folder. This includes the empty folder of a level file at the archive's top.
    if (pack.Error.empty() && (folderSeen || !pack.Files.empty()) && entry.Folder != pack.Folder)
      pack.Error = name + ": the archive holds more than one pack";
    if (pack.Error.empty() && entry.Is == EntryName::Kind::Level && pack.Files.count(entry.Number))
      pack.Error = name + ": the level is in the archive twice";
    if (!pack.Error.empty()) return pack;
    pack.Folder = entry.Folder;
    folderSeen |= entry.Is == EntryName::Kind::Folder;
    if (entry.Is != EntryName::Kind::Level) continue;
    // The map slot is made even with namesOnly, so a level that appears twice is caught in that
    // mode too.
    std::string& bytes = pack.Files[entry.Number];
    if (namesOnly) continue;
    // The sizes are the archive's word: reading stops at what a level file
    // and the whole pack may be, whatever unpacks.
    const std::size_t limit = std::min<std::size_t>(IniFile::MaxFileBytes, MaxUnpackedBytes - unpacked);
    // Each read is capped at what remains of MaxUnpackedBytes, so unpacked never exceeds it and
    // the subtraction above cannot wrap. An entry that unpacks shorter or longer than its claim
    // fails this comparison.
    if (!ReadEntry(zip.get(), i, limit, bytes) || bytes.size() != st.size) {
      pack.Error = name + ": it does not unpack to the " + std::to_string(st.size) + " bytes it says it holds";
      return pack;
    }
    unpacked += bytes.size();
  }
  return pack;
}

// The pack's levels are read as the game reads them; a file that is no level
// stops the import, and what the checker finds goes along.
std::string CheckArchivedPack(const ArchivedPack& pack, std::vector<std::string>& problems) {
  // Files is a map, so the numbers come out ascending.
  std::vector<std::int32_t> numbers;
  for (const auto& [n, bytes] : pack.Files) numbers.push_back(n);
  if (numbers.empty()) return "The archive holds no level files";
  if (const auto gap = FirstGap(numbers))
    return "Level " + std::to_string(*gap) + " is missing in the archive, so the levels after it would never be played";
  std::map<std::string, std::vector<std::int32_t>> byName;
  for (const auto& [n, bytes] : pack.Files) {
    const std::string file = LevelFileNameOf(n);
    const IniFile ini = IniFile::FromText(bytes);
    if (!ini.HasSection("LevelInfo")) return file + " is no level file: it has no [LevelInfo] section";
    const LevelReadResult read = ReadLevelData(ini);
    if (!read.Error.empty()) return file + ": " + read.Error;
    // Checker problems do not stop the import; they are passed on, each prefixed with its file's
    // name.
    for (const LevelProblem& p : CheckLevel(read.Level)) problems.push_back(file + ": " + ProblemLine(p));
    // Grouping level numbers by Name lets SharedNameProblems report a name that several levels
    // share.
    byName[read.Level.Name].push_back(n);
  }
  for (std::string& line : SharedNameProblems(byName)) problems.push_back(std::move(line));
  return {};
}

// The pack's name, and a free folder for it.
std::string FreePackName(const std::string& packsDir, std::string name) {
  if (!ValidPackName(name)) name = "Imported pack";
  std::error_code ec;
  // If "Caves" is taken, the next try is "Caves 2". The base is first cut on whole characters so
  // that it and the suffix fit MaxPackNameBytes. A dangling link counts as taken, and after 99
  // taken names the result is empty.
  for (int n = 1; n < 100; ++n) {
    std::string candidate = name;
    const std::string suffix = n == 1 ? std::string() : " " + std::to_string(n);
    CutToWholeCharacters(candidate, MaxPackNameBytes - suffix.size());
    candidate += suffix;
    if (!fs::exists(fs::symlink_status(PackFolder(packsDir, candidate), ec))) return candidate;
  }
  return {};
}

}  // namespace

// namesOnly reads no entry bytes, so the levels' contents are not checked here.
bool IsPackArchive(const std::string& archivePath) { return ReadArchive(archivePath, true).Error.empty(); }

ArchiveResult ExportPack(const std::string& packDir, const std::string& archivePath) {
  ArchiveResult r;
  const PackListing listing = ListPackFolder(packDir);
  if (listing.Unreadable || listing.Numbers.empty()) {
    r.Error = "There are no levels in " + packDir + " to export";
    return r;
  }
  if (const auto gap = FirstGap(listing.Numbers)) {
    r.Error = "Level " + std::to_string(*gap) + " is missing: close the gap before the pack travels";
    return r;
  }
  if (listing.Numbers.size() > std::size_t(MaxPackLevels)) {
    r.Error = "A pack holds at most " + std::to_string(MaxPackLevels) + " levels";
    return r;
  }
  const std::string folder = FolderWithSlash(packDir);
  // For "/packs/Caves/", parent_path gives "/packs/Caves" and filename gives "Caves".
  r.Pack = fs::path(folder).parent_path().filename().string();
  if (!ValidPackName(r.Pack)) r.Pack = "Pack";
  std::vector<std::string> texts;
  // zip_source_buffer with 0 as its last argument neither copies nor frees the text, and libzip
  // reads it at zip_close, so texts must live until then.
  for (const std::int32_t n : listing.Numbers) texts.push_back(IniFile::ReadText(folder + LevelFileNameOf(n)));
  int code = 0;
  Zip zip(zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!zip) {
    r.Error = "Cannot write " + archivePath + ": " + ZipError(code);
    return r;
  }
  // The folder entry comes first, so an import takes the pack's folder name from it.
  bool ok = zip_dir_add(zip.get(), r.Pack.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
  for (std::size_t i = 0; ok && i < texts.size(); ++i) {
    zip_source_t* source = zip_source_buffer(zip.get(), texts[i].data(), texts[i].size(), 0);
    const std::string name = r.Pack + "/" + LevelFileNameOf(listing.Numbers[i]);
    ok = source && zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
    // A source that zip_file_add did not take is still the caller's to free.
    if (!ok && source) zip_source_free(source);
  }
  // Closing writes the archive beside its place and then puts it there.
  if (!ok || zip_close(zip.get()) != 0) {
    r.Error = "Cannot write " + archivePath + ": " + zip_strerror(zip.get());
    return r;
  }
  // zip_close freed the archive on success, so the pointer must not discard it again.
  zip.release();
  r.Levels = std::int32_t(texts.size());
  r.Done = true;
  return r;
}

ArchiveResult ImportPack(const std::string& archivePath, const std::string& packsDir) {
  ArchiveResult r;
  const ArchivedPack pack = ReadArchive(archivePath, false);
  if (!pack.Error.empty()) {
    r.Error = pack.Error;
    return r;
  }
  if (std::string why = CheckArchivedPack(pack, r.Problems); !why.empty()) {
    r.Error = why;
    return r;
  }
  std::error_code ec;
  fs::create_directories(packsDir, ec);
  const std::string stem = fs::path(archivePath).stem().string();
  r.Pack = FreePackName(packsDir, pack.Folder.empty() ? stem : pack.Folder);
  // The hidden staging folder lies in packsDir itself, so the final rename stays within one file
  // system.
  std::string staging = FolderWithSlash(packsDir) + ".importing-XXXXXX";
  if (r.Pack.empty() || !::mkdtemp(staging.data())) {
    r.Error = "Cannot make a folder for the pack in " + packsDir;
    return r;
  }
  // The files go into a folder of their own first; the pack appears whole or not at all.
  for (const auto& [n, bytes] : pack.Files)
    if (r.Error.empty()) WriteWholeFile(staging + "/" + LevelFileNameOf(n), bytes, r.Error);
  const std::string target = PackFolder(packsDir, r.Pack);
  // This is the target without its last character, the separator, since renameat2 names the folder
  // itself.
  const std::string place = target.substr(0, target.size() - 1);
  // RENAME_NOREPLACE refuses when a folder of that name has appeared since FreePackName looked,
  // rather than replacing it.
  if (r.Error.empty() && ::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) != 0)
    r.Error = "Cannot keep the pack as " + place;
  if (!r.Error.empty()) {
    // On any failure the staging folder goes, with whatever was written into it.
    fs::remove_all(staging, ec);
    return r;
  }
  r.Levels = std::int32_t(pack.Files.size());
  r.Done = true;
  return r;
}

}  // namespace tl
