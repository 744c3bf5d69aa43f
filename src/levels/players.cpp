#include "levels/players.h"

#include "game/game.h"
#include "game/paint_frame.h"
#include "game/sounds.h"
#include "game/tank_kinds.h"

namespace tl {

namespace {

// Each player's own place on the start line: slot 0 left of the home base,
// slot 1 right of it. A side that became host keeps slot 1 and its place.
std::int32_t StartX(std::int32_t slot) { return slot == 0 ? 200 : 400; }

int OtherSlot(int slot) { return slot == 0 ? 1 : 0; }

// Back to the title screen once a game is over.
void BackToTitle(Game& g) {
  GameState& s = g.S;
  for (int wave : {WaveLiten, WaveStor, WaveSkott, WaveExplosion, WaveRicochet, WaveHard, WaveFanfar, WaveSweepDown})
    g.Sound.Stop(wave);
  ForEachPlayerHere(s, [&](int slot) { s.Player(slot).Out = false; });
  s.GameOver = false;
  s.Playing = false;  // the title screen follows
  s.StartRequested = true;
}

// Whether the last player here goes out with this one: a game of one or over
// the network, or the second player at this computer already out.
bool LastPlayerHere(const GameState& s, int slot) {
  return !s.SameComputer || s.Player(OtherSlot(slot)).Out;
}

// Out of lives in a game of two: the player watches the other until both
// are out. Over the network the field runs on behind the bouncing picture;
// at this computer the picture comes once both players are out.
void OutOfLives(Game& g, int slot) {
  GameState& s = g.S;
  TPlayer& p = s.Player(slot);
  g.Events.PlayerOut(slot);
  MarkPlayerOut(g, slot);
  p.TotalScore += p.LevelScore;
  p.Out = true;
  if (!s.SameComputer || s.GameOver) StartBones(g);
}

}  // namespace

// Its mine count and the engine are left alone.
void PutTankBack(Game& g, int slot) {
  EnterTank(g.S.Tanks[std::size_t(slot)], KindSmall, StartX(slot), 440, StartingValues[KindSmall], false, DirUp);
  g.Events.PlayerTankEntered(slot);
}

void PlacePlayerTank(Game& g, int slot, int x, int y) {
  if (!g.Authoritative()) return;
  GameState& s = g.S;
  TTank& t = s.Tanks[std::size_t(slot)];
  // Improvements survive only a won level: a tank that re-enters during play is new.
  const TTank& saved = s.SavedPlayers[std::size_t(slot)];
  const KindValues values = s.LevelTime == 0 && saved.Speed > 0
                                ? KindValues{saved.Armour, saved.Speed, saved.ShotSpeed, saved.AmmoKind, saved.Terrain}
                                : StartingValues[KindSmall];
  EnterTank(t, KindSmall, x, y, values, false, DirUp);
  t.MinesLaid = 0;
  // One engine sound for the players' tanks: it starts with the first
  // player's tank, or with the second's while the first has none on the field.
  if (slot == 0 || !s.Tanks[0].Alive) StartEngine(g);
  g.Events.PlayerTankEntered(slot);
}

void MarkPlayerOut(Game& g, int p) {
  GameState& s = g.S;
  if (p == 0 || p == 1) s.Player(p).InGame = false;
  if (!s.Player(0).InGame && !s.Player(1).InGame) {
    s.GameOver = true;
    s.Playing = false;
  }
}

void OtherSideOut(Game& g, int p) {
  GameState& s = g.S;
  MarkPlayerOut(g, p);
  if ((p != 0 && p != 1) || PlayedHere(s, p)) return;
  // A player who is out watches: their tank is no longer on the field.
  s.Tanks[std::size_t(p)].Alive = false;
  s.OtherPlayerMoving = false;
}

void MarkPlayerBack(Game& g, int p) {
  if (p == 0 || p == 1) g.S.Player(p).InGame = true;
}

void LoseLocalTank(Game& g, int slot) {
  GameState& s = g.S;
  const TTank& own = s.Tanks[std::size_t(slot)];
  PlayAt(g, WaveLitensprangs, PanFor(own.X, own.Width), 0);
  TPlayer& p = s.Player(slot);
  p.Lives -= 1;
  if (p.Lives > 0) {
    if (g.Authoritative())
      PlacePlayerTank(g, slot, StartX(slot), 440);
    else
      PutTankBack(g, slot);
  } else if (!g.TwoPlayer()) {
    PlayerOut(g, slot);
  } else {
    OutOfLives(g, slot);
  }
}

void PlayerOut(Game& g, int slot) {
  GameState& s = g.S;
  TPlayer& p = s.Player(slot);
  if (p.Out) return;
  const bool last = LastPlayerHere(s, slot);
  if (last) {
    StartBones(g);
    g.Sound.Stop(WaveLiten);
    g.Sound.SetVolume(WaveLitensprangs, 0);
    g.Sound.Play(WaveLitensprangs);
    s.HomeShield = 0;
    s.SavedPlayers[0].Speed = 0;
    s.SavedPlayers[1].Speed = 0;
  }
  p.TotalScore += p.LevelScore;
  s.Tanks[std::size_t(slot)].Alive = false;
  // Level time, the home shield and the power-ups stop counting; the field
  // itself goes on under the bouncing picture.
  if (last) g.Timer2.Stop();
  p.Out = true;
  if (s.SameComputer) MarkPlayerOut(g, slot);
}

void HomeLost(Game& g) {
  GameState& s = g.S;
  ForEachPlayerHere(s, [&](int slot) { PlayerOut(g, slot); });
  // Over the network the other side puts its own player out as it learns of
  // the fall (or as it told of it): that player's tank leaves the field here.
  if (!s.SinglePlayer && !s.SameComputer) {
    s.Tanks[std::size_t(OtherSlot(s.LocalPlayer))].Alive = false;
    s.OtherPlayerMoving = false;
  }
}

void ContinueAfterOut(Game& g, int slot) {
  GameState& s = g.S;
  g.Flow.OfferHighScore(slot);
  if (!g.TwoPlayer()) {
    BackToTitle(g);
    return;
  }
  // A game of two goes on: this player starts again with a fresh score.
  TPlayer& p = s.Player(slot);
  p.TotalScore = 0;
  p.LevelScore = 0;
  p.Out = false;
  p.Lives = 3;
  s.GameOver = false;
  s.SavedPlayers[std::size_t(slot)].Speed = 0;
  MarkPlayerBack(g, slot);
  g.Events.PlayerBack(slot);
  PutTankBack(g, slot);
  p.LevelsWon = 0;
  s.StartRequested = true;
}

void EndGameOfTwoHere(Game& g) {
  GameState& s = g.S;
  const int better = s.Player(1).TotalScore > s.Player(0).TotalScore ? 1 : 0;
  g.Flow.OfferHighScore(better);
  g.Flow.OfferHighScore(OtherSlot(better));
  BackToTitle(g);
}

}  // namespace tl
