#pragma once
// How the partner's tank gets to its goal: along the cheapest way, a place at
// a time, lined up on the brick grid so that it fits between the walls,
// shooting away the brick and stone that stand in the way; never onto a mine,
// never into another tank, never off the field.
#include <cstdint>

#include "game/player_command.h"
#include "play/partner/goals.h"
#include "play/partner/motion.h"

namespace tl::partner {

// What a step of the own tank the way it is asked would run into.
enum class Ahead : std::uint8_t { Free, Wall, Tank, Mine, Edge };
Ahead LookBeforeStep(const FieldView& view, std::uint8_t dir);
// A step that only turns the tank: what stops it touches the tank already,
// so the rules leave the tank where it is, facing the new way.
bool TurnsInPlace(const FieldView& view, std::uint8_t dir);

// The places the tank stands at, or between: where the way search starts,
// the nearer a little cheaper. At most four; returns how many.
int WayStarts(const TTank& own, WayStart* starts);

// Within a step or two of the goal's place.
bool AtGoal(const TTank& own, const Goal& goal);

struct Steer {
  int Dir = NoDirection;
  bool BreakWall = false;  // the way goes on through the wall ahead: shoot it away
  int Next = NoPlace;      // the place the tank drives into
};

// The step along the cheapest way to the goal's place.
Steer SteerTowards(const FieldView& view, const WayFinder& ways, const Goal& goal);
// At the goal's place: face the way the goal asks, else stand.
Steer FaceForGoal(const FieldView& view, const Goal& goal);

}  // namespace tl::partner
