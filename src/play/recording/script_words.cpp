/*
 * Turns the text of a script line into words, range-checked numbers and bytes, and quotes a word
 * for error texts. Each failure throws ScriptError, and the error names the bad word through
 * Quoted.
 */
#include "play/recording/script_words.h"

#include <charconv>

#include "play/recording/game_script.h"

namespace tl {

std::string Quoted(const std::string& word) {
  constexpr std::size_t Shown = 64;
  static const char digits[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < word.size() && i < Shown; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    // Control bytes and DEL are shown as \x and two lower-case hex digits, so a tab becomes \x09.
    // Bytes 0x80 and above are copied unchanged.
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    } else {
      out += word[i];
    }
  }
  if (word.size() > Shown) out += "...";
  return out + "'";
}

std::int64_t Number(const std::string& word, std::int64_t low, std::int64_t high) {
  std::int64_t v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  // from_chars must use up the whole word: "12x" stops before the x, and a value past the range of
  // int64 sets ec, so both count as not a number.
  if (word.empty() || ec != std::errc() || p != end) throw ScriptError(Quoted(word) + " is not a number");
  // Both bounds are included; by default the range is that of int32.
  if (v < low || v > high)
    throw ScriptError(Quoted(word) + " is out of range " + std::to_string(low) + ".." + std::to_string(high));
  return v;
}

std::vector<std::string> Words(const std::string& text, std::size_t maxWords) {
  std::vector<std::string> words;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && blank(text[at])) ++at;
    if (at == text.size()) break;
    std::size_t end = at;
    while (end < text.size() && !blank(text[end])) ++end;
    // The count is checked before a word is added, so exactly maxWords words are accepted, and the
    // error comes as soon as one more word is found.
    if (words.size() == maxWords) throw ScriptError("more than " + std::to_string(maxWords) + " words on a line");
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string FromHex(const std::string& hex) {
  const auto digit = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw ScriptError(Quoted(hex) + " is not hexadecimal");
  };
  // An odd length is refused before any digit is read, so "abc" fails here even though each
  // character is a hex digit.
  if (hex.size() % 2 != 0) throw ScriptError(Quoted(hex) + " is not whole bytes of hexadecimal");
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  // The first digit is the high one: "4a" gives 4*16+10 = 74.
  for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
  return bytes;
}

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // High nibble first and lower case, which is the form FromHex reads back.
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace tl
