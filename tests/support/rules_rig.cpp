/*
 * Builds the rules rig, then attaches the level layer to its game.
 */
#include "support/rules_rig.h"

namespace tl::test {

RulesRig::RulesRig(const std::string& programDir, std::uint32_t seed) : GameParts(programDir, seed) {
  Flow.Attach(G);
}

}  // namespace tl::test
