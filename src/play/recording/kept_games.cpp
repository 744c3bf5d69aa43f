/*
 * Finds, names, salvages and trims recorded-game files in a folder. Kept games are named
 * game-STAMP[-N][-crashed].sim, where STAMP is the local time. KeptGames lists those whose content
 * starts with the recording header, oldest first, and TrimKeptGames deletes from the front of that
 * list. Hidden temporary files that no process holds locked are cut back after their last whole
 * line and given a closing note. They are then hard-linked under a free crashed name before the
 * temporary name is removed.
 */
#include "play/recording/kept_games.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <tuple>

#include "media/machinery/disk_writes.h"
#include "media/machinery/xdg_dirs.h"
#include "play/recording/game_recorder.h"

namespace tl {

namespace {

bool Digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsStamp(const std::string& stamp) {
  // Eight digits, a dash and six digits, the form TimeStamp writes.
  return stamp.size() == 15 && stamp[8] == '-' && Digits(stamp.substr(0, 8)) && Digits(stamp.substr(9));
}

// game-STAMP[-N][-crashed].sim: the time and N (1 without).
bool KeptName(std::string name, std::string& stamp, long& n) {
  constexpr std::size_t StampAt = 5, StampSize = 15;
  // The shortest kept name is 'game-' plus the stamp plus '.sim', 24 bytes.
  if (name.rfind("game-", 0) != 0 || name.size() < StampAt + StampSize + 4) return false;
  if (name.compare(name.size() - 4, 4, ".sim") != 0) return false;
  name.resize(name.size() - 4);
  // The optional -crashed suffix is stripped before the stamp and N are read, so crashed and plain
  // games are listed by the same keys.
  if (name.size() >= StampAt + StampSize + 8 && name.compare(name.size() - 8, 8, "-crashed") == 0)
    name.resize(name.size() - 8);
  stamp = name.substr(StampAt, StampSize);
  if (!IsStamp(stamp)) return false;
  const std::string tail = name.substr(StampAt + StampSize);
  n = 1;
  if (tail.empty()) return true;
  // N is 1 to 5 digits after a dash: 'game-STAMP-3.sim' gives 3, while a bare dash or a longer
  // number is not a kept name.
  if (tail.size() < 2 || tail.size() > 6 || tail[0] != '-' || !Digits(tail.substr(1))) return false;
  n = std::stol(tail.substr(1));
  return true;
}

// A regular file that no running program holds: a temporary file of a run
// that ended without closing it. Open (and locked) when so, else -1.
int OpenIfDead(const std::string& path) {
  // O_NOFOLLOW refuses a symlink; the file is opened read-write because CutShort truncates it and
  // writes to it.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  struct stat st {};
  // A non-blocking exclusive lock succeeds only when no one else holds one; on any failure the
  // file is left alone.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What a dead run's temporary file holds. A game under way is cut after
// its last whole line and told where it ends.
enum class Left { Game, NoGame, Foreign };
Left CutShort(int fd) {
  // The under-way marker counts only when it stands on a line of its own.
  const std::string marker = "\n" + std::string(GameUnderWay) + "\n";
  std::string text;
  char chunk[1 << 16];
  // Reads the whole file into memory; a read error ends the loop just as end of file does.
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, std::size_t(n));
  if (text.empty()) return Left::NoGame;
  if (text.rfind(RecordingHeader, 0) != 0) return Left::Foreign;
  if (text.find(marker) == std::string::npos) return Left::NoGame;
  // Keeps everything through the last newline and drops a partial final line, so 'a\nb\npar' keeps
  // 'a\nb\n'. The marker found above guarantees a newline exists.
  const std::size_t end = text.rfind('\n') + 1;
  const std::string ending = "# the recording ends here: the program ended without closing it\n";
  // If cutting or writing the note fails, the file is reported Foreign, so Salvage neither keeps
  // nor deletes it.
  if (::ftruncate(fd, off_t(end)) != 0 || ::pwrite(fd, ending.data(), ending.size(), off_t(end)) != ssize_t(ending.size()))
    return Left::Foreign;  // left as it is
  return Left::Game;
}

// The temporary file of a dead run under the first free name that `named`
// gives when a game was under way in it, else gone.
std::string Salvage(const std::string& temp, const std::string& directory,
                    const std::function<std::string(int)>& named) {
  const int fd = OpenIfDead(temp);
  if (fd < 0) return {};
  std::string kept;
  const Left left = CutShort(fd);
  if (left == Left::Game) {
    ::fsync(fd);
    for (int n = 1; n <= 1000 && kept.empty(); ++n) {
      const std::string path = directory + "/" + named(n);
      // link fails with EEXIST when a name is taken, so the next N is tried, up to 1000; any other
      // error ends the search. Because the temporary name is unlinked only after a link succeeds,
      // the data always keeps at least one name.
      if (::link(temp.c_str(), path.c_str()) == 0) kept = path;
      else if (errno != EEXIST) break;
    }
  }
  // A game that found no name stays where it is, for the next start; what is
  // no recording of ours is not touched.
  if (left == Left::NoGame || !kept.empty()) ::unlink(temp.c_str());
  ::close(fd);
  // Syncs the folder so the new link survives.
  if (!kept.empty()) SyncDirectory(directory);
  return kept;
}

// The hidden temporary files in a folder whose names begin with `prefix`
// and end in six characters after a dot.
std::vector<std::string> Temporaries(const std::string& directory, const std::string& prefix) {
  std::vector<std::string> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The prefix, a dot and six characters; with '.game' that matches a name like '.game.abcdef'.
    if (name.size() == prefix.size() + 7 && name.rfind(prefix, 0) == 0 && name[prefix.size()] == '.')
      found.push_back(directory + "/" + name);
  }
  return found;
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // '/x' gives '/', and a bare 'x' gives '.'.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string KeptGamesDirectory(const std::function<const char*(const char*)>& env) {
  return GameDirectory(env, "XDG_STATE_HOME", ".local/state", "games");
}

FileKind KindOfFile(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symlink is Other, as is any stat error except ENOENT.
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? FileKind::Missing : FileKind::Other;
  if (!S_ISREG(st.st_mode)) return FileKind::Other;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return FileKind::Other;
  const std::string_view header = RecordingHeader;
  std::string start(header.size(), '\0');
  std::size_t got = 0;
  // Short reads are resumed and EINTR is retried; a file shorter than the header is Other.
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
  // Fixed-width stamps sort as text in time order; N breaks ties, then the path.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.Stamp, a.N, a.Path) < std::tie(b.Stamp, b.N, b.Path);
  });
  std::vector<std::string> paths;
  for (const Found& f : found) paths.push_back(f.Path);
  return paths;
}

void TrimKeptGames(const std::string& directory, std::size_t keep) {
  const std::vector<std::string> kept = KeptGames(directory);
  // Deletes the oldest until keep remain: keep 0 deletes all, and a list shorter than keep loses
  // nothing.
  for (std::size_t i = 0; i + keep < kept.size(); ++i) ::unlink(kept[i].c_str());
}

std::string KeptGameName(const std::string& stamp, int n, bool crashed) {
  // N of 1 gets no suffix, matching KeptName's default of 1.
  return "game-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string()) + (crashed ? "-crashed" : "") + ".sim";
}

std::string TimeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  // Local time in fixed width, giving the 15 characters IsStamp expects.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

std::vector<std::string> KeepCrashedGames(const std::string& directory, std::size_t keep) {
  std::vector<std::string> kept;
  // .game-STAMP.XXXXXX, or .game.XXXXXX as older versions named them.
  std::vector<std::string> temps = Temporaries(directory, ".game");
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // '.game-' (6) plus the stamp (15) plus a dot plus six characters makes 28.
    if (name.size() == 28 && name.rfind(".game-", 0) == 0 && IsStamp(name.substr(6, 15)) && name[21] == '.')
      temps.push_back(directory + "/" + name);
  }
  for (const std::string& temp : temps) {
    std::string stamp = NameOf(temp).substr(6, 15);
    // A name of the form .game.XXXXXX carries no stamp, so the file's modification time is used
    // instead, or the current time if stat fails.
    if (!IsStamp(stamp)) {
      struct stat st {};
      stamp = TimeStamp(::stat(temp.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr));
    }
    const std::string path = Salvage(temp, directory, [&](int n) { return KeptGameName(stamp, n, true); });
    if (!path.empty()) kept.push_back(path);
  }
  // Trims only when something was salvaged, counting the new crashed games among those kept.
  if (!kept.empty()) TrimKeptGames(directory, keep);
  return kept;
}

std::vector<std::string> KeepCrashedRecording(const std::string& path) {
  const std::string directory = DirectoryOf(path), name = NameOf(path);
  // The stem drops one '.sim', so 'run.sim' is salvaged as 'run-crashed.sim', then
  // 'run-crashed-2.sim'.
  const std::string stem = name.size() > 4 && name.compare(name.size() - 4, 4, ".sim") == 0 ? name.substr(0, name.size() - 4) : name;
  std::vector<std::string> kept;
  // This recording's temporaries are hidden names made of a dot, the file's name and a suffix.
  for (const std::string& temp : Temporaries(directory, "." + name)) {
    const std::string salvaged = Salvage(temp, directory, [&](int n) {
      return stem + "-crashed" + (n > 1 ? "-" + std::to_string(n) : std::string()) + ".sim";
    });
    if (!salvaged.empty()) kept.push_back(salvaged);
  }
  return kept;
}

}  // namespace tl
