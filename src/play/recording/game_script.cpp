#include "play/recording/game_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "game/state_fields.h"
#include "play/recording/state_json.h"
#include "game/enemies.h"
#include "game/frame_loop.h"
#include "play/envelope.h"
#include "levels/level_files.h"
#include "media/machinery/keyboard_map.h"
#include "play/messages_in.h"
#include "play/two_player.h"

namespace tl {

namespace {

// A joystick's axes as the input states they set.
InputBits AxisStates(std::int32_t x, std::int32_t y) {
  InputBits bits;
  if (x < 0) bits.set(IsLeft);
  if (x > 0) bits.set(IsRight);
  if (y < 0) bits.set(IsUp);
  if (y > 0) bits.set(IsDown);
  return bits;
}

}  // namespace

InputBits ScriptInput::Poll() {
  return KeyboardStates([&](Key k) { return Held.count(k) > 0; }) | AxisStates(JoyX, JoyY) | Buttons;
}

InputBits ScriptSecondInput::Poll() {
  return SecondKeyboardStates([&](Key k) { return held_.count(k) > 0; }) | AxisStates(JoyX, JoyY) | Buttons;
}

namespace {

struct NamedKey {
  const char* Name;
  Key K;
};
constexpr NamedKey Keys[] = {
    {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"Space", Key::Space},
    {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Pause", Key::Pause}, {"M", Key::M}, {"Z", Key::Z},
    {"X", Key::X},         {"H", Key::H},         {"J", Key::J},   {"K", Key::K},       {"L", Key::L},
    {"F1", Key::F1},       {"F2", Key::F2},       {"F5", Key::F5}, {"F6", Key::F6},     {"F7", Key::F7},
    {"F8", Key::F8},       {"F9", Key::F9},
    // The second player's, with two players on one computer.
    {"W", Key::W},         {"A", Key::A},         {"S", Key::S},   {"D", Key::D},       {"LCtrl", Key::LCtrl},
    {"LShift", Key::LShift},
};

Key KeyNamed(const std::string& name) {
  for (const NamedKey& k : Keys)
    if (name == k.Name) return k.K;
  throw ScriptError("unknown key '" + name + "'");
}

std::int64_t Number(const std::string& word, std::int64_t low = std::numeric_limits<std::int32_t>::min(),
                    std::int64_t high = std::numeric_limits<std::int32_t>::max()) {
  std::int64_t v = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, v);
  if (word.empty() || ec != std::errc() || p != end) throw ScriptError("'" + word + "' is not a number");
  if (v < low || v > high)
    throw ScriptError("'" + word + "' is out of range " + std::to_string(low) + ".." + std::to_string(high));
  return v;
}

constexpr std::int64_t MaxUint32 = std::numeric_limits<std::uint32_t>::max();

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Bytes written as pairs of hexadecimal digits.
std::string FromHex(const std::string& hex) {
  const auto digit = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw ScriptError("'" + hex + "' is not hexadecimal");
  };
  if (hex.size() % 2 != 0) throw ScriptError("'" + hex + "' is not whole bytes of hexadecimal");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
  return bytes;
}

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
    else throw ScriptError("'" + value + "' is not a boolean");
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

const char* ScriptKeyName(Key key) {
  for (const NamedKey& k : Keys)
    if (k.K == key) return k.Name;
  return nullptr;
}

GameScript::GameScript(GameAssembly& form, ScriptInput& input, ManualClock& clock, std::ostream& out, ScriptLimits limits)
    : form_(form), input_(input), clock_(clock), out_(out), limits_(limits) {}

bool GameScript::ReadLine(std::istream& in, std::string& line) {
  if (limits_.LineBytes == std::numeric_limits<std::size_t>::max()) return bool(std::getline(in, line));
  line.clear();
  std::streambuf* buf = in.rdbuf();
  for (int c = buf->sbumpc();; c = buf->sbumpc()) {
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') return true;
    if (line.size() >= limits_.LineBytes) {
      ++line_;
      throw ScriptError("a line longer than " + std::to_string(limits_.LineBytes) + " bytes");
    }
    line += static_cast<char>(c);
  }
}

void GameScript::Run(std::istream& script) {
  std::string line;
  while (!stopped_ && ReadLine(script, line)) Feed(std::move(line));
}

void GameScript::Feed(std::string line) {
  ++line_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  Execute(line);
}

void GameScript::CountTick() {
  if (++ticks_ > limits_.Ticks) throw ScriptError("more than " + std::to_string(limits_.Ticks) + " ticks");
}

void GameScript::Tick() {
  if (!form_.DXTimer.Enabled()) return;
  CountTick();
  // One interval passes and the frame timer is polled as the idle loop polls
  // it, so it counts the frame rate the play screen shows.
  clock_.Advance(static_cast<std::uint32_t>(form_.DXTimer.Interval()));
  if (pace_ && !pace_->BeforeTick(clock_.Milliseconds())) {
    stopped_ = true;
    return;
  }
  const bool ticked = form_.DXTimer.Poll(clock_.Milliseconds()).has_value();
  if (ticked) DXTimerTimer(form_.G);
  if (pace_) pace_->AfterTick(ticked);
}

void GameScript::Second() {
  CountTick();
  if (form_.Timer2.Enabled()) Timer2Timer(form_.G);
}

void GameScript::Receive(std::int32_t type, const std::string& text) {
  const std::vector<std::uint8_t> block = BuildEnvelope(type, text);
  OnMessage(form_.G, block.data(), block.size());
}

void GameScript::Execute(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line[start] == '#') return;
  const std::size_t cmdEnd = line.find_first_of(" \t", start);
  const std::string cmd = line.substr(start, cmdEnd == std::string::npos ? std::string::npos : cmdEnd - start);
  // The rest of the line after one separating blank, taken as it stands (for texts).
  const std::string rest = cmdEnd == std::string::npos ? "" : line.substr(cmdEnd + 1);
  const std::vector<std::string> args = Words(rest);
  const auto want = [&](std::size_t low, std::size_t high) {
    if (args.size() < low || args.size() > high) throw ScriptError("wrong number of arguments for '" + cmd + "'");
  };
  const bool seeding = cmd == "seed";
  if (seeding && started_) throw ScriptError("'seed' must come before everything else");
  started_ = started_ || !seeding;
  try {
    if (seeding) {
      want(1, 1);
      form_.Rnd.Seed(static_cast<std::uint32_t>(Number(args[0], 0, MaxUint32)));
    } else if (cmd == "mode") {
      want(1, 1);
      Mode(args[0]);
    } else if (cmd == "setting") {
      want(2, 2);
      Setting(args[0], args[1]);
    } else if (cmd == "newgame") {
      want(0, 0);
      form_.NewGame();
    } else if (cmd == "load") {
      if (limits_.RecordedGame) throw ScriptError("a recorded game does not load files");
      if (rest.empty()) throw ScriptError("load needs a file");
      form_.LoadLevel(rest);
    } else if (cmd == "keydown" || cmd == "keyup") {
      want(1, 1);
      const bool alt = args[0] == "Alt+Enter";
      const Key key = alt ? Key::Enter : KeyNamed(args[0]);
      if (cmd == "keydown") {
        input_.Held.insert(key);
        form_.KeyDown(key, alt);
      } else {
        input_.Held.erase(key);
        form_.KeyUp(key);
      }
    } else if (cmd == "hold" || cmd == "release") {
      want(1, 1);
      const Key key = KeyNamed(args[0]);
      if (cmd == "hold") input_.Held.insert(key);
      else input_.Held.erase(key);
    } else if (cmd == "type") {
      for (char c : rest) form_.KeyPress(c);
    } else if (cmd == "joy") {
      want(2, 2);
      input_.JoyX = static_cast<std::int32_t>(Number(args[0], -1000, 1000));
      input_.JoyY = static_cast<std::int32_t>(Number(args[1], -1000, 1000));
    } else if (cmd == "joybutton" || cmd == "joybutton2") {
      want(2, 2);
      const int n = static_cast<int>(Number(args[0], 1, 32));
      if (args[1] != "down" && args[1] != "up") throw ScriptError(cmd + " wants down or up");
      InputBits& buttons = cmd == "joybutton" ? input_.Buttons : input_.Second.Buttons;
      buttons.set(std::size_t(Button(n)), args[1] == "down");
    } else if (cmd == "joy2") {
      want(2, 2);
      input_.Second.JoyX = static_cast<std::int32_t>(Number(args[0], -1000, 1000));
      input_.Second.JoyY = static_cast<std::int32_t>(Number(args[1], -1000, 1000));
    } else if (cmd == "tick") {
      want(0, 1);
      for (std::int64_t n = args.empty() ? 1 : Number(args[0], 0, 100000000); n > 0 && !stopped_; --n) Tick();
    } else if (cmd == "second") {
      want(0, 1);
      for (std::int64_t n = args.empty() ? 1 : Number(args[0], 0, 100000000); n > 0; --n) Second();
    } else if (cmd == "timer1") {
      want(0, 0);
      if (form_.Timer1.Enabled()) Timer1Timer(form_.G);
    } else if (cmd == "clock") {
      want(1, 1);
      clock_.Advance(static_cast<std::uint32_t>(Number(args[0], 0, MaxUint32)));
    } else if (cmd == "activate" || cmd == "deactivate") {
      want(0, 0);
      if (cmd == "activate") form_.Activate();
      else form_.Deactivate();
    } else if (cmd == "display") {
      want(1, 1);
      if (args[0] == "on") form_.DXDrawInitialize();
      else if (args[0] == "off") form_.DXDrawFinalize();
      else throw ScriptError("display wants on or off");
    } else if (cmd == "random") {
      if (args.empty()) throw ScriptError("random needs values");
      if (args.size() > limits_.QueuedDraws - std::min(limits_.QueuedDraws, form_.Rnd.Queued()))
        throw ScriptError("more than " + std::to_string(limits_.QueuedDraws) + " queued draws");
      for (const std::string& v : args) form_.Rnd.Queue(static_cast<std::int32_t>(Number(v, 0)));
    } else if (cmd == "poke") {
      Poke(rest);
    } else if (cmd == "recv") {
      if (args.empty()) throw ScriptError("recv needs a type");
      const std::int32_t type = static_cast<std::int32_t>(Number(args[0]));
      const std::size_t textAt = rest.find_first_not_of(" \t");
      const std::size_t afterType = rest.find_first_of(" \t", textAt);
      Receive(type, afterType == std::string::npos ? "" : rest.substr(afterType + 1));
    } else if (cmd == "recvhex") {
      want(1, 2);
      Receive(static_cast<std::int32_t>(Number(args[0])), args.size() == 2 ? FromHex(args[1]) : "");
    } else if (cmd == "dump") {
      want(0, 0);
      WriteState(out_, form_);
    } else {
      throw ScriptError("unknown command '" + cmd + "'");
    }
  } catch (const RandomQueueError& e) {
    throw ScriptError(e.what());
  }
}

void GameScript::Mode(const std::string& mode) {
  GameState& s = form_.S;
  // Player 2's controls are the script's, unless the computer plays player 2.
  form_.SecondInput.SetSource(input_.Second);
  if (mode == "single") s.SinglePlayer = true, s.IsHost = false, s.LocalPlayer = 0;
  else if (mode == "host") s.SinglePlayer = false, s.IsHost = true, s.LocalPlayer = 0;
  else if (mode == "join") s.SinglePlayer = false, s.IsHost = false, s.LocalPlayer = 1;
  else if (mode == "local") StartTwoPlayersHere(form_.G);
  else if (mode == "partner") StartPartner();
  else throw ScriptError("unknown mode '" + mode + "'");
  if (mode != "local" && mode != "partner") s.SameComputer = s.ComputerPartner = false;
}

// The partner's own generator takes the game's seed.
void GameScript::StartPartner() {
  // A recording holds player 2's commands in its lines, whoever made them.
  if (limits_.RecordedGame) throw ScriptError("a recorded game plays player 2 by its lines, not by 'mode partner'");
  partner_.emplace(form_.S, 1, form_.Rnd.SeedValue());
  StartPartnerHere(form_.G);
  form_.SecondInput.SetSource(*partner_);
}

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
    throw ScriptError("unknown setting '" + name + "'");
  }
}

void GameScript::Poke(const std::string& rest) {
  const std::vector<std::string> a = Words(rest);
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
    if (!set.found) throw ScriptError("no field '" + a[0] + "'");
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
    throw ScriptError("unknown record '" + record + "'");
  }
  if (!set.found) throw ScriptError("no field '" + a[2] + "' in " + record);
}

}  // namespace tl
