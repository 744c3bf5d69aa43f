#include "game/status_line.h"

#include "game/game.h"

namespace tl {

namespace {

constexpr std::int32_t LineY = 20;  // below the first line of the title and the HUD's time

bool OnTitleOrGameOver(const GameState& s) {
  return s.GameOver || !(s.ShowResults || s.LevelIntro || s.Playing);
}

}  // namespace

std::string StatusLineText(const GameState& s) {
  if (s.SinglePlayer || s.SameComputer) return {};
  const std::string& name = s.OtherPlayerName;
  if (s.PausedByOther) return "Paused by " + (name.empty() ? "the other player" : name);
  const std::string who = name.empty() ? "The other player" : name;
  switch (s.OtherDoing) {
    case Doing::ChoosingName: return who + " is choosing a name";
    case Doing::ReadingMessage: return who + " is reading a message";
    case Doing::Playing: break;
  }
  // Only the host starts a game: the side that joined waits on its title and
  // after a game over.
  if (!s.IsHost && OnTitleOrGameOver(s)) return "waiting for the host";
  return {};
}

// Centred, yellow on a black shadow over whatever the screen shows. The
// canvas font is left as it was found: the HUD paints with what it finds.
void PaintStatusLine(Game& g) {
  const std::string text = StatusLineText(g.S);
  if (text.empty()) return;
  TextCanvas& c = g.Display.BeginText();
  const CanvasFont before = c.Font;
  c.BrushClear = true;
  c.SetFont("Comic Sans MS");
  c.SetSize(12);
  c.SetStyle(FontBold);
  const std::int32_t x = RoundHalfEven(std::int64_t(g.Display.Width()) - c.TextWidth(text), 2);
  c.SetColor(Black);
  c.TextOut(x + 1, LineY + 1, text);
  c.SetColor(Yellow);
  c.TextOut(x, LineY, text);
  c.Font = before;
  g.Display.EndText();
}

void ShowStatusNow(Game& g) {
  if (!g.Display.CanDraw()) return;
  PaintStatusLine(g);
  g.Display.Flip();
}

}  // namespace tl
