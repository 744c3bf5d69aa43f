#pragma once
// Answers to searches are rationed. Whoever sends a query can forge where the
// answer goes, so every answer may land on a stranger: each address has a
// small bucket of answers that refills slowly, and all addresses together
// share one more. The table of addresses has a fixed size; when it is full,
// the address heard from least recently makes room (its bucket had refilled
// the longest), and the shared bucket still holds the total down.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tl {

struct AnswerRates {
  std::uint32_t PerAddressBurst = 4, PerAddressPerSecond = 2;
  std::uint32_t TotalBurst = 16, TotalPerSecond = 8;
  std::size_t Addresses = 64;
};

class AnswerLimiter {
 public:
  explicit AnswerLimiter(AnswerRates rates = {});
  // True when an answer to this address may go out now; it is then counted.
  bool Allow(std::uint32_t address, std::uint32_t nowMs);
  std::size_t AddressesKnown() const { return buckets_.size(); }

 private:
  // Tokens in thousandths of an answer, so that a slow refill is exact.
  struct Bucket {
    std::uint32_t Address = 0;
    std::uint64_t Milli = 0;
    std::uint32_t Last = 0;
  };
  static void Refill(Bucket& b, std::uint32_t burst, std::uint32_t perSecond, std::uint32_t now);
  Bucket& BucketOf(std::uint32_t address, std::uint32_t now);

  AnswerRates rates_;
  std::vector<Bucket> buckets_;
  Bucket total_;
};

}  // namespace tl
