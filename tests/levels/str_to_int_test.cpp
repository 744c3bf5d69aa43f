/*
 * Checks both ways of reading a signed 32-bit decimal. StrToInt returns the value or throws
 * ConversionError. TryStrToInt gives an empty optional for the same rejected texts.
 */
#include "levels/str_to_int.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(StrToInt, ReadsSignedDecimalsAcrossTheWholeRange) {
  const struct {
    const char* Text;
    std::int32_t Value;
  } cases[] = {
      {"0", 0}, {"7", 7}, {"-20", -20}, {"-0", 0}, {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"00000000000000000000000000000000000042", 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(StrToInt(c.Text), c.Value);
  }
}

TEST(StrToInt, RejectsEverythingElseWithTheErrorText) {
  // Each text breaks one rule: empty, a lone or doubled minus, a plus sign, spaces, a fraction,
  // another base, letters, or a value one past INT32_MAX or INT32_MIN.
  for (const char* text : {"", "-", "+5", " 5", "5 ", "1.5", "0x10", "$10", "ERROR", "error", "2147483648",
                           "-2147483649", "99999999999999999999", "12a", "--1", "1-"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TryStrToInt(text).has_value());
    try {
      StrToInt(text);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      // The message quotes the text exactly as given, so the empty string yields two quote marks
      // followed by the rest of the sentence.
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace tl
