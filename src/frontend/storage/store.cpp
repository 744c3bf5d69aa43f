/*
 * Reads one named value of the game's key, keeping the buffer limit and the first-NUL cut, and
 * writes a batch of values to that key.
 */
#include "frontend/storage/store.h"

namespace tl {

std::string RegistryRead(Store& store, const std::string& name) {
  std::optional<std::string> value = store.Get(RegistryKey, name);
  if (!value || value->size() > MaxStoredTextLength) return {};
  const std::size_t nul = value->find('\0');
  if (nul != std::string::npos) value->resize(nul);
  return *value;
}

void RegistryWrite(Store& store, const std::vector<StoredValue>& values) { store.Put(RegistryKey, values); }

}  // namespace tl
