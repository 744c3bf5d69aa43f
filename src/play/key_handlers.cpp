#include "play/key_handlers.h"

#include "game/game.h"

namespace tl {

namespace {

void EscapeKey(Game& g) {
  g.EnableFrameTimer(false);
  g.S.GameOver = false;
  g.S.LevelIntro = false;
  g.Timer1.Stop();
  g.Timer2.Stop();
  for (int wave = 1; wave <= 6; ++wave) g.Sound.Stop(wave);
  g.Flow.CloseMainWindow();
}

}  // namespace

void FormKeyDown(Game& g, Key key, bool alt) {
  if (key == Key::Escape) EscapeKey(g);
  if (key == Key::Enter && alt) g.Flow.ToggleFullScreen();
}

void FormKeyUp(Game&, Key) {}

void FormKeyPress(Game&, char) {}

}  // namespace tl
