/*
 * Keeps settings by key and name in one text file: a header line, then "[key]" lines, each
 * followed by "name=value" lines, with every other byte written as \xHH. Load reads at most
 * MaxFileSize bytes, and DecodeStore keeps each readable line while flagging the rest as damage.
 * Get reads the file afresh on every call. Put takes a lock file, reads the file again, copies a
 * damaged file aside, merges the new values, writes a temporary file and renames it over the
 * store.
 */
#include "frontend/storage/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "media/machinery/disk_writes.h"
#include "media/machinery/xdg_dirs.h"

namespace tl {

namespace {

const std::string StoreHeader = "Tamberlock store 1";

void Escape(std::string& out, std::string_view bytes) {
  static const char hex[] = "0123456789abcdef";
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // '\', '=', '[' and ']' are escaped along with non-printing bytes. This means only a key line
    // starts with '[', and the first '=' on a line always ends the name; a newline byte becomes
    // "\x0a".
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '=' && c != '[' && c != ']') {
      out += ch;
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      // An escape is exactly "\x" and two hex digits of either case; a "\x4" cut off at the end,
      // or a "\q", fails the whole text.
      if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
      const int hi = HexDigit(text[i + 2]), lo = HexDigit(text[i + 3]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 3;
    } else if (c < 0x20 || c >= 0x7F || c == '=' || c == '[' || c == ']') {
      return std::nullopt;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Reads a file, or its first MaxFileSize bytes when it is larger.
enum class ReadResult { Ok, Missing, TooLarge, Failed };
ReadResult ReadSmallFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // Only a missing file is Missing; any other failure to open, such as no permission, is Failed,
  // which Load treats as unreadable.
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
  ReadResult result = ReadResult::Ok;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = ReadResult::Failed;
      break;
    }
    if (n == 0) break;
    // A file of exactly MaxFileSize bytes fills out until room is 0, and the next read returns 0,
    // so the result is Ok. With one byte more, that read gives n = 1 > room, so the result is
    // TooLarge.
    const std::size_t room = FileStore::MaxFileSize - out.size();
    out.append(buffer, std::min(std::size_t(n), room));
    if (std::size_t(n) > room) {
      result = ReadResult::TooLarge;
      break;
    }
  }
  ::close(fd);
  return result;
}

// Copies the whole file, however large, into a new file that must not exist yet.
enum class CopyResult { Done, Exists, Failed };
CopyResult CopyToNewFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return CopyResult::Failed;
  // O_EXCL fails with EEXIST instead of overwriting, and KeepAside takes that as a cue to try the
  // next name.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    const bool exists = errno == EEXIST;
    ::close(in);
    return exists ? CopyResult::Exists : CopyResult::Failed;
  }
  bool ok = true;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!WriteAllBytes(out, std::string_view(buffer, std::size_t(n)))) {
      ok = false;
      break;
    }
  }
  // fsync and close run even after a failed read or write, so the descriptor is always closed, and
  // an earlier failure still keeps ok false.
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) ::unlink(to.c_str());
  return ok ? CopyResult::Done : CopyResult::Failed;
}

// Holds the store's lock file locked for as long as it lives.
class StoreLock {
 public:
  explicit StoreLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // flock waits while another copy of the game holds the lock. EINTR retries; any other error
    // closes the file and sets fd_ to -1, so Held is false.
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

std::string ConfigDirectory() {
  if (const char* dir = std::getenv("TAMBERLOCK_CONFIG_DIR"); dir && *dir) return dir;
  return GameDirectory(std::getenv, "XDG_CONFIG_HOME", ".config", "");
}

std::string EncodeStore(const StoreContents& contents) {
  std::string out = StoreHeader + "\n";
  for (const auto& [key, values] : contents) {
    out += '[';
    Escape(out, key);
    out += "]\n";
    for (const auto& [name, text] : values) {
      Escape(out, name);
      out += '=';
      Escape(out, text);
      out += '\n';
    }
  }
  return out;
}

DecodedStore DecodeStore(std::string_view text) {
  DecodedStore out;
  std::map<std::string, std::string>* section = nullptr;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      // The last line has lost its end, and perhaps more: it may have been cut short.
      out.Damaged = true;
      break;
    }
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // An editor may have written CRLF line ends; a written \r is always escaped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      if (line == StoreHeader) continue;
      out.Damaged = true;  // the header is gone; the lines may still be ours
    }
    if (!line.empty() && line.front() == '[') {
      // Names escape '[', so this is a key line. The values under a key line
      // that cannot be read belong to no key we know.
      const auto key = line.back() == ']' ? Unescape(line.substr(1, line.size() - 2)) : std::nullopt;
      section = key ? &out.Contents[*key] : nullptr;
      if (!key) out.Damaged = true;
      continue;
    }
    // The first '=' splits the line, and a raw '=' in the value fails Unescape, so "a=b=c" is
    // damage rather than name "a". An empty line has no '=', so it is damage too.
    const std::size_t eq = line.find('=');
    const auto name = eq == std::string_view::npos ? std::nullopt : Unescape(line.substr(0, eq));
    const auto value = eq == std::string_view::npos ? std::nullopt : Unescape(line.substr(eq + 1));
    if (!section || !name || !value) {
      out.Damaged = true;
      continue;
    }
    (*section)[*name] = *value;
  }
  return out;
}

FileStore::FileStore(std::string directory)
    : directory_(std::move(directory)), path_(directory_.empty() ? "" : directory_ + "/registry") {}

FileStore::Loaded FileStore::Load(StoreContents& contents) const {
  if (path_.empty()) return Loaded::Unreadable;
  std::string text;
  const ReadResult read = ReadSmallFile(path_, text);
  if (read == ReadResult::Missing) return Loaded::Missing;
  if (read == ReadResult::Failed) return Loaded::Unreadable;
  DecodedStore decoded = DecodeStore(text);
  contents = std::move(decoded.Contents);
  return decoded.Damaged || read == ReadResult::TooLarge ? Loaded::Damaged : Loaded::Ok;
}

bool FileStore::KeepAside() const {
  // Ten names are tried; Exists moves on to the next name, while Failed stops at once.
  for (int copy = 0; copy <= MaxDamagedCopies; ++copy) {
    const std::string aside = path_ + ".damaged" + (copy == 0 ? "" : "." + std::to_string(copy));
    const CopyResult result = CopyToNewFile(path_, aside);
    if (result == CopyResult::Done) return true;
    if (result == CopyResult::Failed) return false;
  }
  return false;  // every name holds an earlier damaged file, which is not ours to overwrite
}

std::optional<std::string> FileStore::Get(const std::string& key, const std::string& name) {
  StoreContents contents;
  const Loaded loaded = Load(contents);
  if (loaded != Loaded::Ok && loaded != Loaded::Damaged) return std::nullopt;
  const auto section = contents.find(key);
  if (section == contents.end()) return std::nullopt;
  const auto value = section->second.find(name);
  if (value == section->second.end()) return std::nullopt;
  return value->second;
}

bool FileStore::WriteAll(int fd, std::string_view bytes) { return WriteAllBytes(fd, bytes); }

bool FileStore::Put(const std::string& key, const std::vector<StoredValue>& values) {
  if (path_.empty()) return false;
  std::error_code ec;
  // Only a directory this call created is set to owner-only; an existing one keeps its
  // permissions. Errors are not checked here, since a missing directory makes the lock fail below.
  if (std::filesystem::create_directories(directory_, ec))
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ec);
  const StoreLock lock(path_ + ".lock");
  if (!lock.Held()) return false;

  // Another copy of the game may have written since this one read: merge into
  // what is on disk now, under the lock.
  StoreContents contents;
  const Loaded loaded = Load(contents);
  if (loaded == Loaded::Unreadable) return false;
  // When all ten damaged-copy names are taken, or copying fails, nothing is written and the
  // damaged file stays as it is.
  if (loaded == Loaded::Damaged && !KeepAside()) return false;
  for (const StoredValue& v : values) contents[key][v.Name] = v.Text;
  const std::string text = EncodeStore(contents);

  const std::string temp = path_ + ".tmp";
  // Every writer uses the same temporary name, and the lock keeps it to one writer at a time;
  // O_TRUNC drops whatever a crashed write left there.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // rename swaps the file in one step, so a reader sees either the old file or the new one. On any
  // failure the temporary is removed and the old file remains.
  if (!written || !closed || ::rename(temp.c_str(), path_.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(directory_);
  return true;
}

}  // namespace tl
