// A box's text in lines that fit: measured here at one unit a character.
#include "frontend/box_text.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

// Counts UTF-8 code points by skipping continuation bytes (top bits 10), so a two-byte sequence
// counts as one unit of width.
float Characters(const std::string& text) {
  float n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The cases show BoxLines breaking at the last blank, cutting a word with no blank at the width,
// showing NUL and control bytes as '?', and ending a last line that is cut with "..." inside the
// width: 7 'x' plus 3 dots make 10.
TEST(BoxText, LinesFitTheWidthAndTheHeight) {
  struct Case {
    std::string text;
    float width;
    std::size_t lines;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"short", 10, 5, {"short"}},
      {"two\nlines", 10, 5, {"two", "lines"}},
      {"wraps at the last blank", 10, 5, {"wraps at", "the last", "blank"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, 5, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 3, 5, {"a\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
      {std::string("cut\0short?\x07", 11), 20, 5, {"cut?short??"}},
      {std::string(1000, 'x'), 10, 3, {std::string(10, 'x'), std::string(10, 'x'), "xxxxxxx..."}},
      {"1\n2\n3\n4\n5\n6", 10, 3, {"1", "2", "3..."}},
      {"", 10, 3, {""}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = BoxLines(c.text, c.width, c.lines, Characters);
    EXPECT_EQ(lines, c.want) << c.text.substr(0, 30);
    for (const std::string& line : lines) EXPECT_LE(Characters(line), c.width);
  }
}

// A word of a million bytes takes no longer than the lines it fills.
TEST(BoxText, AHugeWordIsCutAfterTheLinesThatFit) {
  // Counts calls to the measure. Fewer than 1000 for a word of a million bytes shows that BoxLines
  // does not measure every prefix.
  std::size_t measured = 0;
  const auto counting = [&](const std::string& text) {
    ++measured;
    return Characters(text);
  };
  const std::vector<std::string> lines = BoxLines(std::string(1 << 20, 'w'), 50, 4, counting);
  EXPECT_EQ(lines.size(), 4u);
  // 47 'w' plus "..." makes exactly the width of 50.
  EXPECT_EQ(lines.back(), std::string(47, 'w') + "...");
  EXPECT_LT(measured, 1000u);
}

}  // namespace
}  // namespace tl
