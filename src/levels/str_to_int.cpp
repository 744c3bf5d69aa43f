/*
 * Parses signed decimal text digit by digit in 64 bits and rejects any stray character or
 * overflow; StrToInt turns that empty result into ConversionError.
 */
#include "levels/str_to_int.h"

namespace tl {

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for the most negative number.
  const std::int64_t limit = negative ? std::int64_t(INT32_MAX) + 1 : INT32_MAX;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so "2147483648" fails while "-2147483648" passes and is negated in
    // 64 bits before narrowing.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(const std::string& text) {
  if (const auto value = TryStrToInt(text)) return *value;
  throw ConversionError("'" + text + "' is not a valid integer value");
}

}  // namespace tl
