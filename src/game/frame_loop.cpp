#include "game/frame_loop.h"

#include "game/enemies.h"
#include "game/game.h"
#include "game/local_controls.h"
#include "game/paint_frame.h"
#include "game/player_command.h"
#include "game/results_screen.h"
#include "game/shots.h"
#include "game/tanks.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {

// With two players on this computer either player's start button goes on.
bool SecondPlayerStarts(Game& g) {
  if (!g.S.SameComputer || !g.SecondInput) return false;
  if (!ReadCommand(*g.SecondInput).Start) return false;
  UseUp(*g.SecondInput, Press::Start);
  return true;
}

void ResultsTick(Game& g) {
  PaintResults(g);
  if (ReadCommand(g.Input).Start) {
    UseUp(g.Input, Press::Start);
    g.S.StartRequested = true;
  }
  if (SecondPlayerStarts(g)) g.S.StartRequested = true;
  if (g.S.StartRequested) {
    g.S.ShowResults = false;
    g.Flow.LoadLevel(LevelFileName(g.S, g.S.LevelNumber));
    g.Events.Continued();
  }
}

void IntroTick(Game& g) {
  if (ReadCommand(g.Input).Start) {
    UseUp(g.Input, Press::Start);
    g.Events.Continued();
    g.S.StartRequested = true;
  }
  if (SecondPlayerStarts(g)) g.S.StartRequested = true;
  if (g.S.IntroY < 151 || g.S.StartRequested) {
    StartLevelPlay(g);
  } else {
    g.S.IntroY -= 3;
    PaintIntro(g);
  }
}

void TitleTick(Game& g) {
  g.Flow.PaintTitle();
  // A button held from before the title came up does not start a game.
  UseUp(g.Input, Press::Start);
  if (ReadCommand(g.Input).Start) {
    UseUp(g.Input, Press::Start);
    g.Flow.NewGame();
  }
}

// Whether another player at this computer, still in the game, steers: the
// players' tanks share one engine sound, which idles only when none steers.
bool AnotherPlayerSteers(const GameState& s, int slot) {
  if (!s.SameComputer) return false;
  const TPlayer& other = s.Player(slot == 0 ? 1 : 0);
  return !other.Out && other.EngineRunning;
}

// The player steers on, or stands with the engine idling.
void Steer(Game& g, int slot, int dir) {
  GameState& s = g.S;
  TPlayer& p = s.Player(slot);
  if (dir != NoDirection) {
    g.Sound.SetFrequency(WaveLiten, 22000);
    if (!p.EngineRunning) {
      p.EngineRunning = true;
      g.Events.EngineStarted(slot);
    }
    StepTank(g, slot, dir);
  } else {
    p.EngineRunning = false;
    g.Events.EngineIdle(slot);
    if (!AnotherPlayerSteers(s, slot)) g.Sound.SetFrequency(WaveLiten, 19000);
  }
}

// A player at the controls: the command of the tick, acted on while the
// player's tank is on the field. Presses made while it is not wait for it.
void PlayerControl(Game& g, int slot, InputDevice& controls) {
  const PlayerCommand c = ReadCommand(controls);
  if (!g.S.Tanks[std::size_t(slot)].Alive) return;
  if (c.Fire) UseUp(controls, Press::Fire);
  if (c.Mine) UseUp(controls, Press::Mine);
  ObeyPresses(g, slot, c);
  Steer(g, slot, c.Dir);
}

}  // namespace

void WorldUpdate(Game& g) {
  GameState& s = g.S;
  if (g.Authoritative()) {
    for (int slot = FirstEnemySlot; slot < TankSlots; ++slot)
      if (s.Tanks[std::size_t(slot)].Alive) EnemyStep(g, slot);
    ShotPass(g);
  } else {
    for (int slot = FirstEnemySlot; slot < TankSlots; ++slot)
      if (s.Tanks[std::size_t(slot)].Alive) RemoteStepTank(g, slot);
    FlyShots(g);
  }
  if (s.OtherPlayerMoving) {
    const int other = s.LocalPlayer == 0 ? 1 : 0;
    if (s.Tanks[std::size_t(other)].Alive) RemoteStepTank(g, other);
  }
}

// The second player on this computer steers slot 1 from their own controls;
// out of the game, their start button brings them back.
void SecondPlayerControl(Game& g) {
  if (!g.S.SameComputer || !g.SecondInput) return;
  if (!g.S.Other().Out) {
    PlayerControl(g, 1, *g.SecondInput);
  } else if (SecondPlayerStarts(g)) {
    g.Flow.ContinueAfterOut(1);
  }
}

void PlayTick(Game& g) {
  PaintGround(g);
  PaintHome(g);
  if (!g.S.Local().Out) PlayerControl(g, g.S.LocalPlayer, g.Input);
  SecondPlayerControl(g);
  WorldUpdate(g);
  PaintOverGround(g);
  g.S.LastFrameRate = g.DXTimer.FrameRate();
  // A player out over the network, or alone, watches the field go on under
  // the bouncing picture; at this computer it waits until both are out.
  if (g.S.Local().Out && !g.S.SameComputer) StepBones(g);
}

void StartLevelPlay(Game& g) {
  GameState& s = g.S;
  s.LevelTime = 0;
  s.Playing = true;
  // Each side starts the level with none of its mines laid; the joining side's
  // tank comes by a message that leaves the count alone.
  ForEachPlayerHere(s, [&](int slot) { s.Tanks[std::size_t(slot)].MinesLaid = 0; });
  if (g.Authoritative()) {
    // Two players on this computer: a player who is out stays off the field.
    if (!(s.SameComputer && s.Local().Out)) g.Flow.PlacePlayerTank(0, 200, 440);
    if (g.TwoPlayer() && !(s.SameComputer && s.Other().Out)) g.Flow.PlacePlayerTank(1, 400, 440);
    SpawnEnemy(g, 0);
    SpawnEnemy(g, 1);
    if (s.SimultanTanks > 2) {
      SpawnEnemy(g, 2);
      g.StartTimer1();
      s.SpawnRound2 = false;
    }
  }
  g.StartTimer2();
  s.LevelIntro = false;
}

void DXTimerTimer(Game& g) {
  GameState& s = g.S;
  if (!g.Display.CanDraw()) return;
  g.Display.Fill(Black);
  if (s.ShowBackground) g.Display.Draw(SprBakgrund, 0, 0);
  if (s.ShowResults)
    ResultsTick(g);
  else if (s.GameOver)
    StepBones(g);
  else if (s.LevelIntro)
    IntroTick(g);
  else if (s.Playing)
    PlayTick(g);
  else
    TitleTick(g);
  g.Display.Flip();
}

void Timer2Timer(Game& g) {
  GameState& s = g.S;
  if (s.LastFrameRate == 25) g.DXTimer.SetInterval(30);
  if (s.HomeShield > 0) {
    s.HomeShield -= 1;
    if (s.HomeShield == 0) g.Sound.Play(WaveSweepDown);
  }
  ForEachPlayerHere(s, [&](int slot) {
    if (!s.Shots[std::size_t(slot)].Active) s.Tanks[std::size_t(slot)].ShotInFlight = false;
  });
  for (TPowerUp& p : s.PowerUps) {
    if (!p.Present) continue;
    p.SecondsLeft -= 1;
    if (p.SecondsLeft >= 1 && p.SecondsLeft <= 10) p.Visible = !p.Visible;
    if (p.SecondsLeft == 0) p.Present = false;
  }
  s.LevelTime += 1;
}

}  // namespace tl
