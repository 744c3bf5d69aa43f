#pragma once
// The cheapest ways of the partner's tank across the field, over the places
// its top-left corner takes on the brick grid. Driving into a place costs the
// time it takes: twice as much on sand, more where brick or stone must be
// shot away first, more where the mate stands. Water (for a tank on the
// ground), the home base's wall and mines close a place.
#include <array>
#include <cstdint>

#include "play/partner/field_view.h"

namespace tl::partner {

constexpr std::int32_t PlaceColumns = CellColumns - 1, PlaceRows = CellRows - 1;
constexpr int PlaceCount = PlaceColumns * PlaceRows;
constexpr int NoPlace = -1;
constexpr std::uint16_t NoWay = 0xFFFF;
// A place's cost, in steps of a fifth of a second or so; the dearest fits the search's ring.
constexpr int MaxEnterCost = 63;

constexpr int PlaceIndex(std::int32_t column, std::int32_t row) { return row * PlaceColumns + column; }
constexpr std::int32_t PlaceX(int place) { return (place % PlaceColumns) * CellSize; }
constexpr std::int32_t PlaceY(int place) { return (place / PlaceColumns) * CellSize; }

struct WayStart {
  int Place = NoPlace;
  std::uint16_t Distance = 0;
};

// Places the partner has given up on for a while: tried and stuck.
struct ClosedPlaces {
  std::array<std::int16_t, 8> Place{-1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::uint32_t, 8> Until{};
  void Close(int place, std::uint32_t until);
};

class WayFinder {
 public:
  std::array<std::uint8_t, PlaceCount> Enter{};  // what driving into a place costs; 0: it cannot be taken
  std::array<std::uint16_t, PlaceCount> Distance{};
  std::array<std::int16_t, PlaceCount> From{};  // the place before it on the cheapest way; NoPlace at a start

  // Prices every place for the partner's tank as the field now lies. An
  // enemy's line of fire, and more the way of a shot in flight, is dear.
  void Price(const FieldView& view, const ClosedPlaces& closed, std::uint32_t now);
  // The cheapest ways from the starts (at most four) to every place.
  void Run(const WayStart* starts, int count);
  // The start a way to the place begins at, and the place after it (the
  // start itself when the way is no longer); NoPlace when there is no way.
  struct FirstSteps {
    int Start = NoPlace, Next = NoPlace;
  };
  FirstSteps WayTo(int place) const;

 private:
  static constexpr int Ring = MaxEnterCost + 1;
  struct Entry {
    std::int16_t Place, Next;
    std::uint16_t Distance;
  };
  void Push(int place, std::uint16_t distance);
  void MarkLane(const FieldView& view, std::int32_t x, std::int32_t y, std::uint8_t dir, std::uint8_t danger);
  std::array<std::uint8_t, PlaceCount> danger_{};
  std::array<std::uint8_t, CellCount> cellPrice_{};
  std::array<std::int16_t, Ring> head_{};
  std::array<Entry, 4 * PlaceCount + 8> pool_{};
  int used_ = 0;
};

// Every cell the tank covers at a place: its four.
std::uint16_t FlagsAtPlace(const FieldView& view, int place);

}  // namespace tl::partner
