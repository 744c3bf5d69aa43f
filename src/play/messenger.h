#pragma once
// What this side tells the other side of a two-player game, and when. The
// rules report what happened; here it is decided, by this side's mode and
// role, whether the other side must know of it, and the message is sent in
// the order the events come.
#include "game/game_events.h"

namespace tl {

struct GameState;
class Session;

class Messenger : public GameEvents {
 public:
  Messenger(const GameState& s, Session& net) : s_(s), net_(net) {}

  void EnemyEntered(int slot) override;
  void PlayerTankEntered(int slot) override;
  void TankTurned(int slot) override;
  void EngineStarted(int slot) override;
  void EngineIdle(int slot) override;
  void TankHit(int slot) override;
  void TankDestroyed(int slot, int shooter) override;
  void ShotFired(int slot) override;
  void ShotGone(int slot) override;
  void MineWentOff(int mine, int slot) override;
  void BlockHit(int block) override;
  void BlockDestroyed(int block, int shooter) override;
  void HomeDestroyed() override;
  void PowerUpDropped(int index) override;
  void PowerUpTaken(int index, int slot) override;
  void NewGameStarted(std::int32_t level) override;
  void LevelSkipped(std::int32_t level) override;
  void LevelWon(std::int32_t nextLevel) override;
  void ResultsShown() override;
  void LevelScoresAnswered() override;
  void Continued() override;
  void PlayerOut(int slot) override;
  void PlayerBack(int slot) override;
  void PlayerJoined(bool paused) override;
  void Paused(bool paused) override;
  void BoxOpened(Doing what) override;
  void BoxClosed() override;
  void Taunted(int wave) override;
  void ChatLine(const std::string& text) override;

 private:
  // Either side of a two-player game, or only the host.
  bool TwoPlayer() const;
  bool Host() const;
  template <class R>
  void Send(const R& record);
  void SendTankMove(int slot);
  void SendLevelScores();
  void SendLevelFile(std::int32_t level);

  const GameState& s_;
  Session& net_;
  int boxesOpen_ = 0;  // on this side's screen, one inside the other
};

}  // namespace tl
