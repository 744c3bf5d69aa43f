#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tl::test {

// A fresh directory under the system's temporary directory, removed at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // Writes a file below the directory, creating folders on the way.
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file ("" when it cannot be read).
std::string FileText(const std::filesystem::path& path);
// The names of what a folder holds, in order.
std::vector<std::string> FileNames(const std::filesystem::path& dir);

}  // namespace tl::test
