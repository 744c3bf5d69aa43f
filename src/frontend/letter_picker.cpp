/*
 * Works out the on-screen keyboard's grid: which key sits at each cell, what it shows, how the
 * cursor moves, and what a press does to the text. The first three rows hold one sign per cell;
 * the last row holds four wide keys, and the cursor always rests on a key's first column.
 */
#include "frontend/letter_picker.h"

#include <algorithm>

namespace tl {

namespace {

// The signs of the first three rows, capitals as shown; the last row is keys.
constexpr const char* Signs[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "0123456789-._"};

}  // namespace

LetterPicker::LetterPicker(const std::string& text) : capitals_(text.empty()) {}

LetterPicker::Key LetterPicker::KeyAt(int row, int column) {
  // Every cell above the last row is a one-column sign key.
  if (row < Rows - 1) return {Kind::Sign, column, 1};
  for (const Key& key : LastRow)
    if (column >= key.Column && column < key.Column + key.Width) return key;
  return LastRow.back();
}

char LetterPicker::Sign(int row, int column) const {
  const char c = Signs[row][column];
  // Only the letters A to Z follow the capitals switch; digits and signs stay as they are.
  return c >= 'A' && c <= 'Z' && !capitals_ ? char(c - 'A' + 'a') : c;
}

std::string LetterPicker::Caption(int row, int column) const {
  const Key key = KeyAt(row, column);
  switch (key.What) {
    case Kind::Sign: return std::string(1, Sign(row, column));
    case Kind::Shift: return capitals_ ? "abc" : "ABC";
    case Kind::Space: return "Space";
    case Kind::Delete: return "Del";
    case Kind::Done: return "OK";
  }
  return {};
}

void LetterPicker::MoveTo(int row, int column) {
  row_ = std::clamp(row, 0, Rows - 1);
  // The column snaps to the start of the key under it: moving down from row 2, column 5 lands on
  // Space, at column 3.
  column_ = KeyAt(row_, std::clamp(column, 0, Columns - 1)).Column;
}

void LetterPicker::Move(PadButton direction) {
  const Key here = KeyAt(row_, column_);
  switch (direction) {
    // From Space (column 3), Left tries column 2, which snaps to Shift at column 0.
    case PadButton::Left: MoveTo(row_, (column_ - 1 + Columns) % Columns); break;
    // Right skips the rest of a wide key: from Space, 3+4=7 is Delete; from Done, 10+3=13 wraps to
    // Shift at 0.
    case PadButton::Right: MoveTo(row_, (here.Column + here.Width) % Columns); break;
    case PadButton::Up: MoveTo((row_ - 1 + Rows) % Rows, column_); break;
    case PadButton::Down: MoveTo((row_ + 1) % Rows, column_); break;
    default: break;
  }
}

void LetterPicker::TakeBack(std::string& text) {
  if (text.empty()) return;
  std::size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

bool LetterPicker::Press(std::string& text, std::size_t maxBytes) {
  const Key key = KeyAt(row_, column_);
  switch (key.What) {
    case Kind::Sign:
    case Kind::Space: {
      // The limit counts bytes, and each typed sign or space is a single byte.
      if (text.size() >= maxBytes) return false;
      const char c = key.What == Kind::Space ? ' ' : Sign(row_, column_);
      // After the first capital of a name come small letters.
      if (text.empty() && c >= 'A' && c <= 'Z') capitals_ = false;
      text += c;
      return false;
    }
    case Kind::Shift: ToggleCapitals(); return false;
    case Kind::Delete: TakeBack(text); return false;
    case Kind::Done: return true;
  }
  return false;
}

}  // namespace tl
