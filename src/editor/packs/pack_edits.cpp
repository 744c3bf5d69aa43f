/*
 * Renumbers a pack folder's level files. ReorderPack takes a list in which each position, from 1,
 * holds either an existing level's number or the text of a new level. The other edits build such a
 * list from the folder's present numbers. Levels that change number are renamed aside first and
 * then to their new names, and levels left out are deleted. Moved maps each old number to its new
 * one, or 0 when the level was deleted.
 */
#include "editor/packs/pack_edits.h"

#include <stdio.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "editor/level_file_io.h"
#include "frontend/startup/pack_folder.h"
#include "media/machinery/disk_writes.h"
#include "levels/ini_file.h"
#include "levels/level_checker.h"

namespace tl {

namespace {

// Renames without ever replacing a file that is there.
bool MoveNoReplace(const std::string& from, const std::string& to) {
  // EINVAL or ENOSYS means RENAME_NOREPLACE is unsupported here; any other failure is final.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot promise it: looked at first.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

std::vector<PackEntry> AsEntries(const std::vector<std::int32_t>& numbers) {
  return std::vector<PackEntry>(numbers.begin(), numbers.end());
}

std::vector<std::int32_t> NumbersIn(const std::string& dir) { return ListPackFolder(dir).Numbers; }

std::ptrdiff_t IndexOf(const std::vector<std::int32_t>& numbers, std::int32_t n) {
  const auto at = std::find(numbers.begin(), numbers.end(), n);
  return at == numbers.end() ? -1 : at - numbers.begin();
}

PackChange NoSuchLevel(std::int32_t n) {
  PackChange r;
  r.Error = "There is no level " + std::to_string(n) + " in the pack";
  return r;
}

}  // namespace

std::int32_t NumberAfter(const PackChange& change, std::int32_t n) {
  const auto moved = change.Moved.find(n);
  return moved == change.Moved.end() ? n : moved->second;
}

PackChange ReorderPack(const std::string& dir, const std::vector<PackEntry>& order) {
  PackChange r;
  const PackListing listing = ListPackFolder(dir);
  if (listing.Unreadable || listing.Cut) {
    r.Error = dir + (listing.Cut ? " holds too many files to renumber" : " cannot be read");
    return r;
  }
  if (order.size() > std::size_t(MaxPackLevels)) {
    r.Error = "A pack holds at most " + std::to_string(MaxPackLevels) + " levels";
    return r;
  }
  const std::string folder = FolderWithSlash(dir);
  // Every level present starts at target 0, meaning deleted, until the order gives it a position.
  std::map<std::int32_t, std::int32_t> target;
  for (const std::int32_t n : listing.Numbers) target[n] = 0;
  // For example, a folder holding 1, 3 and 4 with the order {1,3,4} gives 1→1, 3→2 and 4→3, which
  // is how CloseGaps closes a gap.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (const auto* n = std::get_if<std::int32_t>(&order[i])) {
      if (!target.count(*n)) return NoSuchLevel(*n);
      target[*n] = std::int32_t(i + 1);
    }
  // The files that move step aside first, so that no name is taken twice.
  std::vector<std::int32_t> aside;
  const auto asideName = [&](std::int32_t n) { return folder + ".renumbering-" + LevelFileNameOf(n); };
  // Only levels whose number changes step aside. If one move fails, those already aside are moved
  // back.
  for (const auto& [n, to] : target) {
    if (to == n) continue;
    if (!MoveNoReplace(folder + LevelFileNameOf(n), asideName(n))) {
      r.Error = Failed("cannot move " + LevelFileNameOf(n));
      for (const std::int32_t back : aside) MoveNoReplace(asideName(back), folder + LevelFileNameOf(back));
      return r;
    }
    aside.push_back(n);
  }
  // Each level that was set aside now goes to its new name, or is deleted when its target is 0. A
  // failure does not stop the rest, and the first one is reported.
  for (const std::int32_t n : aside) {
    const std::int32_t to = target[n];
    const bool ok = to == 0 ? ::unlink(asideName(n).c_str()) == 0
                            : MoveNoReplace(asideName(n), folder + LevelFileNameOf(to));
    if (!ok && r.Error.empty()) r.Error = Failed("cannot renumber " + LevelFileNameOf(n) + " (it is " + asideName(n) + ")");
  }
  // New texts are written last, into the places the moves freed; a file still at such a place is
  // left alone and reported.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (const auto* text = std::get_if<std::string>(&order[i])) {
      const std::string path = folder + LevelFileNameOf(std::int32_t(i + 1));
      std::string error;
      struct stat st;
      if (::lstat(path.c_str(), &st) == 0) error = path + " is in the way";
      else if (WriteWholeFile(path, *text, error)) r.Made = std::int32_t(i + 1);
      if (!error.empty() && r.Error.empty()) r.Error = error;
    }
  SyncDirectory(folder);
  r.Moved = std::move(target);
  r.Done = r.Error.empty();
  return r;
}

PackChange MovePackLevel(const std::string& dir, std::int32_t n, std::int32_t by) {
  const std::vector<std::int32_t> numbers = NumbersIn(dir);
  const std::ptrdiff_t at = IndexOf(numbers, n);
  if (at < 0) return NoSuchLevel(n);
  std::vector<PackEntry> order = AsEntries(numbers);
  // The level swaps with the one at the clamped position. In 1,2,3, moving 2 by 1 gives the order
  // 1,3,2. Moving the first level by -1 swaps it with itself.
  const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(at + by, 0, std::ptrdiff_t(numbers.size()) - 1);
  std::swap(order[std::size_t(at)], order[std::size_t(to)]);
  return ReorderPack(dir, order);
}

PackChange InsertPackLevel(const std::string& dir, std::int32_t after, const LevelData& level) {
  const std::vector<std::int32_t> numbers = NumbersIn(dir);
  // With after 0 the level goes first. With after 2 in 1,2,3, the new level becomes 3 and the old
  // 3 becomes 4.
  const std::ptrdiff_t at = after == 0 ? -1 : IndexOf(numbers, after);
  if (after != 0 && at < 0) return NoSuchLevel(after);
  std::vector<PackEntry> order = AsEntries(numbers);
  order.insert(order.begin() + (at + 1), LevelFileText(level));
  return ReorderPack(dir, order);
}

PackChange DuplicatePackLevel(const std::string& dir, std::int32_t n) {
  const std::vector<std::int32_t> numbers = NumbersIn(dir);
  const std::ptrdiff_t at = IndexOf(numbers, n);
  if (at < 0) return NoSuchLevel(n);
  std::vector<PackEntry> order = AsEntries(numbers);
  // The copy is named apart from the level it copies, so that no two levels
  // of the pack share a name; a file the editor cannot read is copied as it is.
  std::string text = IniFile::ReadText(FolderWithSlash(dir) + LevelFileNameOf(n));
  LevelReadResult read = ReadLevelData(IniFile::FromText(text));
  // Only a text that reads as a level and has a [LevelInfo] section is renamed; any other text is
  // copied byte for byte.
  if (read.Error.empty() && IniFile::FromText(text).HasSection("LevelInfo")) {
    read.Level.Name = CopyName(read.Level.Name);
    text = LevelFileText(read.Level);
  }
  order.insert(order.begin() + (at + 1), std::move(text));
  return ReorderPack(dir, order);
}

std::string CopyName(const std::string& name) {
  const std::string mark = " (copy)";
  std::string base = name;
  // "Caves" becomes "Caves (copy)", with the base cut so the whole fits MaxLevelTextBytes.
  CutToWholeCharacters(base, MaxLevelTextBytes - mark.size());
  return base + mark;
}

PackChange DeletePackLevel(const std::string& dir, std::int32_t n) {
  std::vector<std::int32_t> numbers = NumbersIn(dir);
  const std::ptrdiff_t at = IndexOf(numbers, n);
  if (at < 0) return NoSuchLevel(n);
  // Leaving n out of the order gives it target 0, so its file is deleted. In 1,2,3, deleting 2
  // moves 3 to 2.
  numbers.erase(numbers.begin() + at);
  return ReorderPack(dir, AsEntries(numbers));
}

PackChange CloseGaps(const std::string& dir) { return ReorderPack(dir, AsEntries(NumbersIn(dir))); }

}  // namespace tl
