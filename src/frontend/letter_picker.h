#pragma once
// A keyboard on the screen for a game pad: the letters, the digits and a few
// signs in a grid that the d-pad moves over, with keys to switch between
// capitals and small letters, for a space, to take back a letter and to be
// done. Names are typed with it where no keyboard is at hand.
#include <array>
#include <cstddef>
#include <string>

#include "frontend/dialog_input.h"

namespace tl {

class LetterPicker {
 public:
  static constexpr int Columns = 13, Rows = 4;
  enum class Kind { Sign, Shift, Space, Delete, Done };
  struct Key {
    Kind What;
    int Column, Width;  // in the grid's columns
  };
  // The last row: wide keys that do something other than type a sign.
  static constexpr std::array<Key, 4> LastRow{
      {{Kind::Shift, 0, 3}, {Kind::Space, 3, 4}, {Kind::Delete, 7, 3}, {Kind::Done, 10, 3}}};

  // The first letter of a name is a capital, so an empty text starts with them.
  explicit LetterPicker(const std::string& text = {});

  int Row() const { return row_; }
  int Column() const { return column_; }
  bool Capitals() const { return capitals_; }
  // The key at a place of the grid, and what it shows.
  static Key KeyAt(int row, int column);
  std::string Caption(int row, int column) const;

  // The d-pad: around the grid, from one edge to the other.
  void Move(PadButton direction);
  void MoveTo(int row, int column);
  // Presses the key under the cursor: types into `text` (never beyond
  // maxBytes), switches the letters, takes one back; true for "OK".
  bool Press(std::string& text, std::size_t maxBytes);
  void ToggleCapitals() { capitals_ = !capitals_; }
  // Takes back the last character, a whole one in UTF-8.
  static void TakeBack(std::string& text);

 private:
  char Sign(int row, int column) const;

  int row_ = 0, column_ = 0;
  bool capitals_;
};

}  // namespace tl
