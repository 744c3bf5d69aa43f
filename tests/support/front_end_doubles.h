#pragma once
// Doubles of the front end's store and boxes, and a scratch directory.
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frontend/input_box.h"
#include "frontend/storage/store.h"
#include "support/scratch_dir.h"

namespace tl::test {

// A store in memory that records every write.
class MemoryStore : public Store {
 public:
  std::map<std::string, std::map<std::string, std::string>> Values;
  std::vector<std::vector<StoredValue>> Writes;
  bool Broken = false;  // nothing can be read or written

  std::optional<std::string> Get(const std::string& key, const std::string& name) override;
  bool Put(const std::string& key, const std::vector<StoredValue>& values) override;
  // Stores a value of the game's key directly.
  void Set(const std::string& name, const std::string& text) { Values[RegistryKey][name] = text; }
  std::string At(const std::string& name) { return Values[RegistryKey][name]; }
};

struct AskCall {
  std::string Caption, Prompt, Text;
  std::size_t MaxBytes;
};

// Answers the input box from a script and records every box shown. When the
// script runs out the box is unavailable.
class ScriptedBoxes : public InputBox {
 public:
  std::deque<Answer> Script;
  std::vector<AskCall> Asked;
  std::vector<std::pair<std::string, std::string>> Errors;  // caption, text

  void Ok(const std::string& text) { Script.push_back({Button::Ok, text}); }
  void Cancel() { Script.push_back({Button::Cancel, ""}); }

  Answer Ask(const std::string& caption, const std::string& prompt, const std::string& text,
             std::size_t maxBytes) override;
  void ShowError(const std::string& caption, const std::string& text) override { Errors.push_back({caption, text}); }
};


}  // namespace tl::test
