/*
 * Each override forwards its event unchanged to one of two targets, picked afresh on every call by
 * To(). The network target is fixed at construction, while the second player's target is optional
 * and set later through SetSecondPlayer. The state is held by reference, so a change to
 * SameComputer sends the very next event elsewhere without any call here.
 */
#pragma once
// The rules' events go where the mode sends them: to the other side over the
// network (and nowhere in a one-player game), or, with two players on this
// computer, to the second player's counters.
#include "game/game_events.h"
#include "game/game_state.h"

namespace tl {

class EventsByMode : public GameEvents {
 public:
  // Both references are held, not copied, so the state and the network target must outlive this
  // object.
  EventsByMode(const GameState& s, GameEvents& network) : s_(s), network_(network) {}
  // Only the address is kept, and nothing here owns it, so the second player's target must outlive
  // this object too.
  void SetSecondPlayer(GameEvents& here) { here_ = &here; }

  void EnemyEntered(int slot) override { To().EnemyEntered(slot); }
  void PlayerTankEntered(int slot) override { To().PlayerTankEntered(slot); }
  void TankTurned(int slot) override { To().TankTurned(slot); }
  void EngineStarted(int slot) override { To().EngineStarted(slot); }
  void EngineIdle(int slot) override { To().EngineIdle(slot); }
  void TankHit(int slot) override { To().TankHit(slot); }
  void TankDestroyed(int slot, int shooter) override { To().TankDestroyed(slot, shooter); }
  void ShotFired(int slot) override { To().ShotFired(slot); }
  void ShotGone(int slot) override { To().ShotGone(slot); }
  void MineLaid(int mine, int slot) override { To().MineLaid(mine, slot); }
  void MineWentOff(int mine, int slot) override { To().MineWentOff(mine, slot); }
  void BlockHit(int block) override { To().BlockHit(block); }
  void BlockDestroyed(int block, int shooter) override { To().BlockDestroyed(block, shooter); }
  void HomeDestroyed() override { To().HomeDestroyed(); }
  void PowerUpDropped(int index) override { To().PowerUpDropped(index); }
  void PowerUpTaken(int index, int slot) override { To().PowerUpTaken(index, slot); }
  void NewGameStarted(std::int32_t level) override { To().NewGameStarted(level); }
  void LevelSkipped(std::int32_t level) override { To().LevelSkipped(level); }
  void LevelWon(std::int32_t nextLevel) override { To().LevelWon(nextLevel); }
  void ResultsShown() override { To().ResultsShown(); }
  void LevelScoresAnswered() override { To().LevelScoresAnswered(); }
  void Continued() override { To().Continued(); }
  void PlayerOut(int slot) override { To().PlayerOut(slot); }
  void PlayerBack(int slot) override { To().PlayerBack(slot); }
  void Paused(bool paused) override { To().Paused(paused); }
  void Taunted(int wave) override { To().Taunted(wave); }
  void ChatLine(const std::string& text) override { To().ChatLine(text); }

 private:
  // On the same computer with no second player set yet, events still go to the network target;
  // outside same-computer play here_ is ignored even when set.
  GameEvents& To() { return s_.SameComputer && here_ ? *here_ : network_; }

  const GameState& s_;
  GameEvents& network_;
  GameEvents* here_ = nullptr;
};

}  // namespace tl
