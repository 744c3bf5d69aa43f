#pragma once
// A level set up by hand, for calling the world's rules directly. Mixed into
// the worlds of each layer; W holds the game's parts as R.
#include <initializer_list>
#include <vector>

#include "game/tank_kinds.h"
#include "support/game_rig.h"

namespace tl::test {

template <class W>
class WorldSetup {
 public:
  // A two-player game, seen from the host (slot 0) or the joining side (slot 1).
  void TwoPlayer(bool host) {
    GameState& s = Parts().S;
    s.SinglePlayer = false;
    s.IsHost = host;
    s.LocalPlayer = host ? 0 : 1;
  }

  // A tank in play: 40 x 40 with its kind's starting values.
  TTank& Tank(int slot, std::uint8_t kind, std::int32_t x, std::int32_t y, int dir) {
    TTank& t = Parts().S.Tanks[std::size_t(slot)];
    t = TTank{};
    t.Kind = kind;
    t.X = x;
    t.Y = y;
    t.Width = t.Height = 40;
    PutStartingValues(t, kind);
    t.Dir = static_cast<std::uint8_t>(dir);
    t.Alive = true;
    return t;
  }

  // Appends a block with its built strength (bricks are 20 x 20); returns its index.
  int Block(std::uint8_t kind, std::int32_t x, std::int32_t y) {
    GameState& s = Parts().S;
    const int i = s.BlockCount++;
    TBlock& b = s.Blocks[std::size_t(i)];
    b.Kind = kind;
    b.X = x;
    b.Y = y;
    b.Width = b.Height = kind == BlockBrick ? 20 : 40;
    b.Strength = kind == BlockStone ? 4 : kind == BlockBrick ? 1 : kind == BlockBridge ? 8 : 0;
    b.Present = true;
    return i;
  }

  // A shot in flight in the slot of its owner.
  TShot& Shot(int slot, std::int32_t x, std::int32_t y, int dir, std::int32_t speed = 5,
              std::uint8_t kind = AmmoNormal) {
    GameState& s = Parts().S;
    TShot& shot = s.Shots[std::size_t(slot)];
    shot = TShot{};
    shot.X = x;
    shot.Y = y;
    shot.Width = shot.Height = 10;
    shot.Dir = static_cast<std::uint8_t>(dir);
    shot.Speed = speed;
    shot.Kind = kind;
    shot.Owner = slot;
    shot.FromEnemy = slot >= FirstEnemySlot;
    shot.Active = true;
    s.Tanks[std::size_t(slot)].ShotInFlight = true;
    return shot;
  }

  TMine& Mine(int m, std::int32_t x, std::int32_t y) {
    TMine& mine = Parts().S.Mines[std::size_t(m)];
    mine = TMine{x, y, 10, 10, true};
    return mine;
  }

  TPowerUp& PowerUp(int p, std::uint8_t kind, std::int32_t x, std::int32_t y) {
    TPowerUp& pu = Parts().S.PowerUps[std::size_t(p)];
    pu = TPowerUp{kind, x, y, true, 30, true};
    return pu;
  }

  // Exactly these keys and buttons are held from now on.
  void Hold(std::initializer_list<int> states) {
    InputBits& held = Parts().Keys.Held;
    held.reset();
    for (int s : states) held.set(std::size_t(s));
  }

  void Queue(std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) Parts().Rnd.Queue(v);
  }

  std::vector<SoundCall> SoundsOf(int wave) {
    std::vector<SoundCall> calls;
    for (const SoundCall& c : Parts().Sound.Calls)
      if (c.Item == wave) calls.push_back(c);
    return calls;
  }

  int AliveEnemies() {
    int n = 0;
    for (int k = FirstEnemySlot; k < TankSlots; ++k) n += Parts().S.Tanks[std::size_t(k)].Alive ? 1 : 0;
    return n;
  }

 protected:
  // The state of a world in play: a one-player game, three lives, nothing on the field.
  void StartPlaying() {
    GameState& s = Parts().S;
    s.Local().Lives = 3;
    s.Playing = true;
    s.EnemyFireOdds = 50;
    s.Player(0).InGame = s.Player(1).InGame = true;
  }
  // Forget what the media doubles recorded so far.
  void ClearMedia() {
    Parts().Sound.Calls.clear();
    Parts().Display.Clear();
  }

 private:
  GameParts& Parts() { return static_cast<W&>(*this).R; }
};

}  // namespace tl::test
