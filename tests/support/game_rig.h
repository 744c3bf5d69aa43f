#pragma once
// A game on recording doubles without the main window: the state, the
// timers and the input component as the main window holds them, and the
// layers above the game core stood in for by doubles that only take notes.
#include <cstdint>
#include <string>
#include <vector>

#include "game/assembly/game_core.h"
#include "game/frame_loop.h"
#include "game/game.h"
#include "support/media_doubles.h"

namespace tl::test {

// What the rules reported, one line an event: "ShotFired 3", "TankDestroyed 5 0".
class RecordingEvents : public GameEvents {
 public:
  std::vector<std::string> Events;

  void EnemyEntered(int slot) override { Note("EnemyEntered", {slot}); }
  void PlayerTankEntered(int slot) override { Note("PlayerTankEntered", {slot}); }
  void TankTurned(int slot) override { Note("TankTurned", {slot}); }
  void EngineStarted(int slot) override { Note("EngineStarted", {slot}); }
  void EngineIdle(int slot) override { Note("EngineIdle", {slot}); }
  void TankHit(int slot) override { Note("TankHit", {slot}); }
  void TankDestroyed(int slot, int shooter) override { Note("TankDestroyed", {slot, shooter}); }
  void ShotFired(int slot) override { Note("ShotFired", {slot}); }
  void ShotGone(int slot) override { Note("ShotGone", {slot}); }
  void MineWentOff(int mine, int slot) override { Note("MineWentOff", {mine, slot}); }
  void BlockHit(int block) override { Note("BlockHit", {block}); }
  void BlockDestroyed(int block, int shooter) override { Note("BlockDestroyed", {block, shooter}); }
  void HomeDestroyed() override { Note("HomeDestroyed", {}); }
  void PowerUpDropped(int index) override { Note("PowerUpDropped", {index}); }
  void PowerUpTaken(int index, int slot) override { Note("PowerUpTaken", {index, slot}); }
  void NewGameStarted(std::int32_t level) override { Note("NewGameStarted", {level}); }
  void LevelSkipped(std::int32_t level) override { Note("LevelSkipped", {level}); }
  void LevelWon(std::int32_t nextLevel) override { Note("LevelWon", {nextLevel}); }
  void ResultsShown() override { Note("ResultsShown", {}); }
  void LevelScoresAnswered() override { Note("LevelScoresAnswered", {}); }
  void Continued() override { Note("Continued", {}); }
  void PlayerOut(int slot) override { Note("PlayerOut", {slot}); }
  void PlayerBack(int slot) override { Note("PlayerBack", {slot}); }
  void Paused(bool paused) override { Note("Paused", {paused ? 1 : 0}); }
  void Taunted(int wave) override { Note("Taunted", {wave}); }
  void ChatLine(const std::string& text) override { Events.push_back("ChatLine " + text); }

 private:
  void Note(const char* event, std::initializer_list<std::int32_t> args);
};

// The calls of the game core into the layers above it, noted and not acted on.
class NoteHooks : public Hooks {
 public:
  std::vector<std::string> Calls;
  void LoadLevel(const std::string&) override { Calls.push_back("LoadLevel"); }
  void NewGame() override { Calls.push_back("NewGame"); }
  void LevelWon() override { Calls.push_back("LevelWon"); }
  void PlacePlayerTank(int slot, int, int) override { Calls.push_back("PlacePlayerTank " + std::to_string(slot)); }
  void LoseLocalTank(int) override { Calls.push_back("LoseLocalTank"); }
  void HomeLost() override { Calls.push_back("HomeLost"); }
  void PaintTitle() override { Calls.push_back("PaintTitle"); }
  bool OfferHighScore(int) override {
    Calls.push_back("OfferHighScore");
    return false;
  }
  void CloseMainWindow() override { Calls.push_back("CloseMainWindow"); }
  void ShowChat() override { Calls.push_back("ShowChat"); }
  void AppendChatLine(const std::string& line) override { Calls.push_back("line " + line); }
  void ToggleFullScreen() override { Calls.push_back("ToggleFullScreen"); }
  int Count(const std::string& call) const;
};

// The play screen of one tick, the players' commands read first as the tick reads them.
inline void PlayFrame(Game& g) {
  ReadCommands(g);
  PlayTick(g);
}

// Records the game core's calls into the level layer and passes them on to
// the real one.
class SpyFlow : public Hooks {
 public:
  explicit SpyFlow(Hooks& real) : real_(real) {}
  std::vector<std::string> Calls;

  void LoadLevel(const std::string& fileName) override;
  void NewGame() override;
  void LevelWon() override;
  void PlacePlayerTank(int slot, int x, int y) override;
  void LoseLocalTank(int slot) override;
  void HomeLost() override;
  void PaintTitle() override { real_.PaintTitle(); }
  bool OfferHighScore(int slot) override;
  int Count(const std::string& call) const;

 private:
  Hooks& real_;
};

struct RecordingMedia {
  RecordingSurface Display;
  RecordingSound Sound;
  HeldInput Keys;
  ManualClock Time;
  RecordingBoxes Boxes;
};

// The machine and the game's parts, set up as the program sets them up when
// its window is created and first shown (the frame timer running).
struct GameParts : RecordingMedia, GameCore {
  explicit GameParts(const std::string& programDir = "./", std::uint32_t seed = 1);
  Game GameOn(Hooks& flow, GameEvents& events);
  // One turn of the idle loop: due game timers, then a frame tick if one is due.
  void Pump(Game& g);
  // Turns of the idle loop 31 ms apart, as the frame timer delivers its ticks.
  void Ticks(Game& g, int n);
};

// The game core alone on recording doubles: the layers above take notes.
struct GameRig : GameParts {
  NoteHooks Flow;
  RecordingEvents Reported;
  Game G = GameOn(Flow, Reported);

  using GameParts::GameParts;
  void Ticks(int n) { GameParts::Ticks(G, n); }
  GameEvents& Listener() { return Reported; }
  void ClearRecords() {
    Flow.Calls.clear();
    Reported.Events.clear();
  }
};

}  // namespace tl::test
