#pragma once
// The words of a script line: numbers within their range, blank-separated
// words up to a count, hexadecimal bytes, and a word quoted for an error text
// so that a line from anywhere never makes the text long or cuts it short.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tl {

inline constexpr std::int64_t MaxUint32 = std::numeric_limits<std::uint32_t>::max();

// 'word' as an error text shows it: at most 64 bytes of it (then "..."), and
// control characters (a NUL among them) as \xHH.
std::string Quoted(const std::string& word);

// A decimal number within low..high; the script error names the word otherwise.
std::int64_t Number(const std::string& word, std::int64_t low = std::numeric_limits<std::int32_t>::min(),
                    std::int64_t high = std::numeric_limits<std::int32_t>::max());

// The blank-separated words of a text; more than maxWords is a script error.
std::vector<std::string> Words(const std::string& text, std::size_t maxWords);

// Bytes written as pairs of hexadecimal digits.
std::string FromHex(const std::string& hex);

// The bytes as pairs of lower-case hexadecimal digits.
std::string ToHex(const std::string& bytes);

}  // namespace tl
