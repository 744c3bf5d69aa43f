/*
 * Gives each field of the game's records, and of the state itself, a text name. Each field is
 * passed with its name to a function the caller supplies, so one visitor can write a JSON dump and
 * another can set a single value by name. Every Visit function takes its record by non-const
 * reference, so f gets a reference it may write through. Player counters are reached through
 * s.Local(), s.Other() and s.Player(i), so a name such as Lives means whichever player Local()
 * returns, not a fixed player number.
 */
#pragma once
// The game state by field name: for dumping it as JSON and for poking single values.
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace tl {

// Calls f(name, field) for every field of a record, in the order of the record.
template <class F>
void VisitTank(TTank& t, F&& f) {
  // f is called with fields of several types here (32-bit integers, bytes such as Dir, and flags
  // such as Alive), so it must accept each of them, as a generic lambda does.
  f("Kind", t.Kind); f("X", t.X); f("Y", t.Y); f("Width", t.Width); f("Height", t.Height);
  f("Armour", t.Armour); f("Speed", t.Speed); f("ShotSpeed", t.ShotSpeed); f("AmmoKind", t.AmmoKind);
  f("ShotInFlight", t.ShotInFlight); f("Alive", t.Alive); f("Dir", t.Dir); f("CarriesPowerUp", t.CarriesPowerUp);
  f("Terrain", t.Terrain); f("MinesLaid", t.MinesLaid);
}
template <class F>
void VisitShot(TShot& s, F&& f) {
  // A shot's owner is stored as a tank slot number in Owner, and FromEnemy is kept alongside it as
  // its own field.
  f("X", s.X); f("Y", s.Y); f("Width", s.Width); f("Height", s.Height); f("Speed", s.Speed); f("Kind", s.Kind);
  f("FromEnemy", s.FromEnemy); f("Owner", s.Owner); f("Active", s.Active); f("Dir", s.Dir);
}
template <class F>
void VisitMine(TMine& m, F&& f) {
  f("X", m.X); f("Y", m.Y); f("Width", m.Width); f("Height", m.Height); f("Active", m.Active);
}
template <class F>
void VisitBlock(TBlock& b, F&& f) {
  f("Kind", b.Kind); f("X", b.X); f("Y", b.Y); f("Width", b.Width); f("Height", b.Height);
  f("Strength", b.Strength); f("Present", b.Present);
}
template <class F>
void VisitPowerUp(TPowerUp& p, F&& f) {
  f("Kind", p.Kind); f("X", p.X); f("Y", p.Y); f("Present", p.Present); f("SecondsLeft", p.SecondsLeft);
  f("Visible", p.Visible);
}

// The flags, counters and texts of the state and the level record, in dump order.
template <class F>
void VisitScalars(GameState& s, F&& f) {
  f("ShowResults", s.ShowResults); f("GameOver", s.GameOver); f("LevelIntro", s.LevelIntro);
  // LocalPlayerOut and the other Local() names follow the player this side plays, so a dump's
  // meaning depends on the LocalPlayer value written a few names later.
  f("Playing", s.Playing); f("LocalPlayerOut", s.Local().Out); f("StartRequested", s.StartRequested);
  f("EnemiesEntered", s.EnemiesEntered); f("CarryOver", s.CarryOver); f("Cheated", s.Cheated);
  f("SinglePlayer", s.SinglePlayer); f("IsHost", s.IsHost); f("LocalPlayer", s.LocalPlayer);
  // These two read fixed players 0 and 1, unlike the Local() and Other() names around them.
  f("Player1InGame", s.Player(0).InGame); f("Player2InGame", s.Player(1).InGame);
  f("OtherPlayerMoving", s.OtherPlayerMoving); f("EngineRunning", s.Local().EngineRunning);
  f("LevelNumber", s.LevelNumber); f("ResultsLevel", s.ResultsLevel); f("LevelName", s.LevelName);
  f("DifficultyText", s.DifficultyText); f("QuotaSmall", s.QuotaSmall); f("QuotaLarge", s.QuotaLarge);
  f("QuotaBauta", s.QuotaBauta); f("QuotaFast", s.QuotaFast); f("QuotaSmart", s.QuotaSmart);
  f("LevelSmall", s.LevelSmall); f("LevelLarge", s.LevelLarge); f("LevelBauta", s.LevelBauta);
  f("LevelFast", s.LevelFast); f("LevelSmart", s.LevelSmart); f("Lives", s.Local().Lives); f("LevelScore", s.Local().LevelScore);
  f("TotalScore", s.Local().TotalScore); f("ShotsFired", s.Local().ShotsFired);
  f("BricksDestroyed", s.Local().BricksDestroyed);
  f("StonesDestroyed", s.Local().StonesDestroyed);
  f("BridgesDestroyed", s.Local().BridgesDestroyed); f("LevelTime", s.LevelTime);
  f("HomeShield", s.HomeShield); f("EnemyFireOdds", s.EnemyFireOdds); f("LevelsWon", s.Local().LevelsWon);
  // OtherLevelScore and OtherTotalScore are dumped in every game; the other player's remaining
  // counters come only from VisitSecondPlayer.
  f("IntroY", s.IntroY); f("LastFrameRate", s.LastFrameRate); f("OtherLevelScore", s.Other().LevelScore);
  f("OtherTotalScore", s.Other().TotalScore); f("BonesX", s.BonesX); f("BonesY", s.BonesY); f("BonesDX", s.BonesDX);
  f("BonesDY", s.BonesDY); f("SpawnRound2", s.SpawnRound2); f("SimultanTanks", s.SimultanTanks);
  f("RandomLevels", s.RandomLevels); f("LevelFileCount", s.LevelFileCount); f("CheatBuffer", s.CheatBuffer);
}

// The second player's counters, with two players on one computer (dumped
// only then, after the scalars above).
template <class F>
void VisitSecondPlayer(GameState& s, F&& f) {
  // Other() is taken once as a reference, so a value poked through f lands in that player's record
  // in the state.
  TPlayer& other = s.Other();
  f("SameComputer", s.SameComputer); f("OtherLives", other.Lives); f("OtherShotsFired", other.ShotsFired);
  f("OtherPlayerOut", other.Out); f("OtherEngineRunning", other.EngineRunning);
  f("OtherBricksDestroyed", other.BricksDestroyed); f("OtherStonesDestroyed", other.StonesDestroyed);
  f("OtherBridgesDestroyed", other.BridgesDestroyed); f("OtherLevelsWon", other.LevelsWon);
}

}  // namespace tl
