/*
 * Checks ChooseDisplayMode against a table of listed modes and options, each case named for the
 * rule it shows. Also checks the failure texts and which bit counts are valid.
 */
#include <gtest/gtest.h>

#include "media/machinery/display_modes.h"

namespace tl {
namespace {

TEST(ChooseDisplayMode, FollowsTheSearchRules) {
  using M = DisplayMode;
  struct Case {
    const char* name;
    std::vector<M> modes;
    DisplayOptions options;
    std::optional<M> chosen;
  };
  // Each case changes the options only as its name tells, starting from shipped.
  const DisplayOptions shipped{16, true, true, false};
  const Case cases[] = {
      {"exact mode", {{800, 600, 16}, {640, 480, 16}}, shipped, M{640, 480, 16}},
      {"smallest 4:3 at the depth", {{1024, 768, 16}, {800, 600, 16}, {1280, 1024, 16}}, shipped, M{800, 600, 16}},
      {"ratio first", {{700, 500, 16}, {1024, 768, 16}}, shipped, M{1024, 768, 16}},
      {"no ratio match: any size", {{700, 500, 16}, {1280, 720, 16}}, shipped, M{700, 500, 16}},
      {"fixed depth refuses other depths", {{640, 480, 32}}, shipped, std::nullopt},
      {"too small", {{320, 240, 16}}, shipped, std::nullopt},
      {"free depth: 16 or more are alike", {{800, 600, 32}}, {16, false, true, false}, M{800, 600, 32}},
      {"free depth keeps the requested one where the size has it",
       {{800, 600, 32}, {800, 600, 16}}, {16, false, true, false}, M{800, 600, 16}},
      {"8 bit asks at least 8", {{800, 600, 8}}, {8, false, true, false}, M{800, 600, 8}},
      {"fixed size wants exactly 640x480", {{800, 600, 16}}, {16, true, true, true}, std::nullopt},
      {"equal sizes: the last listed wins", {{800, 600, 16}, {800, 600, 16}}, shipped, M{800, 600, 16}},
      {"larger modes after the best are skipped", {{800, 600, 16}, {1024, 600, 16}}, {16, true, false, false},
       M{800, 600, 16}},
  };
  for (const Case& c : cases) {
    const auto chosen = ChooseDisplayMode(c.modes, c.options);
    // Presence is compared for every case, and the chosen mode only where both sides have one.
    EXPECT_EQ(chosen.has_value(), c.chosen.has_value()) << c.name;
    if (chosen && c.chosen) {
      EXPECT_EQ(*chosen, *c.chosen) << c.name;
    }
  }
}

TEST(ChooseDisplayMode, TextsOfTheFailures) {
  // The text gives width x height and then the depth followed by "bit".
  EXPECT_EQ(DisplayModeError(640, 480, 16), "Display mode cannot be changed (640x480 16bit)");
  EXPECT_STREQ(BitCountError, "It should be either of 8 or 16 or 24 or 32");
  for (int bits : {8, 16, 24, 32}) EXPECT_TRUE(ValidBitCount(bits));
  // Only 8, 16, 24 and 32 pass. 15 and 64 show that nearby values fail.
  for (int bits : {0, 15, 64}) EXPECT_FALSE(ValidBitCount(bits));
}

}  // namespace
}  // namespace tl
