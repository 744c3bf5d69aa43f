#pragma once
// The whole game state as one JSON line, as the simulator's dump prints it and
// as a recorded game ends.
#include <ostream>
#include <string>

namespace tl {
class GameAssembly;

// {"event":"state", every record and scalar by name, then the timers}, and a line end.
void WriteState(std::ostream& out, GameAssembly& form);
std::string StateLine(GameAssembly& form);  // the same, without the line end

}  // namespace tl
