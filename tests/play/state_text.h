#pragma once
// The whole game state as one line of text: two states are equal when their
// texts are.
#include <sstream>
#include <string>
#include <type_traits>

#include "game/state_fields.h"

namespace tl::test {

inline std::string StateText(GameState& s) {
  std::ostringstream o;
  const auto put = [&o](const char* name, const auto& v) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
      o << name << '=' << +v << ' ';
    else
      o << name << '=' << v << ' ';
  };
  for (TTank& t : s.Tanks) VisitTank(t, put);
  for (TShot& shot : s.Shots) VisitShot(shot, put);
  for (TMine& m : s.Mines) VisitMine(m, put);
  for (TBlock& b : s.Blocks) VisitBlock(b, put);
  for (TPowerUp& p : s.PowerUps) VisitPowerUp(p, put);
  for (TTank& t : s.SavedPlayers) VisitTank(t, put);
  o << "BlockCount=" << s.BlockCount << ' ';
  VisitScalars(s, put);
  return o.str();
}

}  // namespace tl::test
