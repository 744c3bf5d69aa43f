#pragma once
// Where the partner wants to be, chosen afresh every tick among the places
// that serve an aim, the one of the cheapest way: a place to shoot from at an
// enemy near the home base, else at a power-up when that is safe and near,
// else at any enemy, else on guard above the home base. A mate
// kept waiting comes next after the home base: the partner makes way.
#include <cstdint>

#include "play/partner/motion.h"
#include "play/partner/ways.h"

namespace tl::partner {

enum class Aim : std::uint8_t { None, MakeWay, Defend, PowerUp, Hunt, Guard };

struct Goal {
  Aim Why = Aim::None;
  int Place = NoPlace;
  std::uint16_t Distance = NoWay;
  std::uint8_t Facings = 0;  // 1 << dir for each way the tank may face there
  bool Better(std::uint16_t distance) const { return distance < Distance; }
};

// An enemy the partner turns to defend the home base against: near it, or
// facing it with nothing in between that surely stops its shot.
bool ThreatensHome(const FieldView& view, const SeenTank& enemy);

// The cheapest places to shoot from, facing the way to fire: at an enemy
// that threatens the home base, and at any enemy.
struct FiringPlaces {
  Goal Defend{Aim::Defend}, Hunt{Aim::Hunt};
};
// Asked for point-blank, places touching an enemy come first: there a shot
// meets it before it can drive off, whoever may come into its lane later.
FiringPlaces FindFiringPlaces(const FieldView& view, const WayFinder& ways, bool pointBlank);
// The cheapest place that takes a power-up worth the partner's while, when no
// enemy is near it, it will still lie there on arrival and the mate is not
// nearer to it.
Goal PowerUpPlace(const FieldView& view, const WayFinder& ways);
// On guard above the home base, facing up.
Goal GuardPlace(const FieldView& view, const WayFinder& ways);
// The nearest place out of the mate's way: off the lane in front of it.
Goal PlaceAside(const FieldView& view, const WayFinder& ways, int from);

// What the partner's memory adds to the choice: the mate kept waiting, shots
// held back for a while, the place the tank is at.
struct GoalHints {
  bool MakeWay = false;
  bool PointBlank = false;
  int From = NoPlace;
};

// The goal of this tick, by the order above.
Goal ChooseGoal(const FieldView& view, const WayFinder& ways, const GoalHints& hints);

}  // namespace tl::partner
