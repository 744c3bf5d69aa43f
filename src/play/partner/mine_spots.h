#pragma once
// Where the partner lays its mines: on an enemy's way to the home base. A
// mine goes down behind the tank; it is laid when that spot lies ahead of an
// enemy on the move towards the home base, with open ground between, so the
// enemy drives onto it. Never near the mate, nor where the mate comes back.
#include "play/partner/motion.h"

namespace tl::partner {

// Whether a mine laid now, behind the own tank, lies on such a way.
bool MineOnAnEnemysWay(const FieldView& view, const Motion& motion);

}  // namespace tl::partner
