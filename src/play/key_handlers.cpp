#include "play/key_handlers.h"

#include "game/game.h"
#include "game/local_controls.h"
#include "levels/game_flow.h"
#include "levels/players.h"
#include "play/cheat_codes.h"
#include "play/pause.h"

namespace tl {

namespace {

// Only the side that decides may start a game or skip a level.
bool MayRunTheGame(const Game& g) { return g.S.IsHost || g.S.SinglePlayer; }

void EscapeKey(Game& g) {
  g.EnableFrameTimer(false);
  g.S.GameOver = false;
  g.S.LevelIntro = false;
  g.Timer1.Stop();
  g.Timer2.Stop();
  for (int wave = 1; wave <= 6; ++wave) g.Sound.Stop(wave);
  g.Flow.CloseMainWindow();
}

// Paused is the frame timer switched off. Both sides are told, whatever the mode.
void PauseKey(Game& g) {
  if (g.DXTimer.Enabled()) {
    g.Events.Paused(true);
    PauseGame(g);
  } else {
    g.Events.Paused(false);
    ResumeGame(g);
  }
}

// Enter after being out continues (with two players on this computer, once
// both are out, it ends the game); otherwise the typed letters are tested as a
// code, and when they are none Enter is the continue key.
void EnterKey(Game& g) {
  GameState& s = g.S;
  if (s.SameComputer && s.GameOver) {
    EndGameOfTwoHere(g);
  } else if (s.Playing && s.Local().Out) {
    ContinueAfterOut(g, s.LocalPlayer);
  } else if (!ApplyCheatCode(g)) {
    UseUp(g.Input, Press::Start);
    s.StartRequested = true;
    g.Events.Continued();
  }
  s.CheatBuffer.clear();
}

// F5 to F8: the taunts, heard on both sides.
void TauntKey(Game& g, int wave) {
  g.Sound.SetVolume(wave, 0);
  g.Sound.Play(wave);
  g.Events.Taunted(wave);
}

}  // namespace

// Each test stands alone: Alt+Enter runs the Enter entry first and then the
// full-screen switch.
void FormKeyDown(Game& g, Key key, bool alt) {
  if (key == Key::Escape) EscapeKey(g);
  if (key == Key::F9) g.Flow.ShowChat();
  if (key == Key::Pause) PauseKey(g);
  if (key == Key::Enter) EnterKey(g);
  // Space is also button 1; the one-shot-in-flight rule keeps the two paths
  // from firing twice.
  if (key == Key::Space) ObeyPresses(g, g.S.LocalPlayer, PlayerCommand{.Fire = true});
  if (key == Key::M) ObeyPresses(g, g.S.LocalPlayer, PlayerCommand{.Mine = true});
  if (key == Key::F2 && MayRunTheGame(g)) RestartAtNextLevel(g);
  if (key == Key::Enter && alt) g.Flow.ToggleFullScreen();
}

void FormKeyUp(Game& g, Key key) {
  if (key == Key::F1 && MayRunTheGame(g)) NewGame(g);
  if (key == Key::F5) TauntKey(g, WaveIamdead);
  if (key == Key::F6) TauntKey(g, WaveDenvilljagha);
  if (key == Key::F7) TauntKey(g, WaveThankyou);
  if (key == Key::F8) TauntKey(g, WaveWatchhouse);
}

void FormKeyPress(Game& g, char ch) { CollectCheatLetter(g.S.CheatBuffer, ch); }

}  // namespace tl
