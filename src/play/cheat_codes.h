#pragma once
#include <cstddef>
#include <string>

namespace tl {
struct Game;

// The longest run of typed letters kept for the code test. No code is that
// long, so letters beyond it could only spoil a code that is already spoilt.
constexpr std::size_t CheatBufferLimit = 64;

// Adds one typed character to the letters collected since the last Enter:
// only the codes 65 to 122 (A to Z, a to z and the six between them) count.
void CollectCheatLetter(std::string& buffer, char ch);

// The test on Enter: the whole of the typed letters, in any case, against the
// code table. A code applies its effect to the own tank or the home base and
// answers true; the letters are left for the caller to empty.
bool ApplyCheatCode(Game& g);

}  // namespace tl
