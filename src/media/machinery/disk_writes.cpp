/*
 * Writes a buffer to a file descriptor in as many write calls as it takes, retrying interrupted
 * calls, and fsyncs a directory so that a new entry in it lasts.
 */
#include "media/machinery/disk_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tl {

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, since the loop would otherwise make no progress.
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace tl
