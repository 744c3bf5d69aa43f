#include "play/recording/json_text.h"

#include <cstdio>

namespace tl {

namespace {
// Length of the well-formed UTF-8 sequence starting at i, or 0. Overlong
// forms, surrogates and code points above U+10FFFF are not well-formed.
std::size_t Utf8Length(const std::string& s, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  std::size_t n = 0;
  // E0 needs A0–BF next to rule out overlong forms, ED needs 80–9F to rule out surrogates, F0
  // needs 90–BF, and F4 needs 80–8F to stay at or below U+10FFFF. C0, C1 and F5 upward never start
  // a sequence.
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
  // A sequence cut short by the end of the string is rejected, so its lead byte falls back to an
  // escape.
  if (n == 0 || i + n > s.size()) return 0;
  if (at(i + 1) < low || at(i + 1) > high) return 0;
  // Only the second byte has a narrowed range; the others need just the 10xxxxxx pattern.
  for (std::size_t k = 2; k < n; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char buf[8];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else if (c < 0x80) {
      out += char(c);
    } else if (std::size_t n = Utf8Length(s, i)) {
      out.append(s, i, n);
      i += n;
      continue;
    } else {
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    }
    ++i;
  }
  return out + "\"";
}

}  // namespace tl
