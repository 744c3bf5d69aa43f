/*
 * Tests that a stored window size reads back only when both values are whole integers, and that
 * both are written in one write to the MemoryStore double.
 */
#include <gtest/gtest.h>

#include "frontend/startup/window_settings.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

// Both values must be present and must be plain decimal integers that fit. A trailing space,
// letters, a value too large or an empty string gives no size at all. A negative value is passed
// on as read.
TEST(WindowSettings, AStoredSizeThatCannotBeReadIsNoSize) {
  struct Case {
    const char* width;   // nullptr: not stored
    const char* height;
    std::optional<PixelSize> read;
  };
  const Case cases[] = {
      {"1280", "960", PixelSize{1280, 960}},
      {nullptr, nullptr, std::nullopt},
      {"1280", nullptr, std::nullopt},
      {"wide", "960", std::nullopt},
      {"1280 ", "960", std::nullopt},
      {"12800000000", "960", std::nullopt},
      {"", "", std::nullopt},
      {"-5", "960", PixelSize{-5, 960}},  // read as stored; the display refuses it
  };
  for (const Case& c : cases) {
    test::MemoryStore store;
    if (c.width) store.Set("WindowWidth", c.width);
    if (c.height) store.Set("WindowHeight", c.height);
    EXPECT_EQ(ReadWindowSize(store), c.read) << (c.width ? c.width : "-") << " x " << (c.height ? c.height : "-");
  }
}

// A zero size adds no write, so the count stays at the first one.
TEST(WindowSettings, TheSizeIsWrittenTogetherAndReadBack) {
  test::MemoryStore store;
  WriteWindowSize(store, {1000, 700});
  ASSERT_EQ(store.Writes.size(), 1u) << "both values in one write";
  EXPECT_EQ(ReadWindowSize(store), (PixelSize{1000, 700}));
  WriteWindowSize(store, {0, 0});  // no window was ever made
  EXPECT_EQ(store.Writes.size(), 1u);
}

}  // namespace
}  // namespace tl
