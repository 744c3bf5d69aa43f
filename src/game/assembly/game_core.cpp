/*
 * Sets up the game's shared parts and drives its idle loop. GameCore owns the state, the
 * generator, the timers and both players' controls. SetUp resets the state for a new game, and
 * GameOn lends those parts out as a Game of references. Pump and SleepBudget then run and schedule
 * the timers of that Game.
 */
#include "game/assembly/game_core.h"

#include <algorithm>

#include "game/enemies.h"
#include "game/frame_loop.h"

namespace tl {

namespace {
// One static NoInput shared by every GameCore built without second keys, so SecondInput always has
// an object to bind to.
InputSource& NoSecondKeys() {
  static NoInput none;
  return none;
}
}  // namespace

std::string WithTrailingSeparator(const std::string& dir) {
  // "levels" becomes "levels/", "levels/" is kept as is, and an empty dir becomes "/".
  if (!dir.empty() && dir.back() == '/') return dir;
  return dir + "/";
}

GameCore::GameCore(InputSource& keys, InputSource* secondKeys)
    : DXInput(keys), SecondInput(secondKeys ? *secondKeys : NoSecondKeys()) {
  DXTimer.SetInterval(31);
}

Game GameCore::GameOn(Surface& display, SoundList& sound, GameEvents& events, Clock& time, MessageBoxes& boxes,
                      Hooks& flow) {
  return Game{S, display, sound, DXInput, events, Rnd, time, DXTimer, Timer1, Timer2, boxes, flow, &SecondInput};
}

void GameCore::SetUp(const std::string& programDir, std::uint32_t seed) {
  S.CheatBuffer.clear();
  S.OtherPlayerMoving = false;
  S.Local().EngineRunning = false;
  S.TitleFrame = 0;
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

void Pump(Game& g, HandledEvents* heard) {
  const auto tell = [&](HandledEvent::Kind kind) {
    if (heard) heard->Handled({kind});
  };
  const std::uint32_t now = g.Now();
  if (g.Timer2.Fire(now)) {
    Timer2Timer(g);
    tell(HandledEvent::Second);
  }
  if (g.Timer1.Fire(now)) {
    Timer1Timer(g);
    tell(HandledEvent::EntryTimer);
  }
  // The frame timer reads the clock afresh, after any game timer handlers above have run.
  if (g.DXTimer.Poll(g.Now())) {
    DXTimerTimer(g);
    tell(HandledEvent::FrameTick);
  }
}

std::optional<std::uint32_t> SleepBudget(Game& g) {
  const std::uint32_t now = g.Now();
  std::optional<std::uint32_t> wait;
  for (auto due : {g.DXTimer.MillisecondsToNextTick(now), g.Timer1.MillisecondsToFire(now), g.Timer2.MillisecondsToFire(now)})
    if (due) wait = wait ? std::min(*wait, *due) : *due;
  return wait;
}

}  // namespace tl
