#pragma once
#include <cstdint>

namespace tl {
struct Game;
struct GameState;
struct TShot;

// The tank in `slot` fires into the shot slot of the same number.
void FireShot(Game& g, int slot);
// A shot of the owner's slot flies from (x, y): the one way a shot is put on the field.
void PlaceShot(TShot& shot, std::int32_t owner, std::int32_t x, std::int32_t y, std::int32_t speed, std::uint8_t kind,
               std::uint8_t dir, bool fromEnemy);
// A player's tank lays a mine behind it, in the first free slot of that
// player's three; the mine's slot, or 0 when all three hold mines: then
// nothing is laid and no mine that lies on the field is moved.
int LayMine(Game& g, int slot);
// Flight and hit tests of all twelve shot slots (the deciding side).
void ShotPass(Game& g);
// Flight only (the joining side).
void FlyShots(Game& g);
// A ground tank has driven onto an active mine.
void MineGoesOff(Game& g, int mine, int slot);

// A shot's slot is free again and its owner may fire (no message).
void ClearShot(GameState& s, int slot);
// A block whose strength is used up breaks: stone and brick vanish, a bridge
// becomes water. Points and counters go to the player whose shot broke it.
void BreakBlock(Game& g, int block, int shooter);

}  // namespace tl
