#pragma once
// A cache of the most recently used values, bounded by what they cost in
// bytes rather than by their number: a few large values and many small ones
// are held down alike.
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace tl {

template <class Key, class Value>
class ByteLru {
 public:
  explicit ByteLru(std::size_t budget) : budget_(budget) {}

  // The value kept for `key`, now the most recent; nothing if none is kept.
  Value* Find(const Key& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    recency_.splice(recency_.begin(), recency_, it->second.Place);
    return &it->second.Held;
  }

  // Keeps `value` for `key` as the most recent, at a cost of `bytes`. The
  // least recent go until the rest fits the budget; the newest stays even
  // when it alone is over it, until the next one comes.
  Value& Put(const Key& key, Value value, std::size_t bytes) {
    Erase(key);
    const auto [it, added] = entries_.emplace(key, Entry{std::move(value), bytes, {}});
    recency_.push_front(it);
    it->second.Place = recency_.begin();
    bytes_ += bytes;
    while (bytes_ > budget_ && recency_.size() > 1) Erase(recency_.back()->first);
    return it->second.Held;
  }

  std::size_t Bytes() const { return bytes_; }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry;
  using Entries = std::map<Key, Entry>;
  struct Entry {
    Value Held;
    std::size_t Bytes;
    typename std::list<typename Entries::iterator>::iterator Place;
  };

  void Erase(const Key& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    bytes_ -= it->second.Bytes;
    recency_.erase(it->second.Place);
    entries_.erase(it);
  }

  std::size_t budget_, bytes_ = 0;
  Entries entries_;
  std::list<typename Entries::iterator> recency_;  // most recent first
};

}  // namespace tl
