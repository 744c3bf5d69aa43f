/*
 * Gives a test its own temporary directory, named by process id and a per-process counter, and
 * removes it with everything inside when the object goes. Write puts bytes into files below it;
 * FileText and FileNames read results back.
 */
#include "support/scratch_dir.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tl::test {

ScratchDir::ScratchDir() {
  // Shared by every ScratchDir in the process and atomic, so two made at once still get different
  // names.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("tamberlock-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears anything left under the same name before creating it afresh.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps the destructor from throwing if removal fails.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> FileNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration order is unspecified; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tl::test
