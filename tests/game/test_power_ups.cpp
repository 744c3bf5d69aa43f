// Power-ups: the drop, the ageing and blinking, the pick-up and each effect.
#include <gtest/gtest.h>

#include <functional>

#include "game/power_ups.h"
#include "game/tanks.h"
#include "support/world_fixtures.h"

namespace tl::test {
namespace {

// With every slot taken, the drop makes no random draw at all and leaves each slot as it was.
TEST(DropPowerUp, TheSeventhIsLostWithoutADraw) {
  World w;
  for (int p = 0; p < PowerUpSlots; ++p) w.PowerUp(p, PuArmour, 10 * p, 0);
  const std::uint64_t draws = w.Rnd.Draws();
  DropPowerUp(w.G);
  EXPECT_EQ(w.Rnd.Draws(), draws);
  for (int p = 0; p < PowerUpSlots; ++p) EXPECT_EQ(w.S.PowerUps[std::size_t(p)].X, 10 * p);
}

TEST(PowerUpAgeing, AHiddenPowerUpCanStillBeTaken) {
  World w;
  w.Tank(0, KindSmall, 100, 100, DirRight);
  TPowerUp& p = w.PowerUp(0, PuArmour, 120, 100);
  p.Visible = false;
  // The tank at X 100 steps right onto the power-up at 120 and takes it even though Visible is
  // false. Its armour goes from 1 to 4.
  StepTank(w.G, 0, DirRight);
  EXPECT_FALSE(p.Present);
  EXPECT_EQ(w.S.Tanks[0].Armour, 4);
}

// AfterEach decides how many pick-ups happen by its length. Before, when given, prepares the world
// once before the first pick-up.
struct EffectCase {
  const char* Name;
  std::uint8_t Kind;
  std::function<void(World&)> Before;
  std::function<std::int32_t(const World&)> Read;
  std::vector<std::int32_t> AfterEach;  // the value read after each pick-up
};

class Effects : public testing::TestWithParam<EffectCase> {};

TEST_P(Effects, ApplyUpToTheirCap) {
  const EffectCase& c = GetParam();
  World w;
  TTank& t = w.Tank(0, KindSmall, 100, 100, DirUp);
  if (c.Before) c.Before(w);
  for (std::size_t i = 0; i < c.AfterEach.size(); ++i) {
    w.ClearRecords();
    // Each pick-up puts a fresh power-up in slot 3 over the tank and calls PickUpPowerUp directly,
    // so movement plays no part. The only sounds are the fanfare's pan, taken from the tank's
    // place, and then play.
    w.PowerUp(3, c.Kind, 100, 60);
    PickUpPowerUp(w.G, 3, 0);
    EXPECT_EQ(c.Read(w), c.AfterEach[i]) << "pick-up " << i + 1;
    // Even without effect the fanfare plays and the power-up is gone.
    EXPECT_FALSE(w.S.PowerUps[3].Present);
    EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveFanfar, PanFor(t.X, t.Width)},
                                                        {"play", WaveFanfar, 0}}));
  }
}

const auto Speed = [](const World& w) { return w.S.Tanks[0].Speed; };
const auto ShotSpeed = [](const World& w) { return w.S.Tanks[0].ShotSpeed; };
const auto Ammo = [](const World& w) { return std::int32_t(w.S.Tanks[0].AmmoKind); };

// Speed goes to 3, then 4, and no further. Armour adds 3 each time with no cap. Shot speed rises
// by 2 to 11 and holds there. The shield adds 20 to 5, giving 25 and then 45. A shot speed of 9
// left from hard ammunition still rises to 11.
INSTANTIATE_TEST_SUITE_P(
    PowerUps, Effects,
    testing::Values(
        EffectCase{"SpeedUpToFour", PuSpeed, nullptr, Speed, {3, 4, 4}},
        EffectCase{"ArmourWithoutLimit", PuArmour, nullptr, [](const World& w) { return w.S.Tanks[0].Armour; },
                   {4, 7, 10}},
        EffectCase{"FastAmmunitionToEleven", PuFastAmmo, nullptr, ShotSpeed, {7, 9, 11, 11}},
        EffectCase{"FastAmmunitionKind", PuFastAmmo, nullptr, Ammo, {AmmoFast}},
        EffectCase{"HardAmmunition", PuHardAmmo, nullptr, Ammo, {AmmoHard}},
        EffectCase{"FireAmmunitionReplacesHard", PuFireAmmo,
                   [](World& w) { w.S.Tanks[0].AmmoKind = AmmoHard; }, Ammo, {AmmoFire}},
        EffectCase{"FastReplacesHardAndTheSpeedStays", PuFastAmmo,
                   [](World& w) {
                     w.S.Tanks[0].AmmoKind = AmmoHard;
                     w.S.Tanks[0].ShotSpeed = 9;
                   },
                   ShotSpeed, {11}},
        EffectCase{"ShieldAddsTwentySeconds", PuHomeShield, [](World& w) { w.S.HomeShield = 5; },
                   [](const World& w) { return w.S.HomeShield; }, {25, 45}},
        EffectCase{"ExtraLife", PuExtraLife, nullptr, [](const World& w) { return w.S.Local().Lives; }, {4, 5}},
        EffectCase{"Hover", PuHover, nullptr, [](const World& w) { return std::int32_t(w.S.Tanks[0].Terrain); },
                   {TerrainHover}}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.Name); });

TEST(PowerUpRules, ThreeSpeedPowerUpsAreTakenByDrivingOverThem) {
  World w;
  TTank& t = w.Tank(0, KindSmall, 0, 200, DirRight);
  w.PowerUp(0, PuSpeed, 60, 200);
  w.PowerUp(1, PuSpeed, 200, 200);
  w.PowerUp(2, PuSpeed, 400, 200);
  // Driving from X 0 toward 560 crosses all three power-ups. Speed stops at 4, and the six fanfare
  // calls are the pan and play of three pick-ups. The limit of 200 steps ends the loop if the tank
  // stops.
  for (int i = 0; i < 200 && t.X < 560; ++i) StepTank(w.G, 0, DirRight);
  EXPECT_EQ(t.Speed, 4);
  EXPECT_EQ(w.SoundsOf(WaveFanfar).size(), 6u);
}

TEST(PowerUpRules, AHoveringTankReachesAPowerUpOverWater) {
  for (std::uint8_t terrain : {TerrainGround, TerrainHover}) {
    World w;
    TTank& t = w.Tank(0, KindSmall, 60, 100, DirRight);
    t.Terrain = terrain;
    w.Block(BlockWater, 100, 100);
    w.PowerUp(0, PuArmour, 150, 95);
    // The water covers X 100 to 139, and the power-up lies beyond it at 150, so only the hovering
    // tank reaches it.
    for (int i = 0; i < 50; ++i) StepTank(w.G, 0, DirRight);
    EXPECT_EQ(w.S.PowerUps[0].Present, terrain == TerrainGround);
  }
}

}  // namespace
}  // namespace tl::test
