#pragma once
// A level in full swing, set up by hand, with every table as full as a level
// gets: 401 blocks, ten enemies, twelve shots in flight, six power-ups.
// Header-only, so the benchmark program can use it too.
#include "game/game_state.h"
#include "game/tank_kinds.h"

namespace tl::test {

// With walls false every block is forest: nothing stops a tank or a shot, so
// every scan of the map runs to the end of the table (the slowest tick) and
// nothing on the map changes. With walls true, stone, brick, bridge, water
// and sand lie among the trees and the battle goes on by its rules.
inline void BuildBattlefield(GameState& s, bool walls) {
  static constexpr std::uint8_t WallPattern[12] = {BlockStone, BlockForest, BlockForest, BlockBrick,
                                                   BlockForest, BlockWater,  BlockForest, BlockBridge,
                                                   BlockForest, BlockSand,   BlockForest, BlockForest};
  s.BlockCount = MaxBlocks;
  for (int i = 0; i < MaxBlocks; ++i) {
    TBlock& b = s.Blocks[std::size_t(i)];
    b.Kind = walls ? WallPattern[i % 12] : std::uint8_t(BlockForest);
    b.X = (i % 32) * 20;
    b.Y = 40 + (i / 32) * 20;
    b.Width = b.Height = 20;
    b.Strength = b.Kind == BlockStone ? 4 : b.Kind == BlockBrick ? 1 : b.Kind == BlockBridge ? 8 : 0;
    b.Present = true;
  }
  for (TTank& t : s.Tanks) t = TTank{};
  for (int k = FirstEnemySlot; k < TankSlots; ++k) {
    TTank& t = s.Tanks[std::size_t(k)];
    t.Kind = static_cast<std::uint8_t>(k % 5);
    t.X = 10 + 64 * (k - FirstEnemySlot);
    t.Y = 310;
    t.Width = t.Height = 40;
    PutStartingValues(t, t.Kind);
    t.Dir = static_cast<std::uint8_t>(k % 4);
    t.CarriesPowerUp = k % 3 == 0;
    t.ShotInFlight = true;
    t.Alive = true;
  }
  TTank& own = s.Tanks[0];
  own.Kind = KindSmall;
  own.X = 440;
  own.Y = 420;
  own.Width = own.Height = 40;
  PutStartingValues(own, KindSmall);
  own.Dir = DirUp;
  own.ShotInFlight = true;
  own.Alive = true;
  // Shots flying along the top row, clear of the map and the tanks.
  for (int i = 0; i < ShotSlots; ++i) {
    TShot& shot = s.Shots[std::size_t(i)];
    shot.X = 20 + 50 * i;
    shot.Y = 10;
    shot.Width = shot.Height = 10;
    shot.Speed = 5;
    shot.Kind = AmmoNormal;
    shot.FromEnemy = i >= FirstEnemySlot;
    shot.Owner = i;
    shot.Active = true;
    shot.Dir = i % 2 == 0 ? DirRight : DirLeft;
  }
  for (int p = 0; p < PowerUpSlots; ++p) s.PowerUps[std::size_t(p)] = TPowerUp{PuSpeed, 100 * p, 360, true, 30, true};
  for (TMine& m : s.Mines) m = TMine{};
  s.QuotaSmall = s.QuotaLarge = s.QuotaBauta = s.QuotaFast = s.QuotaSmart = 1000;
  s.EnemiesEntered = true;
  s.Playing = true;
  s.LevelTime = 5;
  s.HomeShield = 0;
  s.Local().Lives = 3;
  s.SimultanTanks = 9;
}

}  // namespace tl::test
