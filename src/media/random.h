#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

namespace tl {

// Thrown when a queued value is drawn for a range it does not fit (tests and scripts only).
struct RandomQueueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program's one source of Random(n): a whole number 0..n-1. A linear
// congruential generator, so a seed replays a game exactly. Tests may queue the
// exact values of the next draws.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : seed_(seed) {}
  void Seed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t SeedValue() const { return seed_; }
  void Queue(std::int32_t value) { queued_.push_back(value); }
  void ClearQueue() { queued_.clear(); }
  std::size_t Queued() const { return queued_.size(); }
  std::uint64_t Draws() const { return draws_; }

  std::int32_t operator()(std::int32_t n) {
    ++draws_;
    if (!queued_.empty()) {
      std::int32_t v = queued_.front();
      queued_.pop_front();
      if (v < 0 || v >= n)
        throw RandomQueueError("queued value " + std::to_string(v) + " is not below " + std::to_string(n));
      return v;
    }
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
  }

 private:
  std::uint32_t seed_;
  std::deque<std::int32_t> queued_;
  std::uint64_t draws_ = 0;
};

}  // namespace tl
