#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/store.h"

namespace tl {

// Where the store lives: TAMBERLOCK_CONFIG_DIR, else $XDG_CONFIG_HOME/tamberlock,
// else ~/.config/tamberlock; empty when none of them is known.
std::string ConfigDirectory();

// The values of a store file, by key and then by name.
using StoreContents = std::map<std::string, std::map<std::string, std::string>>;

// The store file's text. Every byte of keys, names and values survives:
// anything that is not plain printable text is written as \xHH.
std::string EncodeStore(const StoreContents& contents);
// Nothing unless the whole text is a store file.
std::optional<StoreContents> DecodeStore(std::string_view text);

// The store as one file in a directory. Every write replaces the whole file
// at once (temporary file, flush to disk, rename), so a crash or a full disk
// leaves the previous file as it was; a lock file keeps two copies of the
// game that write at the same time from losing each other's values.
class FileStore : public Store {
 public:
  explicit FileStore(std::string directory);

  std::optional<std::string> Get(const std::string& key, const std::string& name) override;
  bool Put(const std::string& key, const std::vector<StoredValue>& values) override;

  const std::string& Path() const { return path_; }
  // A store file larger than this is not read.
  static constexpr std::size_t MaxFileSize = 1 << 20;

 protected:
  // Writes all of the bytes to the open file; false when the disk refuses.
  virtual bool WriteAll(int fd, std::string_view bytes);

 private:
  // A missing or damaged file reads as empty; a file that cannot be read at
  // all must not be replaced, or the values in it would be lost.
  enum class Loaded { Ok, Missing, Damaged, Unreadable };
  Loaded Load(StoreContents& contents) const;

  std::string directory_, path_;
};

}  // namespace tl
