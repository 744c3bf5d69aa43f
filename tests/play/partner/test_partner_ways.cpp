// How the partner finds its way by the ground rules: round water, through
// brick at the price of shooting it away, never over a mine or through the
// home base's wall, across water once it hovers.
#include <gtest/gtest.h>

#include "partner_field.h"
#include "play/partner/ways.h"

namespace tl::test {
namespace {

using namespace partner;

// The cost of the cheapest way of the partner's tank from its start (400, 440)
// to a place, on the field as it lies.
std::uint16_t WayCost(PartnerField& f, std::int32_t x, std::int32_t y) {
  static WayFinder ways;
  f.Look();
  ways.Price(f.View, ClosedPlaces{}, 0);
  const WayStart start{PlaceIndex(f.Own().X / 20, f.Own().Y / 20), 0};
  ways.Run(&start, 1);
  return ways.Distance[std::size_t(PlaceIndex(x / 20, y / 20))];
}

TEST(PartnerWays, GroundRulesPriceTheWay) {
  PartnerField open;
  const std::uint16_t straight = WayCost(open, 400, 200);
  EXPECT_EQ(straight, 24) << "twelve places up, two each";

  struct Case {
    const char* Name;
    void (*Lay)(PartnerField&);
    bool Reached;
    bool Dearer;
  };
  const Case cases[] = {
      {"water across with a gap: round it", [](PartnerField& f) {
         f.Row(BlockWater, 0, 560, 280);
       }, true, true},
      {"water across the whole field: no way", [](PartnerField& f) { f.Row(BlockWater, 0, 640, 280); }, false, false},
      {"a wall of brick across: shot through", [](PartnerField& f) { f.Row(BlockBrick, 0, 640, 280); }, true, true},
      {"sand on the way: slower", [](PartnerField& f) { f.Block(BlockSand, 400, 280); }, true, true},
      {"forest and a bridge: as open ground", [](PartnerField& f) {
         f.Block(BlockForest, 400, 280);
         f.Block(BlockBridge, 400, 320);
       }, true, false},
      {"a mine on the way, the mate's or the own: round it", [](PartnerField& f) {
         f.S.Mines[2] = TMine{415, 300, 10, 10, true};
         f.S.Mines[5] = TMine{415, 250, 10, 10, true};
       }, true, true},
      {"hovering, water is open ground", [](PartnerField& f) {
         f.Row(BlockWater, 0, 640, 280);
         f.Own().Terrain = TerrainHover;
       }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PartnerField f;
    c.Lay(f);
    const std::uint16_t cost = WayCost(f, 400, 200);
    EXPECT_EQ(cost != NoWay, c.Reached);
    if (c.Reached) {
      EXPECT_EQ(cost > straight, c.Dearer) << cost;
    }
  }
}

TEST(PartnerWays, TheHomeBasesWallIsNeverShotThrough) {
  PartnerField f;
  // Shut in with the home base: its wall, and brick round the rest.
  f.Row(BlockBrick, 260, 380, 400);
  for (std::int32_t y = 420; y < 480; y += 20) {
    f.Block(BlockBrick, 260, y);
    f.Block(BlockBrick, 360, y);
  }
  f.Own().X = 280;
  f.Own().Y = 420;
  EXPECT_EQ(WayCost(f, 280, 200), NoWay);
}

TEST(PartnerWays, TheMateIsAWayRoundNotAWall) {
  PartnerField f;
  const std::uint16_t open = WayCost(f, 400, 200);
  f.S.Tanks[0].X = 400;
  f.S.Tanks[0].Y = 300;
  const std::uint16_t round = WayCost(f, 400, 200);
  EXPECT_NE(round, NoWay);
  EXPECT_GT(round, open);
}

TEST(PartnerWays, ASpeedPowerUpIsLeftLying) {
  PartnerField f;
  f.S.PowerUps[0] = TPowerUp{PuSpeed, 400, 300, true, 30, true};
  f.Look();
  WayFinder ways;
  ways.Price(f.View, ClosedPlaces{}, 0);
  EXPECT_EQ(ways.Enter[std::size_t(PlaceIndex(20, 15))], 0);
  f.S.PowerUps[0].Kind = PuArmour;
  f.Look();
  ways.Price(f.View, ClosedPlaces{}, 0);
  EXPECT_GT(ways.Enter[std::size_t(PlaceIndex(20, 15))], 0);
}

}  // namespace
}  // namespace tl::test
