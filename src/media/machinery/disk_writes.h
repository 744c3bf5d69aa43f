#pragma once
// The steps of replacing a file whole: every byte written, then the folder's
// new entry made lasting.
#include <string>
#include <string_view>

namespace tl {

// Writes all of the bytes to the open file; false when the disk refuses.
bool WriteAllBytes(int fd, std::string_view bytes);
// Flushes a folder's entries to the disk, so a rename into it survives a crash.
void SyncDirectory(const std::string& directory);

}  // namespace tl
