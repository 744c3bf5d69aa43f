/*
 * Implements the game rig's recording doubles. Events become text lines, and the note hooks and
 * the spy count calls by their exact text. The game parts start the frame timer and step the game
 * 31 ms at a time.
 */
#include "support/game_rig.h"

#include <algorithm>

#include "game/enemies.h"
#include "game/frame_loop.h"

namespace tl::test {

void RecordingEvents::Note(const char* event, std::initializer_list<std::int32_t> args) {
  std::string line = event;
  // Each argument follows a space, so TankDestroyed with 5 and 0 becomes "TankDestroyed 5 0".
  for (std::int32_t a : args) line += " " + std::to_string(a);
  Events.push_back(line);
}

int NoteHooks::Count(const std::string& call) const { return int(std::count(Calls.begin(), Calls.end(), call)); }

void SpyFlow::LoadLevel(const std::string& fileName) {
  // The call is noted before it is passed on, so calls the real layer makes back in are listed
  // after it.
  Calls.push_back("LoadLevel");
  real_.LoadLevel(fileName);
}
void SpyFlow::NewGame() {
  Calls.push_back("NewGame");
  real_.NewGame();
}
void SpyFlow::LevelWon() {
  Calls.push_back("LevelWon");
  real_.LevelWon();
}
void SpyFlow::PlacePlayerTank(int slot, int x, int y) {
  Calls.push_back("PlacePlayerTank " + std::to_string(slot));
  real_.PlacePlayerTank(slot, x, y);
}
void SpyFlow::LoseLocalTank(int slot) {
  Calls.push_back("LoseLocalTank");
  real_.LoseLocalTank(slot);
}
void SpyFlow::HomeLost() {
  Calls.push_back("HomeLost");
  real_.HomeLost();
}
bool SpyFlow::OfferHighScore(int slot) {
  Calls.push_back("OfferHighScore");
  return real_.OfferHighScore(slot);
}
// Only whole lines are matched, so "PlacePlayerTank" alone matches none of the entries tagged with
// a slot.
int SpyFlow::Count(const std::string& call) const {
  return int(std::count(Calls.begin(), Calls.end(), call));
}

GameParts::GameParts(const std::string& programDir, std::uint32_t seed) : GameCore(Keys) {
  SetUp(programDir, seed);
  // The frame timer starts enabled at the clock's current time, as when the window is first shown.
  DXTimer.SetEnabled(true, Time.Milliseconds());
}

Game GameParts::GameOn(Hooks& flow, GameEvents& events) {
  return GameCore::GameOn(Display, Sound, events, Time, Boxes, flow);
}

void GameParts::Pump(Game& g) { tl::Pump(g); }

void GameParts::Ticks(Game& g, int n) {
  for (int i = 0; i < n; ++i) {
    Time.Advance(31);
    Pump(g);
  }
}

}  // namespace tl::test
