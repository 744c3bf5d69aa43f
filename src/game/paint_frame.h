#pragma once
#include "game/game_state.h"
#include "media/surface.h"

namespace tl {
struct Game;

// Sprite choices, by the rules of the play frame.
int TankSprite(const TTank& t);
int ShotSprite(const GameState& s, const TShot& shot);  // the owner's current ammunition decides
int StoneSprite(std::int32_t strength);                 // -1: nothing painted
int PowerUpSprite(std::uint8_t kind);                   // -1: nothing painted

// The map's layers on any surface, for pictures of a level outside of play.
void PaintGround(const GameState& s, Surface& display);
void PaintHome(const GameState& s, Surface& display);
void PaintUpperLayer(const GameState& s, Surface& display);

// The play frame's layers, painted in this order around the world update.
void PaintGround(Game& g);      // water, bridge, sand
void PaintHome(Game& g);
void PaintShots(Game& g);
void PaintMines(Game& g);
void PaintTanks(Game& g);       // bodies, small-tank overlays, power-up markers
void PaintUpperLayer(Game& g);  // forest, brick, stone
void PaintPowerUps(Game& g);
void PaintHud(Game& g);

// Everything painted after the world update: shots, mines, tanks, the upper
// layer, power-ups and the HUD.
void PaintOverGround(Game& g);

// A play frame as it stands, without moving the world (for pictures of a state).
void PaintPlayFrame(Game& g);

// One frame of the level intro's three rising lines.
void PaintIntro(Game& g);
// One step of the bouncing game-over picture with its score line.
void StepBones(Game& g);
// Starts the bounce from just below the screen.
void StartBones(Game& g);

}  // namespace tl
