#pragma once
// The game core's rules called directly on a level set up by hand, the
// layers above standing in as doubles that take notes.
#include "support/spied_world.h"

namespace tl::test {

using World = SpiedWorld<GameRig>;

}  // namespace tl::test
