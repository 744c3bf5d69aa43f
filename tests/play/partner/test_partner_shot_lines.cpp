// Where a shot of the partner's would go: it fires only where nothing it
// must never hit can be hit, however the mate drives meanwhile and whether
// the enemy in front drives off or a wall falls to another shot first.
#include <gtest/gtest.h>

#include "partner_field.h"
#include "play/partner/shot_lines.h"

namespace tl::test {
namespace {

using namespace partner;

// The partner's tank at (400, 300) facing left; the mate far off in the corner.
struct Lines : PartnerField {
  Lines() {
    Own().X = 400;
    Own().Y = 300;
    Own().Dir = DirLeft;
    MateAt(600, 0);
  }
  void MateAt(std::int32_t x, std::int32_t y) {
    S.Tanks[0].X = x;
    S.Tanks[0].Y = y;
  }
  ShotForecast Fire() {
    Look();
    return ForecastShot(View, Watch, Own().X, Own().Y, Own().Dir);
  }
};

TEST(PartnerShotLines, WhatAShotLeftWouldMeet) {
  struct Case {
    const char* Name;
    void (*Lay)(Lines&);
    ShotEnd End;
  };
  const Case cases[] = {
      {"nothing: the edge of the field", [](Lines&) {}, ShotEnd::Nothing},
      {"an enemy in the lane", [](Lines& f) { f.Put(2, 200, 300, DirUp); }, ShotEnd::Enemy},
      {"an enemy beside the lane", [](Lines& f) { f.Put(2, 200, 350, DirUp); }, ShotEnd::Nothing},
      {"an enemy behind a stone", [](Lines& f) {
         f.Put(2, 200, 300, DirUp);
         f.Block(BlockStone, 280, 300);
       }, ShotEnd::Block},
      {"a bridge: never worn down", [](Lines& f) { f.Block(BlockBridge, 280, 300); }, ShotEnd::Nothing},
      {"the mate in the lane", [](Lines& f) { f.MateAt(100, 300); }, ShotEnd::Unsafe},
      {"the mate beside the lane, near enough to drive into it", [](Lines& f) { f.MateAt(100, 360); }, ShotEnd::Unsafe},
      {"the mate well clear of the lane", [](Lines& f) { f.MateAt(300, 100); }, ShotEnd::Nothing},
      {"the mate behind a stone no hit or two brings down", [](Lines& f) {
         f.Block(BlockStone, 280, 300);
         f.MateAt(100, 300);
       }, ShotEnd::Block},
      {"the mate behind a brick another shot may break first", [](Lines& f) {
         f.Block(BlockBrick, 280, 300);
         f.Block(BlockBrick, 280, 320);
         f.MateAt(100, 300);
       }, ShotEnd::Unsafe},
      {"the mate behind a stone, hard ammunition about", [](Lines& f) {
         f.Block(BlockStone, 280, 300);
         f.MateAt(100, 300);
         f.S.Tanks[0].AmmoKind = AmmoHard;
       }, ShotEnd::Unsafe},
      {"an enemy in front of the mate, which may drive off", [](Lines& f) {
         f.Put(2, 200, 300, DirUp);
         f.MateAt(100, 300);
       }, ShotEnd::Unsafe},
      {"the mate out of the game: where a player comes back", [](Lines& f) {
         f.S.Tanks[0].Alive = false;
         f.Own().Y = 440;
       }, ShotEnd::Unsafe},
      {"the mate gone under the trees beside the lane", [](Lines& f) {
         f.Row(BlockForest, 0, 200, 240);
         f.MateAt(80, 220);
         f.Look();  // seen going in
         f.S.Tanks[0].Y = 240;
       }, ShotEnd::Unsafe},
      {"the mate under fire: where a lost tank comes back", [](Lines& f) {
         f.Own().Y = 440;
         f.MateAt(0, 200);
         f.Shot(2, 15, 100, DirDown);
       }, ShotEnd::Unsafe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Lines f;
    c.Lay(f);
    EXPECT_EQ(f.Fire().End, c.End);
  }
}

TEST(PartnerShotLines, TheHomeBaseAndItsWallAreNeverShotAt) {
  Lines f;
  // The partner above the home base, an enemy between it and the wall.
  f.Own().X = 300;
  f.Own().Y = 200;
  f.Own().Dir = DirDown;
  f.Row(BlockBrick, 260, 380, 400);
  f.Put(2, 300, 300, DirLeft);
  EXPECT_EQ(f.Fire().End, ShotEnd::Unsafe) << "the enemy may drive off before the shot gets there";
  // Touching the enemy, the shot meets it before it can go.
  f.Own().Y = 260;
  const ShotForecast point = f.Fire();
  EXPECT_EQ(point.End, ShotEnd::Enemy);
  EXPECT_EQ(point.Enemy, 2);
  // Without the wall, the home base itself.
  f.S.BlockCount = 0;
  f.Own().Y = 200;
  EXPECT_EQ(f.Fire().End, ShotEnd::Unsafe);
}

TEST(PartnerShotLines, AMovingEnemyIsMetWhereItWillBe) {
  Lines f;
  // Crossing the lane upwards 100 pixels to the left: the shot takes 20
  // ticks to get there, in which the enemy climbs 40 pixels.
  TTank& e = f.Put(2, 240, 302, DirUp);
  f.Look();
  e.Y = 300;
  EXPECT_EQ(f.Fire().End, ShotEnd::Nothing) << "gone by the time the shot comes";
  e.Y = 338;
  f.Look();
  e.Y = 336;
  const ShotForecast ahead = f.Fire();
  EXPECT_EQ(ahead.End, ShotEnd::Enemy);
}

}  // namespace
}  // namespace tl::test
