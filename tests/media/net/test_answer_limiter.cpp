/*
 * Checks the per-address and shared answer rationing: each test feeds Allow an address and a
 * millisecond clock and counts the answers granted. Per-address burst and refill, the cap shared
 * by all addresses, and the bound on tracked addresses are each tested in turn, the first across a
 * clock wrap.
 */
#include "media/net/answer_limiter.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

// The clock stays at `now` for every ask, so the count is what was available at that instant.
int Answered(AnswerLimiter& limiter, std::uint32_t address, std::uint32_t now, int asked) {
  int answered = 0;
  for (int i = 0; i < asked; ++i) answered += limiter.Allow(address, now) ? 1 : 0;
  return answered;
}

TEST(AnswerLimiter, EachAddressGetsABurstThenASlowRefill) {
  // Near the end of the millisecond clock, so that it wraps on the way.
  const std::uint32_t t = 0xFFFFFF00u;
  AnswerLimiter limiter({4, 2, 1000, 1000, 8});
  EXPECT_EQ(Answered(limiter, 7, t, 10), 4);
  EXPECT_EQ(Answered(limiter, 8, t, 10), 4) << "another address has its own";
  // At two a second a token takes 500 ms, so 499 ms after the burst is spent nothing has refilled.
  EXPECT_EQ(Answered(limiter, 7, t + 499, 1), 0);
  EXPECT_EQ(Answered(limiter, 7, t + 500, 10), 1) << "two a second";
  // Two seconds after the last token went, two a second would give exactly four, the burst.
  EXPECT_EQ(Answered(limiter, 7, t + 2500, 10), 4) << "idle, the bucket fills up to its burst and no further";
  // This instant lies past the clock's wrap, and the answer still stops at the burst of four.
  EXPECT_EQ(Answered(limiter, 7, t + 3000000, 10), 4);
}

TEST(AnswerLimiter, AllAddressesShareOneMore) {
  AnswerLimiter limiter({4, 2, 10, 5, 64});
  int answered = 0;
  for (std::uint32_t tenth = 0; tenth < 100; ++tenth)
    for (std::uint32_t address = 1; address <= 1000; ++address)
      answered += limiter.Allow(address * 2654435761u, 1000 + tenth * 100) ? 1 : 0;
  // Ten at once, then five a second over ten seconds.
  EXPECT_GE(answered, 10 + 45);
  // A hundred rounds 100 ms apart span 9.9 s, so about 10 + 49.5; the range allows for rounding.
  EXPECT_LE(answered, 10 + 50);
}

TEST(AnswerLimiter, TheTableOfAddressesStaysSmall) {
  AnswerLimiter limiter({4, 2, 10, 5, 64});
  // The clock advances once every ten addresses; 100000 distinct addresses still leave only 64
  // known.
  for (std::uint32_t address = 0; address < 100000; ++address) limiter.Allow(address, address / 10);
  EXPECT_EQ(limiter.AddressesKnown(), 64u);
}

}  // namespace
}  // namespace tl
