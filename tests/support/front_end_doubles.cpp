/*
 * Implements the memory store's reads and writes and the scripted input box's answers, each double
 * recording what it was given.
 */
#include "support/front_end_doubles.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace tl::test {

std::optional<std::string> MemoryStore::Get(const std::string& key, const std::string& name) {
  // A broken store finds nothing, so every read comes back empty.
  if (Broken) return std::nullopt;
  const auto section = Values.find(key);
  if (section == Values.end()) return std::nullopt;
  const auto value = section->second.find(name);
  if (value == section->second.end()) return std::nullopt;
  return value->second;
}

bool MemoryStore::Put(const std::string& key, const std::vector<StoredValue>& values) {
  if (Broken) return false;
  Writes.push_back(values);
  // A later write of the same name overwrites the earlier value, while Writes keeps each batch
  // whole.
  for (const StoredValue& v : values) Values[key][v.Name] = v.Text;
  return true;
}

InputBox::Answer ScriptedBoxes::Ask(const std::string& caption, const std::string& prompt, const std::string& text,
                                    std::size_t maxBytes) {
  Asked.push_back({caption, prompt, text, maxBytes});
  // Once the script is used up, a default Answer comes back.
  if (Script.empty()) return {};
  Answer a = Script.front();
  Script.pop_front();
  return a;
}

}  // namespace tl::test
