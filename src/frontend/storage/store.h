#pragma once
// The game's "registry": named text values under a key, kept from one run to
// the next. Settings and the high-score table live under one key.
#include <optional>
#include <string>
#include <vector>

namespace tl {

inline const std::string RegistryKey = "Software\\Quellmark\\Tamberlock";

struct StoredValue {
  std::string Name, Text;
  bool operator==(const StoredValue&) const = default;
};

class Store {
 public:
  virtual ~Store() = default;
  // The bytes of a value as stored; nothing when the store, the key or the
  // value is missing or cannot be read.
  virtual std::optional<std::string> Get(const std::string& key, const std::string& name) = 0;
  // Stores the values together: afterwards either all of them or none are in.
  virtual bool Put(const std::string& key, const std::vector<StoredValue>& values) = 0;
};

// A store that holds nothing and keeps nothing (no registry access at all).
class NoStore : public Store {
 public:
  std::optional<std::string> Get(const std::string&, const std::string&) override { return std::nullopt; }
  bool Put(const std::string&, const std::vector<StoredValue>&) override { return false; }
};

// The longest text a read gives back: it must fit a 256-byte buffer with its NUL.
constexpr std::size_t MaxStoredTextLength = 255;

// A value of the game's key as the game reads it: empty when missing,
// unreadable or too long for the buffer, and cut at the first NUL byte.
std::string RegistryRead(Store& store, const std::string& name);
// Writes values of the game's key; a store that cannot be written loses them silently.
void RegistryWrite(Store& store, const std::vector<StoredValue>& values);

}  // namespace tl
