#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/storage/store.h"

namespace tl {

// Where the store lives: TAMBERLOCK_CONFIG_DIR, else $XDG_CONFIG_HOME/tamberlock,
// else ~/.config/tamberlock; empty when none of them is known.
std::string ConfigDirectory();

// The values of a store file, by key and then by name.
using StoreContents = std::map<std::string, std::map<std::string, std::string>>;

// The store file's text. Every byte of keys, names and values survives:
// anything that is not plain printable text is written as \xHH.
std::string EncodeStore(const StoreContents& contents);

struct DecodedStore {
  StoreContents Contents;
  // Some line could not be read (typed by hand, cut short, not a store line):
  // the file holds more than Contents and must not be lost by the next write.
  bool Damaged = false;
};
// Every line that reads is taken; a damaged line costs that line alone, and
// a damaged key line the values under it.
DecodedStore DecodeStore(std::string_view text);

// The store as one file in a directory. Every write replaces the whole file
// at once (temporary file, flush to disk, rename), so a crash or a full disk
// leaves the previous file as it was; a lock file keeps two copies of the
// game that write at the same time from losing each other's values. A file
// with damaged lines is copied aside first ("registry.damaged"), so what
// could not be read is still there for the player to mend.
class FileStore : public Store {
 public:
  explicit FileStore(std::string directory);

  std::optional<std::string> Get(const std::string& key, const std::string& name) override;
  bool Put(const std::string& key, const std::vector<StoredValue>& values) override;

  const std::string& Path() const { return path_; }
  // Only this much of a store file is read; the rest counts as damaged.
  static constexpr std::size_t MaxFileSize = 1 << 20;
  // Damaged files kept aside: "registry.damaged", then ".damaged.1" to this.
  static constexpr int MaxDamagedCopies = 9;

 protected:
  // Writes all of the bytes to the open file; false when the disk refuses.
  virtual bool WriteAll(int fd, std::string_view bytes);

 private:
  // A damaged file gives the values of its good lines; a file that cannot be
  // read at all must not be replaced, or the values in it would be lost.
  enum class Loaded { Ok, Missing, Damaged, Unreadable };
  Loaded Load(StoreContents& contents) const;
  // Copies the store file to the first free damaged-copy name; false when
  // no copy could be made (then the file must not be replaced).
  bool KeepAside() const;

  std::string directory_, path_;
};

}  // namespace tl
