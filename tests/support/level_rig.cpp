/*
 * Notes window calls and ties the rig's level layer to its game.
 */
#include "support/level_rig.h"

#include <algorithm>

namespace tl::test {

bool NotedWindows::OfferHighScore(int) {
  Calls.push_back("OfferHighScore");
  return false;
}

int NotedWindows::Count(const std::string& call) const {
  return int(std::count(Calls.begin(), Calls.end(), call));
}

LevelRig::LevelRig(const std::string& programDir, std::uint32_t seed) : GameParts(programDir, seed) {
  // Member initializers have already built G when Attach runs.
  Flow.Attach(G);
}

}  // namespace tl::test
