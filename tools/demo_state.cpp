#include "demo_state.h"

#include "game/tank_kinds.h"
#include "support/known_tally.h"

namespace tl::demo {

namespace {
void AddBlock(GameState& s, std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t strength = -1) {
  if (s.BlockCount >= MaxBlocks) return;
  static constexpr std::int32_t strengths[6] = {4, 0, 0, 1, 8, 0};
  TBlock& b = s.Blocks[std::size_t(s.BlockCount++)];
  b.Kind = kind;
  b.X = x;
  b.Y = y;
  b.Width = b.Height = kind == BlockBrick ? 20 : 40;
  b.Strength = strength >= 0 ? strength : strengths[kind];
  b.Present = true;
}

TTank Tank(std::uint8_t kind, std::uint8_t dir, std::int32_t x, std::int32_t y) {
  TTank t;
  EnterTank(t, kind, x, y, StartingValues[kind], false, dir);
  return t;
}

void Shot(GameState& s, int slot, std::uint8_t dir, std::int32_t x, std::int32_t y) {
  TShot& shot = s.Shots[std::size_t(slot)];
  shot = TShot{x, y, 10, 10, 5, 0, slot >= 2, slot, true, dir};
}

void Playing(GameState& s) {
  s.Playing = true;
  s.LevelIntro = s.ShowResults = s.GameOver = false;
  s.Local().Lives = 3;
  s.LevelTime = 42;
  s.QuotaSmall = 3;
  s.QuotaLarge = 2;
  s.QuotaBauta = 1;
  s.QuotaFast = 4;
  s.QuotaSmart = 2;
}
}  // namespace

void ShowcaseState(GameState& s) {
  Playing(s);
  s.BlockCount = 0;
  // Ground: water, bridge, sand; then forest, bricks and stone at each strength.
  AddBlock(s, BlockWater, 0, 360);
  AddBlock(s, BlockWater, 40, 360);
  AddBlock(s, BlockBridge, 80, 360);
  AddBlock(s, BlockWater, 120, 360);
  AddBlock(s, BlockSand, 480, 360);
  AddBlock(s, BlockSand, 520, 360);
  AddBlock(s, BlockForest, 560, 360);
  AddBlock(s, BlockForest, 600, 360);
  for (int i = 0; i < 5; ++i) AddBlock(s, BlockStone, 200 + 40 * i, 360, i);  // 0 is invisible
  AddBlock(s, BlockStone, 400, 360, 5);                                         // above 4: invisible too
  for (int i = 0; i < 4; ++i) {
    AddBlock(s, BlockBrick, 260 + 20 * i, 400);
    AddBlock(s, BlockBrick, 240, 400 + 20 * (i % 3));
    AddBlock(s, BlockBrick, 360, 400 + 20 * (i % 3));
  }
  // Tanks: small, large and Bauta in every direction (the rest come as extra tanks).
  const std::uint8_t kinds[3] = {KindSmall, KindLarge, KindBauta};
  for (int k = 0; k < 3; ++k)
    for (std::uint8_t d = 0; d < 4; ++d)
      s.Tanks[std::size_t(4 * k + d)] = Tank(kinds[k], d, 20 + 50 * d, 40 + 60 * k);
  // The small tanks show their overlays: speed, shield, hover, all three; one hides under a forest.
  s.Tanks[0].Speed = 3;
  s.Tanks[0].Armour = 3;  // the HUD shows the local tank's armour
  s.Tanks[1].Armour = 4;
  s.Tanks[2].Terrain = TerrainHover;
  s.Tanks[3].Speed = 4;
  s.Tanks[3].Armour = 2;
  s.Tanks[3].Terrain = TerrainHover;
  s.Tanks[3].X = 560;
  s.Tanks[3].Y = 360;
  s.Tanks[0].AmmoKind = AmmoHard;
  s.Tanks[1].AmmoKind = AmmoFast;
  s.Tanks[5].CarriesPowerUp = true;
  // Shots: slot 0 hard, slot 1 fast, enemies normal.
  for (int i = 0; i < ShotSlots; ++i) Shot(s, i, std::uint8_t(i % 4), 20 + 50 * i, 300);
  for (int m = 1; m <= MineSlots; ++m) s.Mines[std::size_t(m)] = TMine{440 + 20 * m, 440, 10, 10, true};
  // Six of the eight power-up kinds; the other two come as extra power-ups.
  for (int p = 0; p < PowerUpSlots; ++p)
    s.PowerUps[std::size_t(p)] = TPowerUp{std::uint8_t(p + 1), 20 + 100 * p, 240, true, 30, true};
  s.LocalPlayer = 0;
}

std::array<TTank, TankSlots> ShowcaseExtraTanks() {
  std::array<TTank, TankSlots> tanks{};
  const std::uint8_t kinds[2] = {KindFast, KindSmart};
  for (int k = 0; k < 2; ++k)
    for (std::uint8_t d = 0; d < 4; ++d) tanks[std::size_t(4 * k + d)] = Tank(kinds[k], d, 280 + 50 * d, 40 + 60 * k);
  tanks[6].CarriesPowerUp = true;
  for (std::uint8_t d = 0; d < 4; ++d) {
    TTank t = Tank(KindSmall, d, 280 + 50 * d, 160);
    t.Armour = 2;
    t.CarriesPowerUp = d == 1;
    tanks[std::size_t(8 + d)] = t;
  }
  return tanks;
}

std::array<TPowerUp, PowerUpSlots> ShowcaseExtraPowerUps() {
  std::array<TPowerUp, PowerUpSlots> extra{};
  extra[0] = TPowerUp{PuHover, 500, 150, true, 30, true};
  extra[1] = TPowerUp{PuFireAmmo, 570, 150, true, 30, true};
  return extra;
}

void WorstCaseState(GameState& s) {
  Playing(s);
  s.BlockCount = 0;
  for (int i = 0; i < MaxBlocks; ++i) {
    const std::uint8_t kind = std::uint8_t(i % 6);
    AddBlock(s, kind, (i % 16) * 40, (i / 16 % 12) * 40);
  }
  for (int slot = 0; slot < TankSlots; ++slot)
    s.Tanks[std::size_t(slot)] = Tank(slot < 2 ? std::uint8_t(KindSmall) : std::uint8_t(slot % 5), std::uint8_t(slot % 4), 40 * slot, 200);
  for (int i = 0; i < ShotSlots; ++i) Shot(s, i, std::uint8_t(i % 4), 50 * i + 5, 150);
  for (int p = 0; p < PowerUpSlots; ++p)
    s.PowerUps[std::size_t(p)] = TPowerUp{std::uint8_t(p + 1), 100 * p, 100, true, 30, true};
  s.Tanks[0].Armour = 3;
}

void ResultsState(GameState& s, bool twoPlayer) {
  test::KnownTally(s);
  s.Playing = true;
  s.ShowResults = true;
  s.SinglePlayer = !twoPlayer;
}

}  // namespace tl::demo
