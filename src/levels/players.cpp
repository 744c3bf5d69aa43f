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

// A player's own tank comes back as a fresh small tank on its start line.
// Its mine count and the engine are left alone.
void PutTankBack(Game& g, int slot) {
  EnterTank(g.S.Tanks[std::size_t(slot)], KindSmall, StartX(slot), 440, StartingValues[KindSmall], false, DirUp);
  g.Events.PlayerTankEntered(slot);
}

// Back to the title screen once a game is over.
void BackToTitle(Game& g) {
  GameState& s = g.S;
  for (int wave : {WaveLiten, WaveStor, WaveSkott, WaveExplosion, WaveRicochet, WaveHard, WaveFanfar, WaveSweepDown})
    g.Sound.Stop(wave);
  s.Local().Out = false;
  s.GameOver = false;
  s.Playing = false;  // the title screen follows
  s.StartRequested = true;
}

}  // namespace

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
  if (slot == 0) StartEngine(g);
  g.Events.PlayerTankEntered(slot);
}

void MarkPlayerOut(Game& g, int p) {
  GameState& s = g.S;
  if (p == 0) s.Player(0).InGame = false;
  if (p == 1) s.Player(1).InGame = false;
  if (!s.Player(0).InGame && !s.Player(1).InGame) {
    s.GameOver = true;
    s.Playing = false;
  }
}

void MarkPlayerBack(Game& g, int p) {
  if (p == 0) g.S.Player(0).InGame = true;
  if (p == 1) g.S.Player(1).InGame = true;
}

void LoseLocalTank(Game& g) {
  GameState& s = g.S;
  const TTank& own = s.Tanks[std::size_t(s.LocalPlayer)];
  PlayAt(g, WaveLitensprangs, PanFor(own.X, own.Width), 0);
  s.Local().Lives -= 1;
  if (s.Local().Lives > 0) {
    if (g.Authoritative())
      PlacePlayerTank(g, s.LocalPlayer, StartX(s.LocalPlayer), 440);
    else
      PutTankBack(g, s.LocalPlayer);
  } else if (!g.TwoPlayer()) {
    PlayerOut(g);
  } else {
    // Out of lives in a two-player game: watch the other player until both are out.
    g.Events.PlayerOut(s.LocalPlayer);
    MarkPlayerOut(g, s.LocalPlayer);
    s.Local().TotalScore += s.Local().LevelScore;
    s.Local().Out = true;
    StartBones(g);
  }
}

void PlayerOut(Game& g) {
  GameState& s = g.S;
  if (s.Local().Out) return;
  StartBones(g);
  g.Sound.Stop(WaveLiten);
  g.Sound.SetVolume(WaveLitensprangs, 0);
  g.Sound.Play(WaveLitensprangs);
  s.HomeShield = 0;
  s.SavedPlayers[0].Speed = 0;
  s.SavedPlayers[1].Speed = 0;
  s.Local().TotalScore += s.Local().LevelScore;
  s.Tanks[std::size_t(s.LocalPlayer)].Alive = false;
  // Level time, the home shield and the power-ups stop counting; the field
  // itself goes on under the bouncing picture.
  g.Timer2.Stop();
  s.Local().Out = true;
  if (s.SameComputer) MarkPlayerOut(g, s.LocalPlayer);
}

void ContinueAfterOut(Game& g) {
  GameState& s = g.S;
  g.Flow.OfferHighScore();
  if (!g.TwoPlayer()) {
    BackToTitle(g);
    return;
  }
  // A two-player game goes on: this player starts again with a fresh score.
  s.Local().TotalScore = 0;
  s.Local().LevelScore = 0;
  s.Local().Out = false;
  s.Local().Lives = 3;
  s.GameOver = false;
  s.SavedPlayers[std::size_t(s.LocalPlayer)].Speed = 0;
  MarkPlayerBack(g, s.LocalPlayer);
  g.Events.PlayerBack(s.LocalPlayer);
  PutTankBack(g, s.LocalPlayer);
  s.Local().LevelsWon = 0;
  s.StartRequested = true;
}

void LoseSecondTank(Game& g) {
  GameState& s = g.S;
  const TTank& tank = s.Tanks[1];
  PlayAt(g, WaveLitensprangs, PanFor(tank.X, tank.Width), 0);
  s.Other().Lives -= 1;
  if (s.Other().Lives > 0)
    PlacePlayerTank(g, 1, StartX(1), 440);
  else
    SecondPlayerOut(g);
}

void SecondPlayerOut(Game& g) {
  GameState& s = g.S;
  if (s.Other().Out) return;
  s.Other().TotalScore += s.Other().LevelScore;
  s.Tanks[1].Alive = false;
  s.Other().Out = true;
  s.Other().EngineRunning = false;
  MarkPlayerOut(g, 1);
}

void SecondPlayerBack(Game& g) {
  GameState& s = g.S;
  if (!s.SameComputer || !s.Other().Out || !LevelInPlay(s)) return;
  g.Flow.OfferSecondPlayerHighScore();
  s.Other().TotalScore = 0;
  s.Other().LevelScore = 0;
  s.Other().Lives = 3;
  s.Other().Out = false;
  s.SavedPlayers[1].Speed = 0;
  MarkPlayerBack(g, 1);
  g.Events.PlayerBack(1);
  PutTankBack(g, 1);
}

void EndGameOfTwoHere(Game& g) {
  GameState& s = g.S;
  if (s.Other().TotalScore > s.Local().TotalScore) {
    g.Flow.OfferSecondPlayerHighScore();
    g.Flow.OfferHighScore();
  } else {
    g.Flow.OfferHighScore();
    g.Flow.OfferSecondPlayerHighScore();
  }
  BackToTitle(g);
}

}  // namespace tl
