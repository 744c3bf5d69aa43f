#pragma once
// A level set up by hand, for calling the world's rules directly.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/doubles.h"

namespace tl::test {

// Records the game core's calls into the level layer and passes them on to
// the real one.
class SpyFlow : public Hooks {
 public:
  explicit SpyFlow(Hooks& real) : real_(real) {}
  std::vector<std::string> Calls;

  void LoadLevel(const std::string& fileName) override;
  void NewGame() override;
  void LevelWon() override;
  void PlacePlayerTank(int slot, int x, int y) override;
  void LoseLocalTank() override;
  void PlayerOut() override;
  void PaintTitle() override { real_.PaintTitle(); }
  bool OfferHighScore() override;
  int Count(const std::string& call) const;

 private:
  Hooks& real_;
};

// The real main window on recording doubles, with its level layer watched.
// Starts as a one-player game in play, three lives, nothing on the field.
struct World {
  Rig R;
  SpyFlow Flow{R.Form};
  Game G{R.S, R.Display, R.Sound, R.Form.DXInput, R.Form.Wire, R.Form.Rnd, R.Time, R.Form.DXTimer,
         R.Form.Timer1, R.Form.Timer2, R.Boxes, Flow};
  GameState& S = R.S;
  Random& Rnd = R.Form.Rnd;

  World();
  // A two-player game, seen from the host (slot 0) or the joining side (slot 1).
  void TwoPlayer(bool host);

  // A tank in play: 40 x 40 with its kind's starting values.
  TTank& Tank(int slot, std::uint8_t kind, std::int32_t x, std::int32_t y, int dir);
  // Appends a block with its built strength (bricks are 20 x 20); returns its index.
  int Block(std::uint8_t kind, std::int32_t x, std::int32_t y);
  // A shot in flight in the slot of its owner.
  TShot& Shot(int slot, std::int32_t x, std::int32_t y, int dir, std::int32_t speed = 5,
              std::uint8_t kind = AmmoNormal);
  TMine& Mine(int m, std::int32_t x, std::int32_t y);
  TPowerUp& PowerUp(int p, std::uint8_t kind, std::int32_t x, std::int32_t y);

  void Queue(std::initializer_list<std::int32_t> values);
  // Forget what the doubles recorded so far.
  void ClearRecords();
  std::vector<SoundCall> SoundsOf(int wave) const;
  int AliveEnemies() const;
};

}  // namespace tl::test
