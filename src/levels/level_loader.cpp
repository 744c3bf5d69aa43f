#include "levels/level_loader.h"

#include "game/game.h"
#include "levels/block_kinds.h"
#include "levels/ini_file.h"
#include "levels/str_to_int.h"

namespace tl {

namespace {

// Waves 0 to 8 belong to the level; the voice clips 9 to 12 may play on.
constexpr int LastLevelWave = WaveSweepDown;

// Raises ConversionError when the value is not a whole number.
std::int32_t ReadInteger(const IniFile& ini, std::string_view section, std::string_view key, const char* fallback) {
  return StrToInt(ini.ReadString(section, key, fallback));
}

void ReadCounts(const IniFile& ini, std::int32_t& small, std::int32_t& large, std::int32_t& bauta,
                std::int32_t& fast, std::int32_t& smart) {
  small = ReadInteger(ini, "LevelInfo", "SmallTanks", "5");
  large = ReadInteger(ini, "LevelInfo", "LargeTanks", "3");
  bauta = ReadInteger(ini, "LevelInfo", "BautaTanks", "3");
  fast = ReadInteger(ini, "LevelInfo", "FastTanks", "5");
  smart = ReadInteger(ini, "LevelInfo", "SmartTanks", "5");
}

// Nothing fired or laid before a level is read comes into it, not even a shot
// of the other side's that arrived after the level before was won.
void ClearShotsAndMines(GameState& s) {
  for (TShot& shot : s.Shots) shot = TShot{};
  for (int m = 1; m <= 2 * MineSlots; ++m) s.Mines[std::size_t(m)].Active = false;
}

// The joining side of a two-player game reads the host's copy of a level
// when it has one, so both sides play the same map whatever files they hold.
bool ReadsHostsCopy(const GameState& s, const std::string& fileName) {
  const bool joining = !s.SinglePlayer && !s.IsHost;
  return joining && s.HostLevelHeld && fileName == LevelFileName(s, s.HostLevelNumber);
}

IniFile ReadLevelFile(const GameState& s, const std::string& fileName) {
  if (ReadsHostsCopy(s, fileName)) return IniFile::FromText(s.HostLevelText);
  return IniFile::Read(fileName);
}

// The reader proper; a malformed number leaves it by ConversionError, and
// whatever was read before stays.
void ReadLevel(Game& g, const std::string& fileName) {
  GameState& s = g.S;
  ClearShotsAndMines(s);
  ForEachPlayerHere(s, [&](int slot) {
    TPlayer& p = s.Player(slot);
    p.LevelScore = 0;
    p.ShotsFired = 0;
    p.BricksDestroyed = 0;
    p.StonesDestroyed = 0;
    p.BridgesDestroyed = 0;
  });
  const IniFile ini = ReadLevelFile(s, fileName);
  s.ResultsLevel = s.LevelNumber;
  s.LevelName = ini.ReadString("LevelInfo", "Name", "Default");
  s.DifficultyText = ini.ReadString("LevelInfo", "Difficulty", "Easy");
  // The quotas go down as enemies enter; the second copy stays for the results screen.
  ReadCounts(ini, s.QuotaSmall, s.QuotaLarge, s.QuotaBauta, s.QuotaFast, s.QuotaSmart);
  ReadCounts(ini, s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart);
  s.IntroY = IntroStartY;
  s.StartRequested = false;

  // The list ends at the first section without a WallType. A file may not hold
  // more blocks than the map has places; sections past a full map are not read.
  for (int i = 0; s.BlockCount < MaxBlocks; ++i) {
    const std::string section = "Wall" + std::to_string(i);
    const std::string wallType = ini.ReadString(section, "WallType", "ERROR");
    if (wallType == "ERROR") break;
    const std::int32_t type = StrToInt(wallType);
    const std::int32_t top = ReadInteger(ini, section, "Top", "0");
    const std::int32_t left = ReadInteger(ini, section, "Left", "0");
    // Only the low eight bits of the kind count: a WallType of 257 is stone.
    AddBlock(g, static_cast<std::uint8_t>(static_cast<std::uint32_t>(type) - 1u), left, top);
  }

  s.StartRequested = false;
  s.LevelIntro = true;
  g.EnableFrameTimer(true);
}

}  // namespace

void StartLevel(Game& g, const std::string& fileName, bool showResults) {
  GameState& s = g.S;
  // Banked here; LoadLevel clears the level scores later. A player who went
  // out was banked then: at this computer that stands. Over the network a
  // player who is out is banked again, as both copies of the game always
  // have, and the totals they tell each other stay what they were.
  ForEachPlayerHere(s, [&](int slot) {
    TPlayer& p = s.Player(slot);
    if (!(s.SameComputer && p.Out)) p.TotalScore += p.LevelScore;
  });
  ResetLevel(g);
  s.StartRequested = false;
  if (showResults) {
    g.Events.ResultsShown();
    s.ShowResults = true;
  } else {
    LoadLevel(g, fileName);
  }
}

void ResetLevel(Game& g) {
  GameState& s = g.S;
  for (int wave = 0; wave <= LastLevelWave; ++wave) g.Sound.Stop(wave);
  // The entry waves belong to the level that started them.
  g.Timer1.Stop();
  s.EnemiesEntered = false;
  s.HostStartAwaited = false;
  s.GameOver = false;
  s.LevelIntro = false;
  for (TPowerUp& p : s.PowerUps) p.Present = false;
  ClearShotsAndMines(s);
  s.HomeShield = 0;
  for (TTank& t : s.Tanks) {
    const std::int32_t minesLaid = t.MinesLaid;  // cleared only when a level's play begins
    t = TTank{};
    t.MinesLaid = minesLaid;
  }
  for (TBlock& b : s.Blocks) b = TBlock{};
  s.BlockCount = 0;
}

void LoadLevel(Game& g, const std::string& fileName) {
  const bool hosts = ReadsHostsCopy(g.S, fileName);
  try {
    ReadLevel(g, fileName);
  } catch (const ConversionError& e) {
    // The error box is the only report; the intro does not start. A level
    // the host sent is no file of this side's: the box says whose it is.
    if (hosts)
      g.Boxes.ShowError("The host's level " + std::to_string(g.S.HostLevelNumber) + " cannot be read: " + e.what());
    else
      g.Boxes.ShowError(e.what());
  }
}

void AddBlock(Game& g, std::uint8_t kind, std::int32_t left, std::int32_t top) {
  GameState& s = g.S;
  if (s.BlockCount < 0 || s.BlockCount >= MaxBlocks) return;  // the map is full: the excess is ignored
  s.Blocks[std::size_t(s.BlockCount)] = MapBlock(kind, left, top);
  ++s.BlockCount;
}

}  // namespace tl
