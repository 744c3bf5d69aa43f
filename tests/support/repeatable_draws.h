#pragma once
// A small generator of the tests' own, so that frames made up of random
// pictures are the same at every run.
#include <cstdint>

namespace tl::test {

struct Draws {
  std::uint32_t state;
  explicit Draws(std::uint32_t seed) : state(seed) {}
  std::int32_t Next(std::int32_t n) {
    state = state * 1664525u + 1013904223u;
    return std::int32_t((state >> 8) % std::uint32_t(n));
  }
};

}  // namespace tl::test
