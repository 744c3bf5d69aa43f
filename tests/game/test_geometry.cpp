#include <gtest/gtest.h>

#include "game/game_state.h"

namespace tl {
namespace {

struct Box {
  std::int32_t X, Y, Width, Height;
};

TEST(BoxesOverlap, SharingAPixelOverlapsTouchingDoesNot) {
  struct Case {
    Box a, b;
    bool overlap;
  };
  const Case cases[] = {
      {{0, 0, 40, 40}, {40, 0, 40, 40}, false},   // side by side
      {{0, 0, 40, 40}, {39, 0, 40, 40}, true},    // one column shared
      {{0, 0, 40, 40}, {0, 40, 40, 40}, false},   // one above the other
      {{0, 0, 40, 40}, {0, 39, 40, 40}, true},
      {{0, 0, 40, 40}, {40, 40, 10, 10}, false},  // corners touch
      {{0, 0, 40, 40}, {10, 10, 10, 10}, true},   // inside
      {{0, 0, 0, 0}, {0, 0, 40, 40}, false},      // a block without size meets nothing
      {{-20, 0, 40, 40}, {0, 0, 10, 10}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxesOverlap(c.a, c.b), c.overlap) << c.a.X << "," << c.a.Y << " vs " << c.b.X << "," << c.b.Y;
    EXPECT_EQ(BoxesOverlap(c.b, c.a), c.overlap) << "the test is symmetric";
  }
}

TEST(PanFor, MapsTheFieldOntoFullLeftToFullRightWithHalvesToEven) {
  struct Case {
    std::int32_t x, width, pan;
  };
  const Case cases[] = {
      {0, 40, -9375},     // a tank at the left edge
      {-20, 40, -10000},  // centred on the left edge
      {300, 40, 0},       // centred on the middle line
      {620, 40, 10000},   // centred on the right edge
      {0, 4, -9938},      // 62.5 rounds down to the even 62
      {0, 12, -9812},     // 187.5 rounds up to the even 188
      {-100, 0, -13125},  // off the field the line goes on
  };
  for (const Case& c : cases) EXPECT_EQ(PanFor(c.x, c.width), c.pan) << c.x << " " << c.width;
}

TEST(RoundHalfEven, RoundsExactHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(335, 2), 168);  // 167.5
  EXPECT_EQ(RoundHalfEven(333, 2), 166);  // 166.5
  EXPECT_EQ(RoundHalfEven(-5, 2), -2);    // -2.5
  EXPECT_EQ(RoundHalfEven(-7, 2), -4);    // -3.5
  EXPECT_EQ(RoundHalfEven(7, 3), 2);
  EXPECT_EQ(RoundHalfEven(-7, 3), -2);
}

}  // namespace
}  // namespace tl
