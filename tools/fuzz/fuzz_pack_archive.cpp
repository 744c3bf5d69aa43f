// A pack archive comes from anywhere: whatever bytes it holds, the import
// keeps a sound pack or nothing, writes only inside the packs' folder, and
// reads no more than its bounds. Each input is written as the archive, read
// as one, and whatever it brought is removed again before the next.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/packs/pack_archive.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, removed at exit.
const fs::path& Scratch() {
  // Never destroyed, so it outlives the exit handler that removes the folder.
  static const fs::path* folder = [] {
    std::string pattern = (fs::temp_directory_path() / "tamberlock-fuzz-pack-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return new fs::path(pattern);
  }();
  static const bool removeAtExit = (std::atexit([] { fs::remove_all(*folder); }), true);
  (void)removeAtExit;
  return *folder;
}

bool IsLevelFileName(const std::string& name) {
  if (name.size() < 10 || name.rfind("level", 0) != 0 || !name.ends_with(".tlv")) return false;
  const std::string number = name.substr(5, name.size() - 9);
  return number.find_first_not_of("0123456789") == std::string::npos && number[0] != '0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = Scratch();
  const fs::path archive = root / "pack.zip";
  const fs::path packs = root / "packs";
  {
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  fs::create_directories(packs);
  (void)tl::IsPackArchive(archive.string());
  const tl::ArchiveResult r = tl::ImportPack(archive.string(), packs.string());

  // Nothing beside the archive and the packs' folder, and in the packs'
  // folder at most the one pack kept, of level files only.
  for (const fs::directory_entry& e : fs::directory_iterator(root))
    if (e.path() != archive && e.path() != packs) std::abort();
  int kept = 0;
  for (const fs::directory_entry& pack : fs::directory_iterator(packs)) {
    ++kept;
    if (!r.Done || pack.is_symlink() || !pack.is_directory()) std::abort();
    for (const fs::directory_entry& file : fs::directory_iterator(pack.path()))
      if (file.is_symlink() || !file.is_regular_file() || !IsLevelFileName(file.path().filename().string()))
        std::abort();
  }
  if (kept != (r.Done ? 1 : 0)) std::abort();
  fs::remove_all(packs);
  return 0;
}
