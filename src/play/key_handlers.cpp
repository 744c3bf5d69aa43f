#include "play/key_handlers.h"

#include "game/game.h"
#include "game/local_controls.h"
#include "levels/game_flow.h"
#include "media/machinery/keyboard_map.h"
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

// Paused is the frame timer switched off. Both sides are told, whatever the
// mode. Pausing or going on, this side's player is the one who did it.
void PauseKey(Game& g) {
  g.S.PausedByOther = false;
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
// code, and when they are none Enter is the continue key. On the results
// screen the continue is told as the screen is left, in the next tick: told
// here as well, the other side would take the second as the skip of its
// next intro.
void EnterKey(Game& g) {
  GameState& s = g.S;
  if (s.SameComputer && s.GameOver) {
    EndGameOfTwoHere(g);
  } else if (s.Playing && s.Local().Out) {
    ContinueAfterOut(g, s.LocalPlayer);
  } else if (!ApplyCheatCode(g)) {
    UseUp(g.Input, Press::Start);
    s.StartRequested = true;
    if (!s.ShowResults) g.Events.Continued();
  }
  s.CheatBuffer.clear();
}

// The slot a key's player plays in here: the first player's keys are this
// side's player's; the second player's only count at this computer, and not
// when the computer plays player 2.
int SlotOfKeyPlayer(const GameState& s, int player) {
  if (player == 0) return s.LocalPlayer;
  if (player == 1 && SecondPlayerAtKeyboard(s)) return s.LocalPlayer == 0 ? 1 : 0;
  return -1;
}

// A key of a player's fire, mine or start. The keys that act at once do so
// on the player's tank as the key goes down (a press that cannot act then is
// gone, as it always was); any other press goes into the player's controls
// and waits there for the tick. A paused game takes no presses.
void PressKey(Game& g, Key key) {
  const KeyUse use = UseOfKey(key);
  if (use.Player < 0 || !IsPress(use.State)) return;
  const int slot = SlotOfKeyPlayer(g.S, use.Player);
  InputDevice* controls = slot < 0 ? nullptr : g.ControlsOf(slot);
  if (!controls) return;
  if (use.AtOnce)
    ObeyPresses(g, slot, OnlyPress(use.State));
  else if (g.DXTimer.Enabled())
    controls->Press(use.State);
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
  PressKey(g, key);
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

// At this computer the second player's keys are theirs alone: the letters
// they type while steering never come here (the keyboard drops them by the
// keys' places), so they never reach a code the first player types.
void FormKeyPress(Game& g, char ch) { CollectCheatLetter(g.S.CheatBuffer, ch); }

}  // namespace tl
