// The partner plays whole levels on the real rules, as player 2 beside a
// player 1 who stands still at the start: it wins open levels alone, and
// reaches the enemies behind water and brick.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "levels/block_kinds.h"
#include "partner_rig.h"

namespace tl::test {
namespace {

constexpr int ThreeMinutes = 3 * 60 * 32;

// A map as the level maps are drawn, 24 rows of 32 cells of 20 pixels:
// '#' brick (one cell), '~' water and 'S' stone (two by two cells, drawn from
// their top-left cell), '.' open ground. The map replaces the level's.
void LayMap(GameState& s, const std::array<const char*, 24>& rows) {
  s.BlockCount = 0;
  const auto add = [&](std::uint8_t kind, int c, int r) { s.Blocks[std::size_t(s.BlockCount++)] = MapBlock(kind, c * 20, r * 20); };
  for (int r = 0; r < 24; ++r)
    for (int c = 0; c < 32; ++c) {
      const char cell = rows[std::size_t(r)][c];
      const bool corner = c % 2 == 0 && r % 2 == 0;
      if (cell == '#') add(BlockBrick, c, r);
      if (cell == '~' && corner) add(BlockWater, c, r);
      if (cell == 'S' && corner) add(BlockStone, c, r);
    }
}

// The home base's wall as the shipped levels have it.
#define HOME_ROWS ".............######.............", \
                  ".............#....#.............", \
                  ".............#....#.............", \
                  ".............#....#............."

// Level 1's enemies (four small, two large) entering the map, holding their fire.
void PlayOnMap(PartnerRig& r, const std::array<const char*, 24>* map) {
  r.PlayLevel(1);
  if (map) LayMap(r.S, *map);
  r.S.EnemyFireOdds = 1;  // a draw of Random(1) is never 1
}

// Enemies the partner's shots and mines destroyed.
int PartnerKills(const PartnerRig& r) {
  int kills = 0;
  for (const Hit& h : r.Events.Hits)
    kills += h.Destroyed && (h.What == "tank" || h.What == "mine") && h.Index >= FirstEnemySlot && h.Shooter == 1;
  return kills;
}

const std::array<const char*, 24> OpenField = {
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", HOME_ROWS};

// Water across the field keeps the enemies in its upper part; a wall of
// brick stands between the partner and the water.
const std::array<const char*, 24> Moat = {
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "................................", "................................", "################################",
    "................................", "................................", "................................",
    "................................", "................................", HOME_ROWS};

// A wall of brick shuts the enemies in; water lies between it and the partner.
const std::array<const char*, 24> WalledIn = {
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "################################",
    "................................", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", HOME_ROWS};

TEST(PartnerGames, AloneItWinsOpenLevelsWhilePlayerOneStandsStill) {
  struct Case {
    const char* Name;
    const std::array<const char*, 24>* Map;
  };
  for (const Case& c : {Case{"the first shipped level", nullptr}, Case{"an open field", &OpenField}})
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      SCOPED_TRACE(std::string(c.Name) + ", seed " + std::to_string(seed));
      PartnerRig r(seed);
      PlayOnMap(r, c.Map);
      EXPECT_TRUE(r.PlayUntilWon(ThreeMinutes)) << "enemies left: " << r.S.QuotaSmall + r.S.QuotaLarge;
      EXPECT_EQ(PartnerKills(r), 6);
    }
}

TEST(PartnerGames, BehindWaterAndBrickItStillReachesEveryEnemy) {
  for (const auto* map : {&Moat, &WalledIn})
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE((map == &Moat ? "brick, then water: seed " : "water, then brick: seed ") + std::to_string(seed));
      PartnerRig r(seed);
      PlayOnMap(r, map);
      EXPECT_TRUE(r.PlayUntilWon(ThreeMinutes));
      EXPECT_EQ(PartnerKills(r), 6);
      EXPECT_GT(r.S.Other().BricksDestroyed, 0) << "the way or the line was shot through the brick";
      // No enemy ever crossed the water.
      for (int k = FirstEnemySlot; k < TankSlots; ++k) EXPECT_FALSE(r.S.Tanks[std::size_t(k)].Alive);
    }
}

}  // namespace
}  // namespace tl::test
