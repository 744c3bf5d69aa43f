#include "game/frame_loop.h"

#include "game/enemies.h"
#include "game/game.h"
#include "game/local_controls.h"
#include "game/paint_frame.h"
#include "game/player_command.h"
#include "game/results_screen.h"
#include "game/shots.h"
#include "game/status_line.h"
#include "game/tanks.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {

// Whether the screen of this tick listens to a player's controls. A player
// out of a game alone or over the network, and the bouncing picture of such
// a game, listen to nothing; the title listens to this side's player.
bool ScreenListensTo(const GameState& s, int slot) {
  if (s.ShowResults) return true;
  if (s.GameOver) return s.SameComputer;
  if (s.LevelIntro) return true;
  if (s.Playing) return s.SameComputer || !s.Player(slot).Out;
  return slot == s.LocalPlayer;
}


// The start button of a player played here was pressed this tick: used up,
// and true for whoever asks.
bool StartPressed(Game& g, int slot) {
  if (!g.Commands[std::size_t(slot)].Start) return false;
  UseUp(*g.ControlsOf(slot), Press::Start);
  return true;
}

// At this computer a player's start button is their Enter: it brings a
// player who is out back into the game. Alone and over the network Enter is
// the one way back, as it always was.
bool StartBringsBack(const Game& g, int slot) { return g.S.SameComputer && g.S.Player(slot).Out; }

// On past the results, a player who was out coming back first.
void ResultsTick(Game& g) {
  PaintResults(g);
  ForEachPlayerHere(g.S, [&](int slot) {
    if (!StartPressed(g, slot)) return;
    if (StartBringsBack(g, slot)) g.Flow.ContinueAfterOut(slot);
    g.S.StartRequested = true;
  });
  if (g.S.StartRequested) {
    g.S.ShowResults = false;
    g.Flow.LoadLevel(LevelFileName(g.S, g.S.LevelNumber));
    g.Events.Continued();
  }
}

void IntroTick(Game& g) {
  ForEachPlayerHere(g.S, [&](int slot) {
    if (!StartPressed(g, slot)) return;
    g.Events.Continued();
    g.S.StartRequested = true;
  });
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
  const bool fresh = g.Commands[std::size_t(g.S.LocalPlayer)].StartFresh;
  UseUp(g.Input, Press::Start);
  if (fresh) g.Flow.NewGame();
}

// Both players at this computer out: either one's start button ends the
// game as Enter does.
void GameOverTick(Game& g) {
  StepBones(g);
  if (!g.S.SameComputer) return;
  bool ended = false;
  ForEachPlayerHere(g.S, [&](int slot) { ended = StartPressed(g, slot) || ended; });
  if (ended) g.Flow.EndGameOfTwoHere();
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
// player's tank is on the field.
void PlayerControl(Game& g, int slot) {
  const PlayerCommand& c = g.Commands[std::size_t(slot)];
  if (g.S.Player(slot).Out) {
    if (StartBringsBack(g, slot) && StartPressed(g, slot)) g.Flow.ContinueAfterOut(slot);
    return;
  }
  if (!g.S.Tanks[std::size_t(slot)].Alive) return;
  ActOnPresses(g, slot, c);
  Steer(g, slot, c.Dir);
}

// A side that became host in a level whose start the old host never played
// (it left in its intro, while this side had cut its own short) plays that
// start itself: its player's tank and the first enemies, or the level could
// never be won.
void TakeOverLevelStart(Game& g) {
  GameState& s = g.S;
  if (!s.HostStartAwaited) return;
  s.HostStartAwaited = false;
  const int own = s.LocalPlayer;
  if (!s.Tanks[std::size_t(own)].Alive && !s.Local().Out) g.Flow.PlacePlayerTank(own, own == 0 ? 200 : 400, 440);
  FirstEntries(g);
}

}  // namespace

void ReadCommands(Game& g) {
  for (int slot : {0, 1}) {
    InputDevice* controls = g.ControlsOf(slot);
    const bool listening = controls && ScreenListensTo(g.S, slot);
    g.Commands[std::size_t(slot)] = listening ? ReadCommand(*controls) : PlayerCommand{};
  }
}

void WorldUpdate(Game& g) {
  GameState& s = g.S;
  if (g.Authoritative()) {
    TakeOverLevelStart(g);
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

void PlayTick(Game& g) {
  PaintGround(g);
  PaintHome(g);
  ForEachPlayerHere(g.S, [&](int slot) { PlayerControl(g, slot); });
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
    FirstEntries(g);
  } else {
    // Play began here before it did on the host, whose start places this
    // side's tank.
    s.HostStartAwaited = !s.Tanks[std::size_t(s.LocalPlayer)].Alive;
  }
  g.StartTimer2();
  s.LevelIntro = false;
}

void DXTimerTimer(Game& g) {
  GameState& s = g.S;
  if (!g.Display.CanDraw()) return;
  g.Display.Fill(Black);
  if (s.ShowBackground) g.Display.Draw(SprBakgrund, 0, 0);
  ReadCommands(g);
  if (s.ShowResults)
    ResultsTick(g);
  else if (s.GameOver)
    GameOverTick(g);
  else if (s.LevelIntro)
    IntroTick(g);
  else if (s.Playing)
    PlayTick(g);
  else
    TitleTick(g);
  PaintStatusLine(g);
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
