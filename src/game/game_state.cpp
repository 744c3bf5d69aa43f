/*
 * Holds the integer rounding behind stereo panning, and the name of a level's file.
 */
#include "game/game.h"
#include "game/game_state.h"

namespace tl {

std::int32_t RoundHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den, r = num % den;
  if (r < 0) {  // floor division
    r += den;
    --q;
  }
  // Ties go to the even quotient: 20/8 gives q=2, r=4, so it stays 2; -5/2 floors to q=-3, r=1,
  // then rounds to -2.
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return static_cast<std::int32_t>(q);
}

// x=0, width=0 gives -10000; x=320, width=0 gives 640*125/8 = 10000, so 0.
std::int32_t PanFor(std::int32_t x, std::int32_t width) {
  // Round((x + width / 2) * 31.25) - 10000, exactly: (2x + width) * 125 / 8.
  return RoundHalfEven((2 * std::int64_t(x) + width) * 125, 8) - 10000;
}

std::string LevelFileName(const GameState& s, std::int32_t n) {
  return s.LevelsDir + "level" + std::to_string(n) + ".tlv";
}

}  // namespace tl
