#include "game/results_screen.h"

#include <string>

#include "game/game.h"
#include "game/tank_kinds.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {
// A row of the tally: the enemies of a kind the level brought, or the blocks
// of a kind a player broke.
struct TallyRow {
  int Sprite;
  std::int32_t (*LevelCount)(const GameState&);
  std::int32_t (*PlayerCount)(const TPlayer&);
  std::int32_t Points;

  std::int32_t CountFor(const GameState& s, const TPlayer& p) const { return LevelCount ? LevelCount(s) : PlayerCount(p); }
};
// Smart tanks have no row; the products are shown, never added anywhere.
constexpr TallyRow Rows[7] = {
    {SprSnabbV, [](const GameState& s) { return s.LevelFast; }, nullptr, TankPoints(KindFast)},
    {SprLitenV, [](const GameState& s) { return s.LevelSmall; }, nullptr, TankPoints(KindSmall)},
    {SprStorV, [](const GameState& s) { return s.LevelLarge; }, nullptr, TankPoints(KindLarge)},
    {SprBautaV, [](const GameState& s) { return s.LevelBauta; }, nullptr, TankPoints(KindBauta)},
    {SprTegel, nullptr, [](const TPlayer& p) { return p.BricksDestroyed; }, BlockPoints(BlockBrick)},
    {SprSten, nullptr, [](const TPlayer& p) { return p.StonesDestroyed; }, BlockPoints(BlockStone)},
    {SprBro, nullptr, [](const TPlayer& p) { return p.BridgesDestroyed; }, BlockPoints(BlockBridge)},
};
constexpr std::int32_t RowY(int row) { return 20 + 50 * row; }

// This side's player's lines, and over the network the other player's scores.
void PaintScoreLines(const GameState& s, TextCanvas& c) {
  c.TextOut(10, 380, "Shots fired:");
  c.TextOut(190, 380, std::to_string(s.Local().ShotsFired));
  c.TextOut(280, 380, "Level score:");
  c.TextOut(470, 380, std::to_string(s.Local().LevelScore));
  c.TextOut(10, 410, "Level time:");
  c.TextOut(190, 410, std::to_string(s.LevelTime));
  c.TextOut(280, 410, "Total score:");
  c.TextOut(470, 410, std::to_string(s.Local().TotalScore));

  if (!s.SinglePlayer) {
    // The other player is player 2 on the host's screen, player 1 on the
    // screen of the side that joined.
    const std::string other = s.LocalPlayer == 0 ? "P2" : "P1";
    c.SetColor(Yellow);
    c.TextOut(280, 440, other + " score:");
    c.TextOut(470, 440, std::to_string(s.Other().TotalScore));
    c.TextOut(10, 440, other + " lvl score:");
    c.TextOut(190, 440, std::to_string(s.Other().LevelScore));
  }
}

// Two players at this computer: the blocks player 2 broke beside player 1's,
// and below the line a column of figures for each player.
void PaintBothPlayersLines(const GameState& s, TextCanvas& c) {
  c.SetSize(14);
  c.SetColor(Yellow);
  for (int r = 0; r < 7; ++r)
    if (!Rows[r].LevelCount) c.TextOut(560, RowY(r) + 6, "P2: " + std::to_string(Rows[r].PlayerCount(s.Other())));
  c.SetSize(18);
  const auto line = [&](std::int32_t y, const char* label, std::int32_t first, std::int32_t second) {
    c.SetColor(Red);
    c.TextOut(10, y, label);
    c.TextOut(190, y, std::to_string(first));
    c.SetColor(Yellow);
    c.TextOut(330, y, std::to_string(second));
  };
  c.SetColor(Red);
  c.TextOut(190, 376, "Player 1");
  c.TextOut(450, 376, "Level time: " + std::to_string(s.LevelTime));
  c.SetColor(Yellow);
  c.TextOut(330, 376, "Player 2");
  line(400, "Shots fired:", s.Local().ShotsFired, s.Other().ShotsFired);
  line(424, "Level score:", s.Local().LevelScore, s.Other().LevelScore);
  line(448, "Total score:", s.Local().TotalScore, s.Other().TotalScore);
}

}  // namespace

void PaintResults(Game& g) {
  const GameState& s = g.S;
  for (int r = 0; r < 7; ++r) g.Display.Draw(Rows[r].Sprite, 200, RowY(r));

  TextCanvas& c = g.Display.BeginText();
  c.BrushClear = true;
  c.SetFont("Comic Sans MS");
  c.SetColor(Yellow);
  c.SetStyle(FontBold | FontUnderline);
  c.TextOut(20, 5, "Results of:");
  c.SetColor(Blue);
  c.SetSize(14);
  c.SetStyle(FontBold);
  c.TextOut(20, 50, "Level " + std::to_string(s.ResultsLevel));
  c.SetSize(12);
  c.SetStyle(0);
  c.SetColor(Green);
  c.TextOut(20, 80, s.LevelName);
  c.SetColor(Red);
  c.TextOut(20, 110, "Difficulty: " + s.DifficultyText);

  c.SetSize(20);
  c.SetColor(Blue);
  c.SetStyle(FontBold);
  for (int r = 0; r < 7; ++r) {
    const std::int32_t count = Rows[r].CountFor(s, s.Local());
    c.TextOut(300, RowY(r), "X");
    c.TextOut(370, RowY(r), std::to_string(count));
    c.TextOut(420, RowY(r), "=");
    c.TextOut(470, RowY(r), std::to_string(std::int64_t(count) * Rows[r].Points));
  }

  c.SetColor(Red);
  c.SetPen(Red, 3);
  c.MoveTo(150, 370);
  c.LineTo(520, 370);
  if (s.SameComputer)
    PaintBothPlayersLines(s, c);
  else
    PaintScoreLines(s, c);
  g.Display.EndText();
}

}  // namespace tl
