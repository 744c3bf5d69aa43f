/*
 * Puts a tank on the field: its kind, place, TankSize square and the kind's values, then marks it
 * alive with no shot in flight.
 */
#include "game/tank_kinds.h"

namespace tl {

void EnterTank(TTank& t, std::uint8_t kind, std::int32_t x, std::int32_t y, const KindValues& values,
               bool carriesPowerUp, std::optional<std::uint8_t> facing) {
  t.Kind = kind;
  t.X = x;
  t.Y = y;
  t.Width = t.Height = TankSize;
  PutValues(t, values);
  t.CarriesPowerUp = carriesPowerUp;
  t.ShotInFlight = false;
  t.Alive = true;
  if (facing) t.Dir = *facing;
}

}  // namespace tl
