#pragma once
// The whole rules called directly on a level set up by hand: the level layer
// behind a spy, and what the other side is told recorded.
#include "support/rules_rig.h"
#include "support/spied_world.h"

namespace tl::test {

using FullWorld = SpiedWorld<RulesRig>;

}  // namespace tl::test
