// The envelope around every message and the field rule its text is read by.
#include <gtest/gtest.h>

#include <climits>

#include "play/protocol.h"

namespace tl::test {
namespace {

std::vector<std::uint8_t> Block(std::initializer_list<int> bytes) {
  std::vector<std::uint8_t> b;
  for (int v : bytes) b.push_back(std::uint8_t(v));
  return b;
}

TEST(Envelope, TypeAndLengthLittleEndianThenTheTextAndFourZeroBytes) {
  const std::vector<std::uint8_t> block = BuildEnvelope(0x01020304, "3;120;40;3;");
  ASSERT_EQ(block.size(), 11u + 12u);
  EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 8), Block({4, 3, 2, 1, 11, 0, 0, 0}));
  EXPECT_EQ(std::string(block.begin() + 8, block.begin() + 19), "3;120;40;3;");
  EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 19, block.end()), Block({0, 0, 0, 0}));
  // The shortest message is twelve bytes.
  EXPECT_EQ(BuildEnvelope(MsgContinue, "").size(), 12u);
}

TEST(Envelope, ReadsBackWhatWasBuilt) {
  const std::vector<std::uint8_t> block = BuildEnvelope(MsgPlaySound, "9;0;0;");
  const auto e = ReadEnvelope(block.data(), block.size());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Type, MsgPlaySound);
  EXPECT_EQ(e->Text, "9;0;0;");
}

TEST(Envelope, BlocksThatAreNotAWholeEnvelopeAreDropped) {
  struct Case {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"a type and half a length", Block({15, 0, 0, 0, 2, 0})},
      {"seven bytes", Block({15, 0, 0, 0, 0, 0, 0})},
      {"a length one past the block", Block({15, 0, 0, 0, 5, 0, 0, 0, '0', ';', 0, 0})},
      {"the largest length", Block({15, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, '0', ';', 0, 0})},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadEnvelope(c.Bytes.data(), c.Bytes.size())) << c.What;
}

TEST(Envelope, LengthsThatFitAreRead) {
  struct Case {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    std::string Text;
  };
  const Case cases[] = {
      {"eight bytes, no text", Block({15, 0, 0, 0, 0, 0, 0, 0}), ""},
      {"a negative length is the empty text", Block({15, 0, 0, 0, 0xfb, 0xff, 0xff, 0xff, '1', ';', 0, 0}), ""},
      {"the filler is never needed", Block({15, 0, 0, 0, 2, 0, 0, 0, '0', ';'}), "0;"},
      {"bytes past the filler are left alone", Block({15, 0, 0, 0, 2, 0, 0, 0, '0', ';', 0, 0, 0, 0, 9, 9}), "0;"},
      {"a zero byte is a byte like any other", Block({15, 0, 0, 0, 3, 0, 0, 0, '1', 0, ';', 0, 0, 0, 0}),
       std::string("1\0;", 3)},
  };
  for (const Case& c : cases) {
    const auto e = ReadEnvelope(c.Bytes.data(), c.Bytes.size());
    ASSERT_TRUE(e) << c.What;
    EXPECT_EQ(e->Type, MsgContinue) << c.What;
    EXPECT_EQ(e->Text, c.Text) << c.What;
  }
}

TEST(MessageField, ReadsEachFieldAndFallsBackByTheRule) {
  struct Case {
    std::string Text;
    int N;
    std::int32_t Value;
  };
  const Case cases[] = {
      // The tank-move example, field by field.
      {"3;120;40;3;", 0, 3},
      {"3;120;40;3;", 1, 120},
      {"3;120;40;3;", 2, 40},
      {"3;120;40;3;", 3, 3},
      // A field beyond the text reads as field 0.
      {"3;120;40;3;", 4, 3},
      {"0;", 1, 0},
      {"4;x", 3, 4},
      // A field that is not an integer reads as 7.
      {"1;ab;", 1, 7},
      {"a;b;", 2, 7},
      {"7;;9;", 1, 7},
      {" 5;", 0, 7},
      {"5 ;", 0, 7},
      {"+5;", 0, 7},
      {"-;", 0, 7},
      // The empty text reads as 7 for every field.
      {"", 0, 7},
      {"", 3, 7},
      // A field that starts at the last character reads as 7, and the last
      // character never belongs to a field.
      {"5", 0, 7},
      {";", 0, 7},
      {"1;2", 1, 7},
      {"12", 0, 1},
      {"12;34", 1, 3},
      // Signed 32-bit, nothing wider.
      {"-40;", 0, -40},
      {"2147483647;", 0, INT_MAX},
      {"-2147483648;", 0, INT_MIN},
      {"2147483648;", 0, 7},
      {"-2147483649;", 0, 7},
      {"1;99999999999999999999;", 1, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageField(c.Text, c.N), c.Value) << '"' << c.Text << "\" field " << c.N;
}

}  // namespace
}  // namespace tl::test
