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

// This side's own tank comes back as a fresh small tank on its start line.
// Its mine count and the engine are left alone.
void PutOwnTankBack(Game& g, std::int32_t x) {
  GameState& s = g.S;
  EnterTank(s.Tanks[std::size_t(s.LocalPlayer)], KindSmall, x, 440, StartingValues[KindSmall], false, DirUp);
  g.Events.PlayerTankEntered(s.LocalPlayer);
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
  if (p == 0) s.Player1InGame = false;
  if (p == 1) s.Player2InGame = false;
  if (!s.Player1InGame && !s.Player2InGame) {
    s.GameOver = true;
    s.Playing = false;
  }
}

void MarkPlayerBack(Game& g, int p) {
  if (p == 0) g.S.Player1InGame = true;
  if (p == 1) g.S.Player2InGame = true;
}

void LoseLocalTank(Game& g) {
  GameState& s = g.S;
  const TTank& own = s.Tanks[std::size_t(s.LocalPlayer)];
  PlayAt(g, WaveLitensprangs, PanFor(own.X, own.Width), 0);
  s.Lives -= 1;
  if (s.Lives > 0) {
    if (g.Authoritative())
      PlacePlayerTank(g, s.LocalPlayer, StartX(s.LocalPlayer), 440);
    else
      PutOwnTankBack(g, StartX(s.LocalPlayer));
  } else if (!g.TwoPlayer()) {
    PlayerOut(g);
  } else {
    // Out of lives in a two-player game: watch the other player until both are out.
    g.Events.PlayerOut(s.LocalPlayer);
    MarkPlayerOut(g, s.LocalPlayer);
    s.TotalScore += s.LevelScore;
    s.LocalPlayerOut = true;
    StartBones(g);
  }
}

void PlayerOut(Game& g) {
  GameState& s = g.S;
  if (s.LocalPlayerOut) return;
  StartBones(g);
  g.Sound.Stop(WaveLiten);
  g.Sound.SetVolume(WaveLitensprangs, 0);
  g.Sound.Play(WaveLitensprangs);
  s.HomeShield = 0;
  s.SavedPlayers[0].Speed = 0;
  s.SavedPlayers[1].Speed = 0;
  s.TotalScore += s.LevelScore;
  s.Tanks[std::size_t(s.LocalPlayer)].Alive = false;
  // Level time, the home shield and the power-ups stop counting; the field
  // itself goes on under the bouncing picture.
  g.Timer2.Stop();
  s.LocalPlayerOut = true;
}

void ContinueAfterOut(Game& g) {
  GameState& s = g.S;
  g.Flow.OfferHighScore();
  if (!g.TwoPlayer()) {
    for (int wave : {WaveLiten, WaveStor, WaveSkott, WaveExplosion, WaveRicochet, WaveHard, WaveFanfar, WaveSweepDown})
      g.Sound.Stop(wave);
    s.LocalPlayerOut = false;
    s.GameOver = false;
    s.Playing = false;  // the title screen follows
    s.StartRequested = true;
    return;
  }
  // A two-player game goes on: this player starts again with a fresh score.
  s.TotalScore = 0;
  s.LevelScore = 0;
  s.LocalPlayerOut = false;
  s.Lives = 3;
  s.GameOver = false;
  s.SavedPlayers[std::size_t(s.LocalPlayer)].Speed = 0;
  MarkPlayerBack(g, s.LocalPlayer);
  g.Events.PlayerBack(s.LocalPlayer);
  PutOwnTankBack(g, StartX(s.LocalPlayer));
  s.LevelsWon = 0;
  s.StartRequested = true;
}

}  // namespace tl
