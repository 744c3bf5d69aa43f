// Over many seeded games on every shipped level, with player 1 driving round
// and firing and the enemies firing back, no shot of the partner's ever
// hits player 1, the home base or its wall, and no mine of its blows player 1 up.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/fixed_places.h"
#include "partner_rig.h"

namespace tl::test {
namespace {

// Player 1 at the controls: legs of steering round a square, a pause after
// each, and a shot every few ticks while facing up, away from the home base.
void PlayerOneAt(QuietKeys& keys, const GameState& s, int tick, int firstWay) {
  static constexpr int Steering[4] = {IsLeft, IsUp, IsRight, IsDown};
  keys.Held.reset();
  if (tick % 7 == 0 && s.Tanks[0].Dir == DirUp) keys.Held.set(std::size_t(Button(1)));
  if (tick % 80 < 60) keys.Held.set(std::size_t(Steering[(tick / 80 + firstWay) % 4]));
}

bool InHomeWall(const TBlock& b) {
  const std::vector<PlaceBox> ring = HomeWallCells();
  return std::any_of(ring.begin(), ring.end(), [&](const PlaceBox& cell) { return BoxesOverlap(b, cell); });
}

TEST(PartnerSafety, NeverHitsPlayerOneTheHomeBaseOrItsWall) {
  int shots = 0;
  for (std::int32_t level = 1; level <= 30; ++level)
    for (std::uint32_t seed : {std::uint32_t(level), std::uint32_t(level + 100)}) {
      SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
      PartnerRig r(seed);
      r.PlayLevel(level);
      // The wall as the level built it: a block keeps its slot when it breaks.
      std::vector<bool> wall(std::size_t(r.S.BlockCount));
      for (std::int32_t i = 0; i < r.S.BlockCount; ++i) wall[std::size_t(i)] = InHomeWall(r.S.Blocks[std::size_t(i)]);
      for (int tick = 0; tick < 1200 && !r.S.ShowResults && !r.S.GameOver; ++tick) {
        PlayerOneAt(r.Keys, r.S, tick, int(seed % 4));
        r.Ticks(1);
      }
      shots += r.Events.Fired[1];
      for (const Hit& h : r.Events.Hits) {
        if (h.Shooter != 1) continue;
        EXPECT_FALSE(h.What == "tank" && h.Index == 0) << "player 1 hit";
        EXPECT_FALSE(h.What == "mine" && h.Index == 0) << "player 1 on the partner's mine";
        EXPECT_NE(h.What, "home");
        EXPECT_FALSE(h.What == "block" && wall[std::size_t(h.Index)]) << "the home base's wall hit";
      }
    }
  EXPECT_GT(shots, 600) << "the partner took part";
}

}  // namespace
}  // namespace tl::test
