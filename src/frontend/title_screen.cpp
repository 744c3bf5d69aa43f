#include "frontend/title_screen.h"

#include <string>

#include "frontend/storage/high_scores.h"
#include "game/game.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {
Colour PlaceColour(int place) {
  if (place <= 3) return Rgb(0, 255, 255);
  if (place <= 6) return Rgb(0, 0, 255);
  if (place <= 9) return Rgb(255, 0, 0);
  return Rgb(255, 255, 0);
}
}  // namespace

void PaintTitleScreen(Game& g, const HighScoreTable& table) {
  GameState& s = g.S;
  TextCanvas& c = g.Display.BeginText();
  c.BrushClear = true;
  c.SetFont("Comic Sans MS");
  c.SetColor(White);
  c.SetSize(12);
  c.TextOut(0, 0, "Press F1 or Button4 to start new game, ESC to Quit");
  c.SetColor(Rgb(0, 255, 0));
  c.SetSize(18);
  c.SetPen(Rgb(0, 255, 0), 2);
  c.Rectangle(50, 80, 590, 410);
  if (s.Local().TotalScore > 0) {
    c.TextOut(300, 420, "Your Score - ");
    const std::string score = std::to_string(s.Local().TotalScore);
    c.TextOut(550 - c.TextWidth(score), 420, score);
  }
  // Two players at this computer: the second player's score of the last game below.
  if (s.SameComputer && s.Other().TotalScore > 0) {
    c.SetColor(Rgb(255, 255, 0));
    c.TextOut(300, 446, "P2 Score - ");
    const std::string score = std::to_string(s.Other().TotalScore);
    c.TextOut(550 - c.TextWidth(score), 446, score);
  }
  for (int place = 1; place <= 10 && place <= int(table.Entries.size()); ++place) {
    const HighScoreEntry& e = table.Entries[std::size_t(place - 1)];
    const SplitEntry parts = SplitEntryText(e.Text);
    const std::int32_t y = 60 + 30 * place;
    c.SetColor(PlaceColour(place));
    const std::string number = std::to_string(place);
    c.TextOut(100 - c.TextWidth(number), y, number + "   -   " + parts.Name);
    const std::string score = std::to_string(e.Score);
    c.TextOut(500 - c.TextWidth(score), y, score + " - " + parts.Levels);
  }
  g.Display.EndText();
  // A period of 64 lines, one step of 4 a frame.
  // Only the low eight bits of the phase matter, so it never overflows.
  const std::int32_t phase = static_cast<std::int32_t>((static_cast<std::uint32_t>(s.TitleFrame) * 4u) & 255u);
  g.Display.DrawWaveX(SprHighscore, RoundHalfEven(std::int64_t(g.Display.Width()) - 305, 2), 30, 305, 64, 4, 64, phase);
  // The counter runs for as long as the title is up; past its top it wraps.
  s.TitleFrame = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.TitleFrame) + 1u);
}

}  // namespace tl
