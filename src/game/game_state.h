#pragma once
// The whole state of a running game: plain records in fixed tables, flags and
// counters. Nothing here grows while a level is played.

#include <array>
#include <cstdint>
#include <string>

namespace tl {

// Directions, tank kinds, block kinds, ammunition, terrain and power-up codes.
enum Dir : std::uint8_t { DirLeft = 0, DirRight = 1, DirUp = 2, DirDown = 3 };
enum TankKind : std::uint8_t { KindLarge = 0, KindSmall = 1, KindFast = 2, KindBauta = 3, KindSmart = 4 };
enum BlockKind : std::uint8_t { BlockStone = 0, BlockForest = 1, BlockWater = 2, BlockBrick = 3, BlockBridge = 4, BlockSand = 5 };
enum AmmoCode : std::uint8_t { AmmoNormal = 0, AmmoFire = 1, AmmoHard = 2, AmmoFast = 3 };
constexpr std::uint8_t TerrainGround = 0;
constexpr std::uint8_t TerrainHover = 7;  // the hover power-up's kind, stored as is
enum PowerUpKind : std::uint8_t {
  PuSpeed = 1, PuArmour = 2, PuFastAmmo = 3, PuHardAmmo = 4, PuHomeShield = 5, PuExtraLife = 6, PuHover = 7, PuFireAmmo = 8
};

constexpr int TankSlots = 12;
constexpr int FirstEnemySlot = 2;
constexpr int ShotSlots = 12;
constexpr int MineSlots = 3;   // each player's, numbered 1..3 (the second player's here 4..6)
constexpr int MaxBlocks = 401;
constexpr int PowerUpSlots = 6;
constexpr int MaxRandomLevels = 100;  // LevelUsed covers levels 1..100

constexpr int FieldWidth = 640;
constexpr int FieldHeight = 480;
constexpr int HomeX = 280, HomeY = 420, HomeWidth = 80, HomeHeight = 60;
constexpr int PowerUpSize = 50;
constexpr int IntroStartY = 500;

struct TTank {
  std::uint8_t Kind = KindSmall;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::int32_t Armour = 0, Speed = 0, ShotSpeed = 0;
  std::uint8_t AmmoKind = 0;
  bool ShotInFlight = false;
  bool Alive = false;
  std::uint8_t Dir = DirLeft;
  bool CarriesPowerUp = false;
  std::uint8_t Terrain = TerrainGround;
  std::int32_t MinesLaid = 0;
};

struct TShot {
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::int32_t Speed = 0;
  std::uint8_t Kind = 0;
  bool FromEnemy = false;
  std::int32_t Owner = 0;
  bool Active = false;
  std::uint8_t Dir = DirLeft;
};

struct TMine {
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  bool Active = false;
};

struct TBlock {
  std::uint8_t Kind = BlockForest;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::int32_t Strength = 0;
  bool Present = false;
};

struct TPowerUp {
  std::uint8_t Kind = 0;
  std::int32_t X = 0, Y = 0;
  bool Present = false;
  std::int32_t SecondsLeft = 0;
  bool Visible = false;
};

// One player's own counters. The table holds this side's player first
// (`LocalPlayer`'s: the scores, lives and counts of the results screen) and
// then the other player: the other side's over the network, as last reported,
// or the second player at this computer.
struct TPlayer {
  std::int32_t Lives = 0, LevelScore = 0, TotalScore = 0, ShotsFired = 0;
  std::int32_t BricksDestroyed = 0, StonesDestroyed = 0, BridgesDestroyed = 0;
  std::int32_t LevelsWon = 0;
  bool Out = false;            // out of the game: no lives left, or the home base fell; watches
  bool InGame = false;         // still has lives in a game of two
  bool EngineRunning = false;  // steered this tick
};

// What holds a player of the other side away from the field: a box on their
// screen stops their side's frame loop until it is closed.
enum class Doing : std::uint8_t { Playing = 0, ChoosingName = 1, ReadingMessage = 2 };
constexpr int DoingCodes = 3;

struct TPoint {
  std::int32_t X = 0, Y = 0;
};

// The level information record, filled by the level loader.
struct TLevel {
  std::int32_t ResultsLevel = 0;
  std::string LevelName;
  std::int32_t QuotaSmall = 0, QuotaLarge = 0, QuotaBauta = 0, QuotaFast = 0, QuotaSmart = 0;
  std::int32_t LevelSmall = 0, LevelLarge = 0, LevelBauta = 0, LevelFast = 0, LevelSmart = 0;
  std::string DifficultyText;
};

struct GameState : TLevel {
  std::array<TTank, TankSlots> Tanks{};
  std::array<TShot, ShotSlots> Shots{};
  // Mines[1..3] are this side's player's; with two players on this computer
  // Mines[4..6] are the second player's. Slot 0 is never used.
  std::array<TMine, 2 * MineSlots + 1> Mines{};
  std::array<TBlock, MaxBlocks> Blocks{};
  std::int32_t BlockCount = 0;
  std::array<TPowerUp, PowerUpSlots> PowerUps{};
  std::array<TPoint, 3> SpawnPoints{};
  std::array<TTank, 2> SavedPlayers{};

  // Screen flags.
  bool ShowResults = false, GameOver = false, LevelIntro = false, Playing = false;
  bool StartRequested = false, EnemiesEntered = false;
  bool CarryOver = false;

  // Level counters.
  std::int32_t LevelNumber = 1;
  std::int32_t LevelTime = 0, HomeShield = 0, EnemyFireOdds = 50;
  std::int32_t IntroY = 0, LastFrameRate = 0;
  std::array<bool, MaxRandomLevels + 1> LevelUsed{};

  // The players: this side's, then the other one.
  std::array<TPlayer, 2> Players{};
  TPlayer& Local() { return Players[0]; }
  const TPlayer& Local() const { return Players[0]; }
  TPlayer& Other() { return Players[1]; }
  const TPlayer& Other() const { return Players[1]; }
  // The player whose tank is in the slot (0 or 1).
  TPlayer& Player(int slot) { return Players[slot == LocalPlayer ? 0 : 1]; }
  const TPlayer& Player(int slot) const { return Players[slot == LocalPlayer ? 0 : 1]; }

  // Two-player bookkeeping.
  bool SinglePlayer = true, IsHost = false;
  std::int32_t LocalPlayer = 0;
  bool OtherPlayerMoving = false;
  // Two players on this computer: one world, both tanks steered here, and
  // the second player's rules run here as this side's player's do.
  bool SameComputer = false;
  // ... with player 2 played by the computer: no one at the keyboard plays
  // player 2, whose keys do nothing.
  bool ComputerPartner = false;
  // The other side's player as last heard of: their name, what holds them
  // away from the field, and whether they paused the game.
  std::string OtherPlayerName;
  Doing OtherDoing = Doing::Playing;
  bool PausedByOther = false;
  // The joining side began play before the host did: the host's start (the
  // players' tanks, the first enemies) is still to come.
  bool HostStartAwaited = false;
  // The joining side plays the host's map: the host's file for a level
  // number, as it last came, is read in place of this side's own file.
  bool HostLevelHeld = false;
  std::int32_t HostLevelNumber = 0;
  std::string HostLevelText;

  // Bouncing game-over picture.
  std::int32_t BonesX = 0, BonesY = 0, BonesDX = 0, BonesDY = 0;

  // Enemy entry waves.
  bool SpawnRound2 = false;

  // Settings in force.
  std::int32_t SimultanTanks = 6;
  bool RandomLevels = false, ShowBackground = false;
  std::int32_t LevelFileCount = 0;

  // Cheats.
  std::string CheatBuffer;
  bool Cheated = false;

  // Title screen.
  std::int32_t TitleFrame = 0;

  // Program-wide places.
  std::string ProgramDir, LevelsDir;
};

// A level is being played on the screen: not its intro, not the results
// (Playing stays set behind them and the next intro), not a game over.
inline bool LevelInPlay(const GameState& s) { return s.Playing && !s.ShowResults && !s.LevelIntro && !s.GameOver; }

// The second player's slot when two players share this computer; slot 1 is
// otherwise the other side's, and never steered here.
inline bool SecondPlayerHere(const GameState& s, int slot) { return s.SameComputer && slot == 1; }
// Someone at this keyboard plays player 2, with keys of their own.
inline bool SecondPlayerAtKeyboard(const GameState& s) { return s.SameComputer && !s.ComputerPartner; }
// The players whose rules run on this side: this side's own, and the second
// player when both play at this computer. Over the network the other side
// keeps its own player's counters and tells this side what it must know.
inline bool PlayedHere(const GameState& s, int slot) {
  return slot == s.LocalPlayer || (s.SameComputer && (slot == 0 || slot == 1));
}
// Calls f(slot) for each player played here, this side's first.
template <class F>
void ForEachPlayerHere(const GameState& s, F&& f) {
  f(int(s.LocalPlayer));
  if (s.SameComputer) f(s.LocalPlayer == 0 ? 1 : 0);
}
// The mine slots in use: the second player's three only when they play here.
inline int MineSlotsInUse(const GameState& s) { return s.SameComputer ? 2 * MineSlots : MineSlots; }
// Whose the mine of a slot of the table is.
inline int MineOwner(const GameState& s, int mine) { return mine > MineSlots ? 1 : s.LocalPlayer; }
// A player out of the game: this side's, or the second player's here.
inline bool PlayerIsOut(const GameState& s, int slot) {
  return slot == s.LocalPlayer ? s.Local().Out : SecondPlayerHere(s, slot) && s.Other().Out;
}

// Two boxes overlap when they share at least one pixel; touching is not enough.
// Worked in 64 bits, so a position or speed a message brought can never overflow it.
constexpr bool BoxesOverlap(std::int64_t ax, std::int64_t ay, std::int64_t aw, std::int64_t ah,
                            std::int64_t bx, std::int64_t by, std::int64_t bw, std::int64_t bh) {
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}
template <class A, class B>
constexpr bool BoxesOverlap(const A& a, const B& b) {
  return BoxesOverlap(a.X, a.Y, a.Width, a.Height, b.X, b.Y, b.Width, b.Height);
}

// A pixel sum worked in 64 bits and wrapped back to 32: a position or speed
// that a message brought may be wild, and a sum of them must never overflow.
constexpr std::int32_t PixelSum(std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>(a + b); }

// Round half to even, on an exact value given as a fraction num/den (den > 0).
std::int32_t RoundHalfEven(std::int64_t num, std::int64_t den);

// Stereo pan of a thing on the field: -10000 at the left edge, +10000 at the right.
std::int32_t PanFor(std::int32_t x, std::int32_t width);

// The one place the home base occupies.
struct HomeBox {
  std::int32_t X = HomeX, Y = HomeY, Width = HomeWidth, Height = HomeHeight;
};

}  // namespace tl
