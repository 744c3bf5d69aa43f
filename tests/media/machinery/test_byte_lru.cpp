/*
 * Checks that ByteLru evicts the least recently used entries until the byte total fits, keeps a
 * lone over-budget newest entry, and counts a re-put key once.
 */
#include "media/machinery/byte_lru.h"

#include <gtest/gtest.h>

#include <string>

namespace tl {
namespace {

TEST(ByteLru, HoldsWhatFitsTheBudgetInBytesTheLeastRecentGoingFirst) {
  ByteLru<int, std::string> cache(100);
  for (int i = 0; i < 10; ++i) cache.Put(i, "small", 10);
  EXPECT_EQ(cache.Size(), 10u);
  ASSERT_NE(cache.Find(0), nullptr);  // now the most recent
  cache.Put(10, "large", 35);
  EXPECT_LE(cache.Bytes(), 100u);
  // The 135 bytes need 35 freed. Four small ones free 40, leaving 95.
  EXPECT_EQ(cache.Size(), 7u) << "four small ones made room for one large";
  EXPECT_NE(cache.Find(0), nullptr) << "the one just used stays";
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_NE(cache.Find(10), nullptr);

  cache.Put(11, "huge", 500);
  EXPECT_EQ(cache.Size(), 1u) << "alone over the budget, the newest stays";
  EXPECT_EQ(*cache.Find(11), "huge");
  cache.Put(12, "next", 10);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Bytes(), 10u);

  cache.Put(12, "again", 20);
  EXPECT_EQ(cache.Bytes(), 20u) << "a key put again is counted once";
  EXPECT_EQ(*cache.Find(12), "again");
}

}  // namespace
}  // namespace tl
