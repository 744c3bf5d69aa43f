#pragma once
// Whole numbers stored as text: level files now, stored settings and high scores too.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tl {

// The error a malformed number raises; what() is the text shown in the error box.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A signed 32-bit decimal with an optional leading minus and nothing else: no
// blanks, no plus sign, no hexadecimal. Empty text and overflow are not numbers.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// The same, raising ConversionError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace tl
