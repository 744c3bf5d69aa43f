#include "game/status_line.h"

#include <string_view>

#include "game/game.h"

namespace tl {

namespace {

constexpr std::int32_t LineY = 20;  // below the first line of the title and the HUD's time

bool OnTitleOrGameOver(const GameState& s) {
  return s.GameOver || !(s.ShowResults || s.LevelIntro || s.Playing);
}

}  // namespace

void WriteStatusLine(const GameState& s, std::string& text) {
  text.clear();
  if (s.SinglePlayer || s.SameComputer) return;
  const std::string& name = s.OtherPlayerName;
  if (s.PausedByOther) {
    text.assign("Paused by ").append(name.empty() ? "the other player" : name);
    return;
  }
  const std::string_view who = name.empty() ? std::string_view("The other player") : std::string_view(name);
  switch (s.OtherDoing) {
    case Doing::ChoosingName: text.assign(who).append(" is choosing a name"); return;
    case Doing::ReadingMessage: text.assign(who).append(" is reading a message"); return;
    case Doing::Playing: break;
  }
  // Only the host starts a game: the side that joined waits on its title and
  // after a game over.
  if (!s.IsHost && OnTitleOrGameOver(s)) text.assign("waiting for the host");
}

std::string StatusLineText(const GameState& s) {
  std::string text;
  WriteStatusLine(s, text);
  return text;
}

// Centred, yellow on a black shadow over whatever the screen shows. The
// canvas font is left as it was found: the HUD paints with what it finds.
void PaintStatusLine(Game& g) {
  // Built in a kept buffer: a line shown for a long while must not allocate
  // every frame.
  static std::string text;
  WriteStatusLine(g.S, text);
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
