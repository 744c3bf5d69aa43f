// What loading a level costs: a file with a block in every one of the map's
// 401 places, read, checked and built into the map as a level starts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "levels/level_loader.h"
#include "support/quiet_doubles.h"

namespace {

// A full level in the shipped files' form, written to a folder of its own.
class FullLevelFile {
 public:
  FullLevelFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlock-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    path_ = dir_ + "/level1.tlv";
    std::ofstream out(path_);
    out << "; Every place of the map taken\n[LevelInfo]\nName=Full House\nDifficulty=Hard\n"
           "SmallTanks=5\nLargeTanks=3\nBautaTanks=3\nFastTanks=5\nSmartTanks=5\n";
    for (int i = 0; i < tl::MaxBlocks; ++i)
      out << "\n[Wall" << i << "]\nWallType=" << (i % 6 + 1) << "\nTop=" << (i / 32 * 20 + 40)
          << "\nLeft=" << (i % 32 * 20) << "\n";
  }
  ~FullLevelFile() { std::filesystem::remove_all(dir_); }
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

void BM_LoadLevel401Blocks(benchmark::State& state) {
  const FullLevelFile file;
  tl::test::QuietRig r;
  for (auto _ : state) {
    tl::StartLevel(r.Form.G, file.Path(), false);
    benchmark::DoNotOptimize(r.Form.S.BlockCount);
  }
  if (r.Form.S.BlockCount != tl::MaxBlocks) state.SkipWithError("the level did not fill the map");
}
BENCHMARK(BM_LoadLevel401Blocks)->Unit(benchmark::kMicrosecond);

}  // namespace
