#include "frontend/main_form.h"

#include "frontend/title_screen.h"

namespace tl {

MainForm::MainForm(Platform p, FrontEnd f)
    : GameAssembly(p), registry_(f.Registry ? *f.Registry : noStore_), nameBox_(f.NameBox ? *f.NameBox : noBoxes_, Wire) {}

void MainForm::FormCreate(const std::string& programDir, std::uint32_t seed) {
  HighScores.Read(registry_);
  Create(programDir, seed);
}

void MainForm::FormClose() { HighScores.Write(registry_); }

// With two players on this computer each entry says whose it is; the
// computer partner's scores are no player's.
bool MainForm::OfferHighScore(int slot) {
  if (!PlayedHere(S, slot) || (S.ComputerPartner && slot != S.LocalPlayer)) return false;
  const TPlayer& p = S.Player(slot);
  const std::string whose = S.SameComputer ? "Player " + std::to_string(slot + 1) : "";
  return HighScores.Offer(nameBox_, p.TotalScore, p.LevelsWon, S.Cheated, whose);
}

void MainForm::PaintTitle() { PaintTitleScreen(G, HighScores); }

}  // namespace tl
