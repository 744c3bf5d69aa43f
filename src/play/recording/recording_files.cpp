#include "play/recording/recording_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "media/machinery/disk_writes.h"
#include "media/machinery/xdg_dirs.h"

namespace tl {

namespace {

std::string Reason() { return std::strerror(errno); }

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// game-YYYYMMDD-HHMMSS.sim or game-YYYYMMDD-HHMMSS-N.sim: the time and N (1 without).
bool KeptName(const std::string& name, std::string& stamp, long& n) {
  constexpr std::size_t StampAt = 5, StampSize = 15;
  if (name.rfind("game-", 0) != 0 || name.size() < StampAt + StampSize + 4) return false;
  if (name.compare(name.size() - 4, 4, ".sim") != 0) return false;
  stamp = name.substr(StampAt, StampSize);
  for (std::size_t i = 0; i < StampSize; ++i)
    if (i == 8 ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
  const std::string tail = name.substr(StampAt + StampSize, name.size() - 4 - StampAt - StampSize);
  n = 1;
  if (tail.empty()) return true;
  if (tail.size() < 2 || tail.size() > 6 || tail[0] != '-') return false;
  if (!std::all_of(tail.begin() + 1, tail.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  n = std::stol(tail.substr(1));
  return true;
}

}  // namespace

std::string KeptGamesDirectory(const std::function<const char*(const char*)>& env) {
  return GameDirectory(env, "XDG_STATE_HOME", ".local/state", "games");
}

FileKind KindOfFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? FileKind::Missing : FileKind::Other;
  if (!S_ISREG(st.st_mode)) return FileKind::Other;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return FileKind::Other;
  const std::string_view header = RecordingHeader;
  std::string start(header.size(), '\0');
  std::size_t got = 0;
  while (got < start.size()) {
    const ssize_t n = ::read(fd, start.data() + got, start.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  ::close(fd);
  return got == start.size() && start == header ? FileKind::RecordedGame : FileKind::Other;
}

std::vector<std::string> KeptGames(const std::string& directory) {
  struct Found {
    std::string Stamp;
    long N;
    std::string Path;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    Found f;
    if (!KeptName(name, f.Stamp, f.N)) continue;
    f.Path = directory + "/" + name;
    if (KindOfFile(f.Path) == FileKind::RecordedGame) found.push_back(f);
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return std::tie(a.Stamp, a.N) < std::tie(b.Stamp, b.N); });
  std::vector<std::string> paths;
  for (const Found& f : found) paths.push_back(f.Path);
  return paths;
}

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
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  Target t;
  t.Place = directory;
  t.Kept = true;
  t.Stamp = stamp;
  return Open(std::move(t), directory, "game");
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
  if (buffer_.size() >= 64 * 1024 || cut_) Drain();
}

void RecordingFiles::Drain() {
  for (Target& t : targets_)
    if (t.Fd >= 0 && t.Error.empty() && !WriteAllBytes(t.Fd, buffer_)) t.Error = Reason();
  buffer_.clear();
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
    const std::string path =
        t.Place + "/game-" + t.Stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".sim";
    if (::link(t.Temp.c_str(), path.c_str()) == 0) {
      ::unlink(t.Temp.c_str());
      SyncDirectory(t.Place);
      const std::vector<std::string> kept = KeptGames(t.Place);
      for (std::size_t i = 0; i + GamesKept < kept.size(); ++i) ::unlink(kept[i].c_str());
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
    ::close(t.Fd);
    t.Fd = -1;
    if (t.Kept && !keepGame) {
      ::unlink(t.Temp.c_str());
      continue;
    }
    std::string error = t.Error.empty() ? Place(t) : "cannot write " + t.Place + ": " + t.Error;
    if (!t.Error.empty()) ::unlink(t.Temp.c_str());
    if (!error.empty()) errors.push_back(error);
  }
  return errors;
}

}  // namespace tl
