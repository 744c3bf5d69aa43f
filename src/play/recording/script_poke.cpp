// The script's settings and pokes: a field of the state set by its name.
#include <set>

#include "game/state_fields.h"
#include "levels/level_files.h"
#include "play/recording/game_script.h"
#include "play/recording/script_words.h"

namespace tl {

namespace {

// Sets one field found by name through a visitor; false when no field has that name.
struct Setter {
  const std::string& name;
  const std::string& value;
  bool found = false;
  void operator()(const char* field, bool& v) {
    if (name != field) return;
    found = true;
    if (value == "true" || value == "1") v = true;
    else if (value == "false" || value == "0") v = false;
    else throw ScriptError(Quoted(value) + " is not a boolean");
  }
  void operator()(const char* field, std::int32_t& v) {
    if (name == field) found = true, v = static_cast<std::int32_t>(Number(value));
  }
  void operator()(const char* field, std::uint8_t& v) {
    if (name == field) found = true, v = static_cast<std::uint8_t>(Number(value, 0, 255));
  }
  void operator()(const char* field, std::string& v) {
    if (name == field) found = true, v = value;
  }
};

}  // namespace

void GameScript::Setting(const std::string& name, const std::string& value) {
  GameState& s = form_.S;
  if (name == "SimultanTanks") {
    s.SimultanTanks = static_cast<std::int32_t>(Number(value, 2, 9));
  } else if (name == "RandomLevels") {
    s.RandomLevels = Number(value, 0, 1) == 1;
    // As the settings dialog does: the files are counted only for random order.
    if (s.RandomLevels) s.LevelFileCount = CountLevelFiles(s);
  } else if (name == "ShowBackground") {
    s.ShowBackground = Number(value, 0, 1) == 1;
  } else {
    throw ScriptError("unknown setting " + Quoted(name));
  }
}

void GameScript::Poke(const std::string& rest) {
  const std::vector<std::string> a = Words(rest, limits_.Words);
  GameState& s = form_.S;
  static const std::set<std::string> records = {"tank", "shot", "mine", "block", "powerup"};
  // A recorded game sets only what the session changes (the host role) and
  // what the settings dialog counted (the level files).
  if (limits_.RecordedGame && (a.empty() || (a[0] != "IsHost" && a[0] != "LevelFileCount")))
    throw ScriptError("a recorded game pokes only IsHost and LevelFileCount");
  if (a.size() >= 2 && !records.count(a[0])) {
    // A scalar: the value is the rest of the line, so texts may hold blanks.
    const std::size_t nameAt = rest.find(a[0]);
    const std::string value = rest.substr(rest.find_first_not_of(" \t", nameAt + a[0].size()));
    // The scalars that index a table stay within it.
    if (a[0] == "LocalPlayer") Number(value, 0, 1);
    if (a[0] == "BlockCount") Number(value, 0, MaxBlocks);
    Setter set{a[0], value};
    VisitScalars(s, set);
    VisitSecondPlayer(s, set);
    // Scalars outside the visited list: BlockCount is dumped beside the blocks.
    if (a[0] == "ShowBackground") set.found = true, s.ShowBackground = Number(value, 0, 1) == 1;
    if (a[0] == "BlockCount") set.found = true, s.BlockCount = static_cast<std::int32_t>(Number(value));
    if (!set.found) throw ScriptError("no field " + Quoted(a[0]));
    return;
  }
  if (a.size() != 4) throw ScriptError("poke wants FIELD VALUE or RECORD INDEX FIELD VALUE");
  Setter set{a[2], a[3]};
  const std::string& record = a[0];
  if (record == "tank") {
    VisitTank(s.Tanks[std::size_t(Number(a[1], 0, TankSlots - 1))], set);
  } else if (record == "shot") {
    VisitShot(s.Shots[std::size_t(Number(a[1], 0, ShotSlots - 1))], set);
  } else if (record == "mine") {
    VisitMine(s.Mines[std::size_t(Number(a[1], 1, MineSlots))], set);
  } else if (record == "powerup") {
    VisitPowerUp(s.PowerUps[std::size_t(Number(a[1], 0, PowerUpSlots - 1))], set);
  } else if (record == "block") {
    const std::int64_t index = Number(a[1], 0, std::min(s.BlockCount, MaxBlocks - 1));
    if (index == s.BlockCount) {  // poking the next block appends it
      s.Blocks[std::size_t(index)] = TBlock{};
      ++s.BlockCount;
    }
    VisitBlock(s.Blocks[std::size_t(index)], set);
  } else {
    throw ScriptError("unknown record " + Quoted(record));
  }
  if (!set.found) throw ScriptError("no field " + Quoted(a[2]) + " in " + record);
}

}  // namespace tl
