#pragma once
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace tl {

// What happened in the game, as the rules report it, at the moment it
// happened: whoever listens reads the rest from the state as it stands then.
// The rules never ask who listens. In a two-player game over the network the
// listener tells the other side what it must know; a listener may as well
// keep a second player's counters on this computer, or write a game down.
// Slots are tank and shot slots, indices those of the tables of the state.
class GameEvents {
 public:
  virtual ~GameEvents() = default;

  // Tanks.
  virtual void EnemyEntered(int /*slot*/) {}
  virtual void PlayerTankEntered(int /*slot*/) {}  // placed at the start of play, or back after a lost life
  virtual void TankTurned(int /*slot*/) {}         // its facing changed: a turn, a swerve, a new way
  virtual void EngineStarted(int /*slot*/) {}      // the player began to steer
  virtual void EngineIdle(int /*slot*/) {}         // a tick in which the player held no direction
  virtual void TankHit(int /*slot*/) {}            // a shot hit it, and it keeps some armour
  virtual void TankDestroyed(int /*slot*/, int /*shooter*/) {}

  // Shots.
  virtual void ShotFired(int /*slot*/) {}
  virtual void ShotGone(int /*slot*/) {}
  virtual void MineLaid(int /*mine*/, int /*slot*/) {}     // by the player of that slot
  virtual void MineWentOff(int /*mine*/, int /*slot*/) {}  // under the tank of that slot

  // The map and the home base.
  virtual void BlockHit(int /*block*/) {}  // a shot hit it, and it keeps some strength
  virtual void BlockDestroyed(int /*block*/, int /*shooter*/) {}
  virtual void HomeDestroyed() {}

  // Power-ups.
  virtual void PowerUpDropped(int /*index*/) {}
  virtual void PowerUpTaken(int /*index*/, int /*slot*/) {}

  // The course of the game.
  virtual void NewGameStarted(std::int32_t /*level*/) {}
  virtual void LevelSkipped(std::int32_t /*level*/) {}
  virtual void LevelWon(std::int32_t /*nextLevel*/) {}
  virtual void ResultsShown() {}          // the results of a won level came up
  virtual void LevelScoresAnswered() {}   // the other side's scores were taken, once per won level
  virtual void Continued() {}             // the continue past the intro or the results was taken
  virtual void PlayerOut(int /*slot*/) {}   // out of lives
  virtual void PlayerBack(int /*slot*/) {}  // plays again after being out

  // The session: another player joined this side's game (the game is
  // paused or not as they come).
  virtual void PlayerJoined(bool /*paused*/) {}

  // The players' own doings.
  virtual void Paused(bool /*paused*/) {}
  // A box on this side's screen holds its frame loop, its player away from
  // the field for what the box asks; then the box is closed. Boxes may open
  // inside boxes: each is closed in turn.
  virtual void BoxOpened(Doing /*what*/) {}
  virtual void BoxClosed() {}
  virtual void Taunted(int /*wave*/) {}
  virtual void ChatLine(const std::string& /*text*/) {}
};

}  // namespace tl
