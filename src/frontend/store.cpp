/*
 * Reads a named value of the game's key, dropping over-long text and cutting at the first NUL.
 * Writes a batch of values to that key. Parses stored decimal text into a signed 32-bit integer.
 */
#include "frontend/store.h"

namespace tl {

std::string RegistryRead(Store& store, const std::string& name) {
  std::optional<std::string> value = store.Get(RegistryKey, name);
  if (!value || value->size() > MaxStoredTextLength) return {};
  const std::size_t nul = value->find('\0');
  if (nul != std::string::npos) value->resize(nul);
  return *value;
}

void RegistryWrite(Store& store, const std::vector<StoredValue>& values) { store.Put(RegistryKey, values); }

std::optional<std::int32_t> StoredInteger(std::string_view text) {
  // Accepts one optional leading minus and then digits only, so a '+', spaces or an empty text
  // give nothing.
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for the most negative number.
  const std::int64_t limit = negative ? std::int64_t(INT32_MAX) + 1 : INT32_MAX;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked at every digit, so the 64-bit value never grows past the limit: "-2147483648"
    // reaches exactly 2147483648 and passes, while "2147483648" exceeds 2147483647 and gives
    // nothing.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tl
