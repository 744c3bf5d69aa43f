#pragma once
// The game flow on three level files, level1 to level3, each naming itself.
#include <string>
#include <vector>

#include "levels/level_fixture.h"

namespace tl::test {

// Three level files, level1 to level3, each naming itself.
template <class R>
class GameFlowOf : public LevelTestOf<R> {
 protected:
  using LevelTestOf<R>::dir;
  using LevelTestOf<R>::rig;
  using LevelTestOf<R>::s;
  Random& rnd = rig.Rnd;

  GameFlowOf() {
    for (int n = 1; n <= 3; ++n) dir.WriteLevel(n, "[LevelInfo]\nName=L" + std::to_string(n) + "\n");
  }
  void BeHost() {
    s.SinglePlayer = false;
    s.IsHost = true;
  }
  void RandomOrder(std::int32_t files) {
    s.RandomLevels = true;
    s.LevelFileCount = files;
  }
  std::vector<int> UsedLevels() const {
    std::vector<int> used;
    for (int n = 0; n <= MaxRandomLevels; ++n)
      if (s.LevelUsed[std::size_t(n)]) used.push_back(n);
    return used;
  }
};

}  // namespace tl::test
