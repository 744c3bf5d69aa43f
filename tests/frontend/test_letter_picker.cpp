// The letter picker: a name typed with the d-pad and A alone.
#include <gtest/gtest.h>

#include "frontend/letter_picker.h"

namespace tl {
namespace {

using B = PadButton;

// Walks to the key showing `caption` the short way round and presses it.
bool Pick(LetterPicker& p, const std::string& caption, std::string& text, std::size_t maxBytes = 31) {
  // Scans the whole grid for the caption and stops at the first cell showing it.
  for (int row = 0; row < LetterPicker::Rows; ++row)
    for (int column = 0; column < LetterPicker::Columns; ++column)
      if (p.Caption(row, column) == caption) {
        while (p.Row() != row) p.Move(p.Row() < row ? B::Down : B::Up);
        while (p.Column() != LetterPicker::KeyAt(row, column).Column) p.Move(p.Column() < column ? B::Right : B::Left);
        // Press returns true only for OK; typing, Del and the case keys return false.
        return p.Press(text, maxBytes);
      }
  // Fails the test when no cell shows the caption.
  ADD_FAILURE() << "no key " << caption;
  return false;
}

TEST(LetterPicker, ANameFromCapitalToSmallLetters) {
  std::string name;
  LetterPicker p(name);
  // The picker starts on capitals when given an empty name.
  EXPECT_TRUE(p.Capitals()) << "an empty name begins with a capital";
  // ABC switches to capitals and abc back to small letters.
  for (const char* key : {"A", "n", "n", "a", "Space", "ABC", "B", "abc", "o", "7", "_"}) EXPECT_FALSE(Pick(p, key, name));
  EXPECT_EQ(name, "Anna Bo7_");
  // Each Del takes off the last character, here "_" and then "7".
  EXPECT_FALSE(Pick(p, "Del", name));
  EXPECT_FALSE(Pick(p, "Del", name));
  EXPECT_EQ(name, "Anna Bo");
  EXPECT_TRUE(Pick(p, "OK", name));
  EXPECT_EQ(name, "Anna Bo") << "OK types nothing";

  LetterPicker more("Anna");
  EXPECT_FALSE(more.Capitals()) << "a name begun goes on in small letters";
  more.ToggleCapitals();
  std::string host = "12";
  // With a limit of 3 bytes, "12" has room for one more, so X is added and Y is dropped.
  EXPECT_FALSE(Pick(more, "X", host, 3));
  EXPECT_FALSE(Pick(more, "Y", host, 3));
  EXPECT_EQ(host, "12X") << "never beyond the box's room";
}

TEST(LetterPicker, TheCursorGoesRoundTheGridAndOverTheWideKeys) {
  LetterPicker p;
  struct Step {
    PadButton move;
    int row, column;
    const char* caption;
  };
  // Moves wrap on every edge: Left from column 0 reaches 12, and Up from row 0 reaches row 3. On
  // row 3 the wide keys start at columns 0, 3, 7 and 10, so Right jumps from key to key, and Down
  // from "." in column 11 lands on OK at column 10.
  const Step steps[] = {
      {B::Left, 0, 12, "M"},     {B::Right, 0, 0, "A"},  {B::Up, 3, 0, "abc"},   {B::Right, 3, 3, "Space"},
      {B::Right, 3, 7, "Del"},   {B::Right, 3, 10, "OK"}, {B::Right, 3, 0, "abc"}, {B::Left, 3, 10, "OK"},
      {B::Up, 2, 10, "-"},       {B::Right, 2, 11, "."}, {B::Down, 3, 10, "OK"},  {B::Left, 3, 7, "Del"},
      {B::Down, 0, 7, "H"},      {B::Down, 1, 7, "U"},   {B::Down, 2, 7, "7"},    {B::Down, 3, 7, "Del"},
  };
  for (const Step& s : steps) {
    p.Move(s.move);
    EXPECT_EQ(p.Row(), s.row) << s.caption;
    EXPECT_EQ(p.Column(), s.column) << s.caption;
    EXPECT_EQ(p.Caption(p.Row(), p.Column()), s.caption);
  }
}

TEST(LetterPicker, TakingBackRemovesAWholeCharacter) {
  // The last character is two bytes in UTF-8, and both are removed together.
  std::string text = "Zo\xC3\xAB";  // "Zoë"
  LetterPicker::TakeBack(text);
  EXPECT_EQ(text, "Zo");
  std::string empty;
  // An empty text stays empty.
  LetterPicker::TakeBack(empty);
  EXPECT_EQ(empty, "");
}

}  // namespace
}  // namespace tl
