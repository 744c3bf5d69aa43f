#include "frontend/main_form.h"

#include <algorithm>

#include "frontend/title_screen.h"
#include "game/enemies.h"
#include "game/frame_loop.h"
#include "play/key_handlers.h"
#include "play/messages_in.h"
#include "play/two_player.h"

namespace tl {

std::string WithTrailingSeparator(const std::string& dir) {
  if (!dir.empty() && dir.back() == '/') return dir;
  return dir + "/";
}

namespace {
InputSource& NoSecondKeys() {
  static NoInput none;
  return none;
}
}  // namespace

MainForm::MainForm(Platform p, FrontEnd f)
    : DXInput(p.Keys),
      SecondInput(p.SecondKeys ? *p.SecondKeys : NoSecondKeys()),
      Wire(S, p.Net),
      G{S, p.Display, p.Sound, DXInput, Wire, Rnd, p.Time, DXTimer, Timer1, Timer2, p.Boxes, *this, &SecondInput},
      registry_(f.Registry ? *f.Registry : noStore_),
      nameBox_(f.NameBox ? *f.NameBox : noBoxes_) {
  Attach(G);
  DXTimer.SetInterval(31);
}

void MainForm::FormCreate(const std::string& programDir, std::uint32_t seed) {
  S.CheatBuffer.clear();
  S.OtherPlayerMoving = false;
  S.Local().EngineRunning = false;
  S.SinglePlayer = true;
  S.TitleFrame = 0;
  HighScores.Read(registry_);
  S.SpawnPoints = {{{0, 0}, {320, 0}, {600, 0}}};
  S.LevelNumber = 1;
  Rnd.Seed(seed);
  S.ProgramDir = WithTrailingSeparator(programDir);
  S.LevelsDir = S.ProgramDir + "levels/";
  S.BlockCount = 0;
  S.LocalPlayer = 0;
  S.SinglePlayer = true;
  S.IsHost = false;
}

void MainForm::FormClose() { HighScores.Write(registry_); }

// With two players on this computer each entry says whose it is.
bool MainForm::OfferHighScore(int slot) {
  if (!PlayedHere(S, slot)) return false;
  const TPlayer& p = S.Player(slot);
  const std::string whose = S.SameComputer ? "Player " + std::to_string(slot + 1) : "";
  return HighScores.Offer(nameBox_, p.TotalScore, p.LevelsWon, S.Cheated, whose);
}

void MainForm::DXDrawInitialize() {
  G.EnableFrameTimer(true);
  Heard({HandledEvent::DisplayOn});
}

void MainForm::DXDrawFinalize() {
  G.EnableFrameTimer(false);
  Heard({HandledEvent::DisplayOff});
}

void MainForm::Activate() {
  DXTimer.Activate(G.Now());
  Heard({HandledEvent::Activated});
}

void MainForm::Deactivate() {
  DXTimer.Deactivate();
  Heard({HandledEvent::Deactivated});
}

void MainForm::KeyDown(Key key, bool alt) {
  FormKeyDown(G, key, alt);
  Heard({HandledEvent::KeyDown, key, alt});
}

void MainForm::KeyUp(Key key) {
  FormKeyUp(G, key);
  Heard({HandledEvent::KeyUp, key});
}

void MainForm::KeyPress(char ch) {
  FormKeyPress(G, ch);
  Heard({HandledEvent::KeyPress, Key::Other, false, ch});
}

void MainForm::DXPlay1AddPlayer(const TDXPlayPlayer& player) {
  // Only the other player is announced, never this side's own.
  if (player.Remote) OtherPlayerJoined(G, player.Name);
}

void MainForm::DXPlay1DeletePlayer(const TDXPlayPlayer& player) { OtherPlayerLeft(G, player.Name); }

void MainForm::DXPlay1Message(const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
  OnMessage(G, data, size, from.Name);
  Heard({HandledEvent::Message, Key::Other, false, 0, data, size});
}

void MainForm::DXPlay1BecomeHost() {
  BecomeHost(G);
  Heard({HandledEvent::BecameHost});
}

void MainForm::PaintTitle() { PaintTitleScreen(G, HighScores); }

void MainForm::Pump() {
  const std::uint32_t now = G.Now();
  if (Timer2.Fire(now)) {
    Timer2Timer(G);
    Heard({HandledEvent::Second});
  }
  if (Timer1.Fire(now)) {
    Timer1Timer(G);
    Heard({HandledEvent::EntryTimer});
  }
  if (DXTimer.Poll(G.Now())) {
    DXTimerTimer(G);
    Heard({HandledEvent::FrameTick});
  }
}

std::optional<std::uint32_t> MainForm::SleepBudget() {
  const std::uint32_t now = G.Now();
  std::optional<std::uint32_t> wait;
  for (auto due : {DXTimer.MillisecondsToNextTick(now), Timer1.MillisecondsToFire(now), Timer2.MillisecondsToFire(now)})
    if (due) wait = wait ? std::min(*wait, *due) : *due;
  return wait;
}

}  // namespace tl
