/*
 * Token buckets counted in thousandths of an answer. Allow finds or makes the address's bucket,
 * then refills it and the shared bucket for the time since each was last touched. It spends one
 * whole answer from both only when both hold one.
 */
#include "media/net/answer_limiter.h"

#include <algorithm>

namespace tl {

namespace {
constexpr std::uint64_t Milli = 1000;
}

AnswerLimiter::AnswerLimiter(AnswerRates rates) : rates_(rates) {
  buckets_.reserve(rates_.Addresses);
  total_.Milli = rates_.TotalBurst * Milli;
}

void AnswerLimiter::Refill(Bucket& b, std::uint32_t burst, std::uint32_t perSecond, std::uint32_t now) {
  // The difference is taken modulo 2^32, so a wrapped clock still gives the right elapsed time. At
  // 2 per second, 500 ms adds 1000 thousandths, which is one answer.
  const std::uint64_t elapsed = std::uint32_t(now - b.Last);
  b.Milli = std::min<std::uint64_t>(burst * Milli, b.Milli + elapsed * perSecond);
  b.Last = now;
}

AnswerLimiter::Bucket& AnswerLimiter::BucketOf(std::uint32_t address, std::uint32_t now) {
  const auto known = std::find_if(buckets_.begin(), buckets_.end(), [&](const Bucket& b) { return b.Address == address; });
  if (known != buckets_.end()) return *known;
  const Bucket fresh{address, rates_.PerAddressBurst * Milli, now};
  if (buckets_.size() < rates_.Addresses) return buckets_.emplace_back(fresh);
  // The bucket that has gone longest since its address was last heard is the one overwritten.
  const auto idle = std::max_element(buckets_.begin(), buckets_.end(), [&](const Bucket& a, const Bucket& b) {
    return std::uint32_t(now - a.Last) < std::uint32_t(now - b.Last);
  });
  *idle = fresh;
  return *idle;
}

bool AnswerLimiter::Allow(std::uint32_t address, std::uint32_t nowMs) {
  if (rates_.Addresses == 0) return false;
  Bucket& mine = BucketOf(address, nowMs);
  Refill(mine, rates_.PerAddressBurst, rates_.PerAddressPerSecond, nowMs);
  Refill(total_, rates_.TotalBurst, rates_.TotalPerSecond, nowMs);
  if (mine.Milli < Milli || total_.Milli < Milli) return false;
  mine.Milli -= Milli;
  total_.Milli -= Milli;
  return true;
}

}  // namespace tl
