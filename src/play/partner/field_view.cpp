#include "play/partner/field_view.h"

#include <algorithm>

#include "game/tank_kinds.h"

namespace tl::partner {

namespace {

struct CellRange {
  std::int32_t C0, C1, R0, R1;  // inclusive; empty when C0 > C1 or R0 > R1
};

// The cells a box touches, clipped to the field.
CellRange CellsUnder(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  if (w <= 0 || h <= 0) return {0, -1, 0, -1};
  return {std::int32_t(std::max<std::int64_t>(FloorDiv(x, CellSize), 0)),
          std::int32_t(std::min<std::int64_t>(FloorDiv(x + w - 1, CellSize), CellColumns - 1)),
          std::int32_t(std::max<std::int64_t>(FloorDiv(y, CellSize), 0)),
          std::int32_t(std::min<std::int64_t>(FloorDiv(y + h - 1, CellSize), CellRows - 1))};
}

// The home base's wall: the brick row above the base and the brick columns
// either side of it, down to the bottom of the field (the ring the level
// checker holds a level to).
constexpr PlaceBox WallRing[3] = {{HomeX - 20, HomeY - 20, HomeWidth + 40, 20},
                                  {HomeX - 20, HomeY, 20, FieldHeight - HomeY},
                                  {HomeX + HomeWidth, HomeY, 20, FieldHeight - HomeY}};

bool InHomeWall(const TBlock& b) {
  if (b.Kind != BlockStone && b.Kind != BlockBrick) return false;
  return std::any_of(std::begin(WallRing), std::end(WallRing), [&](const PlaceBox& r) { return BoxesOverlap(b, r); });
}

std::uint16_t FlagsOf(const TBlock& b) {
  switch (b.Kind) {
    case BlockStone:
    case BlockBrick: return StopsGround | StopsHover | StopsShot | (InHomeWall(b) ? HomeWall : Breakable);
    case BlockWater: return StopsGround;
    case BlockBridge: return StopsShot | BridgeHere;
    case BlockSand: return SandHere;
    default: return 0;
  }
}

// Marks the cells of a box with flags; those it covers whole get the whole flag too.
void Mark(FieldView& v, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, std::uint16_t flags,
          std::uint16_t wholeFlags, std::uint8_t strength) {
  const CellRange cells = CellsUnder(x, y, w, h);
  for (std::int32_t r = cells.R0; r <= cells.R1; ++r)
    for (std::int32_t c = cells.C0; c <= cells.C1; ++c) {
      const int i = CellIndex(c, r);
      const bool whole = x <= c * CellSize && y <= r * CellSize && x + w >= (c + 1) * CellSize &&
                         y + h >= (r + 1) * CellSize;
      v.Cells[std::size_t(i)] |= flags | (whole ? wholeFlags : 0);
      v.Strength[std::size_t(i)] = std::max(v.Strength[std::size_t(i)], strength);
    }
}

bool SameBlock(const TBlock& a, const TBlock& b) {
  return a.Kind == b.Kind && a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height &&
         a.Strength == b.Strength && a.Present == b.Present;
}

bool MapChanged(const GameState& s, const FieldView& v, std::int32_t count) {
  if (count != v.KnownBlockCount) return true;
  for (std::int32_t i = 0; i < count; ++i)
    if (!SameBlock(s.Blocks[std::size_t(i)], v.KnownBlocks[std::size_t(i)])) return true;
  return false;
}

void LookAtBlocks(const GameState& s, FieldView& v, std::int32_t count) {
  v.Cells.fill(0);
  v.Strength.fill(0);
  for (std::int32_t i = 0; i < count; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    v.KnownBlocks[std::size_t(i)] = b;
    if (!b.Present) continue;
    const std::uint16_t flags = FlagsOf(b);
    const std::uint16_t whole = (flags & StopsShot ? StopsShotWhole : 0) | (b.Kind == BlockForest ? TreesWhole : 0);
    if (flags == 0 && whole == 0) continue;
    const std::uint8_t strength = flags & StopsShot ? std::uint8_t(std::clamp(b.Strength, 0, 255)) : 0;
    Mark(v, b.X, b.Y, b.Width, b.Height, flags, whole, strength);
  }
  Mark(v, HomeX, HomeY, HomeWidth, HomeHeight, HomeHere, 0, 0);
  v.KnownBlockCount = count;
  v.MapCells = v.Cells;
  v.MapStrength = v.Strength;
}

void LookAtMap(const GameState& s, FieldView& v) {
  const std::int32_t count = std::clamp(s.BlockCount, 0, MaxBlocks);
  if (MapChanged(s, v, count)) {
    LookAtBlocks(s, v, count);
  } else {
    v.Cells = v.MapCells;
    v.Strength = v.MapStrength;
  }
  v.Mines.fill({});
  for (int m = 1; m <= MineSlotsInUse(s); ++m) {
    const TMine& mine = s.Mines[std::size_t(m)];
    v.Mines[std::size_t(m - 1)] = {mine.Active, mine.X, mine.Y};
    if (mine.Active) Mark(v, mine.X, mine.Y, mine.Width, mine.Height, MineHere, 0, 0);
  }
}

SeenTank Look(const FieldView& v, const TTank& t) {
  if (!t.Alive || HiddenUnderTrees(v, t.X, t.Y, t.Width, t.Height)) return {};
  return {true, t.X, t.Y, t.Dir, t.Kind, t.Terrain == TerrainHover};
}

void LookAtMovingParts(const GameState& s, int mateSlot, FieldView& v) {
  v.Mate = Look(v, s.Tanks[std::size_t(mateSlot)]);
  // A tank that is shot or runs onto a mine goes up in smoke for all to see.
  v.MateOnField = s.Tanks[std::size_t(mateSlot)].Alive;
  // The mate's ammunition shows in the shots they fire.
  v.MateHardAmmo = s.Tanks[std::size_t(mateSlot)].AmmoKind == AmmoHard;
  for (int k = 0; k < TankSlots; ++k) v.Enemies[std::size_t(k)] = k >= FirstEnemySlot ? Look(v, s.Tanks[std::size_t(k)]) : SeenTank{};
  v.HardShotFlying = false;
  for (int i = 0; i < ShotSlots; ++i) {
    const TShot& shot = s.Shots[std::size_t(i)];
    const bool seen = shot.Active && !HiddenUnderTrees(v, shot.X, shot.Y, shot.Width, shot.Height);
    v.Shots[std::size_t(i)] = seen ? SeenShot{true, shot.X, shot.Y, shot.Speed, shot.Owner, shot.Dir} : SeenShot{};
    v.HardShotFlying = v.HardShotFlying || (shot.Active && shot.Kind == AmmoHard);
  }
  // A power-up blinks in its last seconds; a player knows where it lies.
  for (int p = 0; p < PowerUpSlots; ++p) {
    const TPowerUp& pu = s.PowerUps[std::size_t(p)];
    v.PowerUps[std::size_t(p)] = {pu.Present, pu.Kind, pu.X, pu.Y, pu.SecondsLeft};
  }
}

}  // namespace

std::uint16_t FlagsUnder(const FieldView& view, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  const CellRange cells = CellsUnder(x, y, w, h);
  std::uint16_t flags = 0;
  for (std::int32_t r = cells.R0; r <= cells.R1; ++r)
    for (std::int32_t c = cells.C0; c <= cells.C1; ++c) flags |= view.Cells[std::size_t(CellIndex(c, r))];
  return flags;
}

bool HiddenUnderTrees(const FieldView& view, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  // Off the field nothing is painted over it, so a box partly off the field shows.
  if (x < 0 || y < 0 || x + w > FieldWidth || y + h > FieldHeight) return false;
  const CellRange cells = CellsUnder(x, y, w, h);
  for (std::int32_t r = cells.R0; r <= cells.R1; ++r)
    for (std::int32_t c = cells.C0; c <= cells.C1; ++c)
      if (!(view.Cells[std::size_t(CellIndex(c, r))] & TreesWhole)) return false;
  return cells.C0 <= cells.C1 && cells.R0 <= cells.R1;
}

void LookAtField(const GameState& s, int ownSlot, int mateSlot, FieldView& v) {
  LookAtMap(s, v);
  const TPlayer& own = s.Player(ownSlot);
  v.InPlay = LevelInPlay(s);
  v.Out = own.Out;
  v.Own = s.Tanks[std::size_t(ownSlot)];
  v.MateSlot = mateSlot;
  v.OnField = v.InPlay && !own.Out && v.Own.Alive;
  LookAtMovingParts(s, mateSlot, v);
}

}  // namespace tl::partner
