#include "play/recording/recording_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "media/machinery/disk_writes.h"

namespace tl {

namespace {

std::string Reason() { return std::strerror(errno); }

}  // namespace

RecordingFiles::~RecordingFiles() {
  for (Target& t : targets_) {
    if (t.Fd < 0) continue;
    ::close(t.Fd);
    ::unlink(t.Temp.c_str());
  }
}

std::string RecordingFiles::Open(Target target, const std::string& directory, const std::string& prefix) {
  std::string name = directory + "/." + prefix + ".XXXXXX";
  target.Fd = ::mkstemp(name.data());
  if (target.Fd < 0) return "cannot write in " + directory + ": " + Reason();
  ::fcntl(target.Fd, F_SETFD, FD_CLOEXEC);
  // Held while this program runs: a temporary file nobody holds is a dead run's.
  ::flock(target.Fd, LOCK_EX | LOCK_NB);
  target.Temp = name;
  targets_.push_back(std::move(target));
  return {};
}

std::string RecordingFiles::AddFile(const std::string& path) {
  if (KindOfFile(path) == FileKind::Other) return path + " is there and is not a recorded game: it stays as it is";
  Target t;
  t.Place = path;
  std::string error = Open(std::move(t), DirectoryOf(path), NameOf(path));
  if (error.empty()) {
    // A file the player names is made as any other of theirs; kept games stay private.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(targets_.back().Fd, 0666 & ~mask);
  }
  return error;
}

std::string RecordingFiles::AddKept(const std::string& directory, std::time_t now) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) return "cannot make " + directory + ": " + ec.message();
  Target t;
  t.Place = directory;
  t.Kept = true;
  t.Stamp = TimeStamp(now);
  const std::string prefix = "game-" + t.Stamp;
  return Open(std::move(t), directory, prefix);
}

void RecordingFiles::Write(const std::string& lines) {
  if (cut_) return;
  if (size_ + lines.size() > maxBytes_) {
    cut_ = true;
    buffer_ += "# The recording stops here: it grew past " + std::to_string(maxBytes_) + " bytes.\n";
  } else {
    buffer_ += lines;
    size_ += lines.size();
  }
  if (buffer_.size() >= 64 * 1024 || cut_ || std::chrono::steady_clock::now() - drained_ >= DrainEvery) Drain();
}

void RecordingFiles::Drain() {
  drained_ = std::chrono::steady_clock::now();
  if (buffer_.empty()) return;
  for (Target& t : targets_)
    if (t.Fd >= 0 && t.Error.empty() && !WriteAllBytes(t.Fd, buffer_)) t.Error = Reason();
  buffer_.clear();
}

std::vector<std::string> RecordingFiles::TakeFailures() {
  std::vector<std::string> failures = std::exchange(noted_, {});
  for (Target& t : targets_) {
    if (t.Error.empty() || std::exchange(t.Told, true)) continue;
    failures.push_back("cannot write " + (t.Kept ? "the kept game in " + t.Place : t.Place) + ": " + t.Error);
  }
  return failures;
}

// The temporary file, complete and on the disk, takes its place.
std::string RecordingFiles::Place(Target& t) {
  if (!t.Kept) {
    // Looked at again: something may have taken the name since the start.
    if (KindOfFile(t.Place) == FileKind::Other)
      return t.Place + " is there and is not a recorded game: the game is in " + t.Temp;
    if (::rename(t.Temp.c_str(), t.Place.c_str()) != 0)
      return "cannot write " + t.Place + ": " + Reason() + "; the game is in " + t.Temp;
    SyncDirectory(DirectoryOf(t.Place));
    return {};
  }
  // A kept game never replaces another: link() refuses a name already taken.
  for (int n = 1; n <= 1000; ++n) {
    const std::string path = t.Place + "/" + KeptGameName(t.Stamp, n, false);
    if (::link(t.Temp.c_str(), path.c_str()) == 0) {
      ::unlink(t.Temp.c_str());
      SyncDirectory(t.Place);
      TrimKeptGames(t.Place, GamesKept);
      return {};
    }
    if (errno != EEXIST) return "cannot keep the game in " + t.Place + ": " + Reason();
  }
  return "cannot keep the game in " + t.Place + ": no free name";
}

std::vector<std::string> RecordingFiles::Commit(bool keepGame) {
  Drain();
  std::vector<std::string> errors;
  for (Target& t : targets_) {
    if (t.Fd < 0) continue;
    if (t.Error.empty() && ::fsync(t.Fd) != 0) t.Error = Reason();
    // Placed while still held, so no other program starting now takes it for a dead run's.
    std::string error;
    if (t.Kept && !keepGame) ::unlink(t.Temp.c_str());
    else error = t.Error.empty() ? Place(t) : "cannot write " + t.Place + ": " + t.Error;
    if (!t.Error.empty()) ::unlink(t.Temp.c_str());
    ::close(t.Fd);
    t.Fd = -1;
    if (!error.empty()) errors.push_back(error);
  }
  return errors;
}

}  // namespace tl
