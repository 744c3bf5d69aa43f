/*
 * Runs a line-oriented script against the assembled game window. Run reads bounded lines through
 * ReadLine, Feed counts each line and drops a trailing CR, and Execute splits the line into a
 * command word, the raw rest and its words before dispatching it. Recording-head lines are handled
 * by Head first. Any other command changes the keyboard and joystick state held in ScriptInput,
 * calls the game's handlers, or advances the manual clock and timers. Frame ticks pass through the
 * optional pace, which can stop the run, and every tick a line asks for is charged against the
 * limits before any of them runs.
 */
#include "play/recording/game_script.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "game/state_fields.h"
#include "play/recording/script_words.h"
#include "play/recording/state_digest.h"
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
  // Each axis sets at most one of its two directions and zero sets neither, so x=-1000, y=0 gives
  // only IsLeft.
  if (x < 0) bits.set(IsLeft);
  if (x > 0) bits.set(IsRight);
  if (y < 0) bits.set(IsUp);
  if (y > 0) bits.set(IsDown);
  return bits;
}

}  // namespace

InputBits ScriptInput::Poll() {
  // ORs three sources together: the keys in Held as KeyboardStates maps them, the stick's
  // direction, and the button bits that joybutton set. A direction can therefore come from a key
  // or from the stick.
  return KeyboardStates([&](Key k) { return Held.count(k) > 0; }) | AxisStates(JoyX, JoyY) | Buttons;
}

InputBits ScriptSecondInput::Poll() {
  // Reads the very Held set of the first player's input through SecondKeyboardStates, so one set
  // of held keys serves both players.
  return SecondKeyboardStates([&](Key k) { return held_.count(k) > 0; }) | AxisStates(JoyX, JoyY) | Buttons;
}

namespace {

struct NamedKey {
  const char* Name;
  Key K;
};
// The names scripts accept and ScriptKeyName writes back. Both lookups scan this table in order,
// and the first matching entry wins.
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

// Matching is exact and case-sensitive, so 'left' is an unknown key.
Key KeyNamed(const std::string& name) {
  for (const NamedKey& k : Keys)
    if (name == k.Name) return k.K;
  throw ScriptError("unknown key " + Quoted(name));
}

}  // namespace

// The reverse of KeyNamed; nullptr tells the caller the key has no script name.
const char* ScriptKeyName(Key key) {
  for (const NamedKey& k : Keys)
    if (k.K == key) return k.Name;
  return nullptr;
}

// Tighter than the ScriptLimits defaults in everything but LineBytes, which equals the default.
// RecordedGame also rejects load and mode partner.
ScriptLimits RecordedGameLimits() {
  ScriptLimits limits;
  limits.RecordedGame = true;
  limits.LineBytes = 1 << 20;
  limits.Words = 1 << 17;
  limits.QueuedDraws = 1 << 16;
  limits.TicksPerLine = 1 << 20;
  limits.Ticks = 1 << 22;
  return limits;
}

// Holds references only, so the form, input, clock and stream must outlive the script.
GameScript::GameScript(GameAssembly& form, ScriptInput& input, ManualClock& clock, std::ostream& out, ScriptLimits limits)
    : form_(form), input_(input), clock_(clock), out_(out), limits_(limits) {}

// Reads byte by byte through the stream buffer so a line is stopped at LineBytes before it grows
// further. A last line with no newline still counts, but an empty tail at end of input returns
// false.
bool GameScript::ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  for (int c = buf->sbumpc();; c = buf->sbumpc()) {
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') return true;
    // Counted here because Feed never sees this line, so Line() names the overlong one. With
    // LineBytes 4, "abcd\n" passes and "abcde" throws on the 'e'.
    if (line.size() >= limits_.LineBytes) {
      ++line_;
      throw ScriptError("a line longer than " + std::to_string(limits_.LineBytes) + " bytes");
    }
    line += static_cast<char>(c);
  }
}

void GameScript::Run(std::istream& script) {
  std::string line;
  // Ends at end of input or once a pace has stopped the script; the pace is asked after every
  // line.
  while (!stopped_ && ReadLine(script, line)) {
    Feed(std::move(line));
    KeepGoing();
  }
}

void GameScript::Feed(std::string line) {
  ++line_;
  // Drops one CR so files with CRLF line ends run the same way.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  Execute(line);
}

bool GameScript::KeepGoing() {
  // Once stopped, the script stays stopped and the pace is not asked again.
  if (!stopped_ && pace_ && !pace_->KeepGoing()) stopped_ = true;
  return !stopped_;
}

// The ticks a line asks for count whether or not they run: the whole work
// of a script is bounded before it is done.
void GameScript::CountTicks(std::int64_t n) {
  // Compares against the budget left instead of adding first, so ticks_ + n cannot overflow. The
  // min keeps the subtraction from wrapping if SetLimits lowered Ticks below ticks_. With Ticks
  // 100 and ticks_ 90, n=11 throws and n=10 passes.
  if (std::uint64_t(n) > limits_.Ticks - std::min(ticks_, limits_.Ticks))
    throw ScriptError("more than " + std::to_string(limits_.Ticks) + " ticks");
  ticks_ += std::uint64_t(n);
}

void GameScript::Tick() {
  // One interval passes and the frame timer is polled as the idle loop polls
  // it, so it counts the frame rate the play screen shows.
  clock_.Advance(static_cast<std::uint32_t>(form_.DXTimer.Interval()));
  // The pace sees the advanced time before any frame runs and may stop here, leaving the clock
  // moved but no frame run.
  if (pace_ && !pace_->BeforeTick(clock_.Milliseconds())) {
    stopped_ = true;
    return;
  }
  // Poll decides from the clock whether a frame is due. Only then does the frame handler run and
  // count toward FrameTicks.
  const bool ticked = form_.DXTimer.Poll(clock_.Milliseconds()).has_value();
  if (ticked) {
    ++frames_;
    DXTimerTimer(form_.G);
  }
  // The pace is told either way, so it also sees ticks where no frame was due.
  if (pace_) pace_->AfterTick(ticked);
}

// Ticks while the frame timer is off change nothing at all, however many.
void GameScript::Ticks(std::int64_t n) {
  CountTicks(n);
  // All n ticks are charged before the loop, even when the timer turns off partway or the pace
  // stops the run; the loop ends as soon as the timer is found disabled.
  for (; n > 0 && form_.DXTimer.Enabled() && !stopped_; --n) Tick();
}

// Likewise seconds while the one-second timer is off. A long run of them
// does little each, so the pace is asked now and then in between.
void GameScript::Seconds(std::int64_t n) {
  CountTicks(n);
  // Unlike Ticks, this neither advances the clock nor calls BeforeTick; each step calls the
  // one-second handler directly.
  for (std::int64_t done = 0; done < n && form_.Timer2.Enabled(); ++done) {
    // Asks the pace at done=4095, 8191 and so on, so a long run can be stopped without a check
    // every second.
    if (done % 4096 == 4095 && !KeepGoing()) return;
    Timer2Timer(form_.G);
  }
}

void GameScript::Receive(std::int32_t type, const std::string& text) {
  // Wraps the text as a message block of this type and passes the whole block to OnMessage.
  const std::vector<std::uint8_t> block = BuildEnvelope(type, text);
  OnMessage(form_.G, block.data(), block.size());
}

// The recording's checkpoint against the state here: the first that
// differs ends the replay, naming its tick and the fields.
void GameScript::Check(const std::vector<std::string>& args) {
  // Difference gets the recorded tick, both hash strings, the frames run so far and a digest of
  // the current state line.
  const auto tick = std::uint64_t(Number(args[0], 0, std::numeric_limits<std::int64_t>::max()));
  // Rejects anything that is not hexadecimal and lowercases the rest, so 'AB12' and 'ab12' compare
  // alike.
  const auto lower = [](std::string hex) {
    FromHex(hex);  // hexadecimal, or the script error
    for (char& c : hex) c = char(std::tolower(static_cast<unsigned char>(c)));
    return hex;
  };
  const std::string whole = lower(args[1]), fields = lower(args[2]);
  // A whole-state hash is 16 hex digits, and the field hashes are a run of 4-digit groups, so
  // 'abcd1234' covers two fields.
  if (whole.size() != 16) throw ScriptError(Quoted(args[1]) + " is not a state's hash of 16 digits");
  if (fields.size() % 4 != 0) throw ScriptError(Quoted(args[2]) + " is not the fields' hashes of 4 digits each");
  CheckpointDifference d = Difference(tick, whole, fields, frames_, DigestOf(StateLine(form_)));
  // Any text means a mismatch: ReplayDiffers carries the tick and the differing fields to the
  // caller, and checkpoints_ counts only agreements.
  if (!d.Text.empty()) throw ReplayDiffers(d.Text, tick, std::move(d.Fields));
  ++checkpoints_;
}

// A line of a recording's head: the game that made it, its levels, its
// players. What differs here is told before the first line that plays.
bool GameScript::Head(const std::string& cmd, const std::vector<std::string>& args, const std::string& rest) {
  if (cmd == "version") {
    if (args.size() < 2) throw ScriptError("version wants FORM GAME");
    // Finds the form word in the raw rest so the game text after it keeps its own spacing.
    // 'version 3 My Game 1.0' passes 3 and 'My Game 1.0'.
    const std::size_t formEnd = rest.find(args[0]) + args[0].size();
    head_.Version(Number(args[0], 1, std::numeric_limits<std::int32_t>::max()),
                  rest.substr(rest.find_first_not_of(" \t", formEnd)));
  } else if (cmd == "level") {
    if (args.size() != 2) throw ScriptError("level wants N HASH");
    if (args[1].size() != 16) throw ScriptError(Quoted(args[1]) + " is not a level's hash of 16 digits");
    // The hash is parsed and re-encoded with ToHex, so head_ receives it in one form whatever case
    // the file used.
    head_.Level(form_.S, static_cast<std::int32_t>(Number(args[0], 1, MaxHeadLevels)), ToHex(FromHex(args[1])));
  } else if (cmd == "player") {
    if (args.size() < 2) throw ScriptError("player wants SLOT NAME");
    // Only the slot is checked, as 0 or 1; the name is accepted and not used here.
    Number(args[0], 0, 1);
  } else {
    // Not a head line, so Execute goes on to treat it as a command.
    return false;
  }
  return true;
}

void GameScript::Execute(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  // Blank lines and lines whose first non-blank character is '#' do nothing at all, not even the
  // head warning.
  if (start == std::string::npos || line[start] == '#') return;
  const std::size_t cmdEnd = line.find_first_of(" \t", start);
  const std::string cmd = line.substr(start, cmdEnd == std::string::npos ? std::string::npos : cmdEnd - start);
  // The rest of the line after one separating blank, taken as it stands (for texts).
  const std::string rest = cmdEnd == std::string::npos ? "" : line.substr(cmdEnd + 1);
  // Splitting is capped at limits_.Words words per line.
  const std::vector<std::string> args = Words(rest, limits_.Words);
  const auto want = [&](std::size_t low, std::size_t high) {
    if (args.size() < low || args.size() > high) throw ScriptError("wrong number of arguments for " + Quoted(cmd));
  };
  if (Head(cmd, args, rest)) return;
  // At each line that is not a head line, any warning head_ holds is passed to OnWarning when one
  // is set.
  if (const std::string warning = head_.TakeWarning(); !warning.empty() && OnWarning) OnWarning(warning);
  const bool seeding = cmd == "seed";
  // Seed may repeat, but only while nothing else has run. Any other command locks it out, even one
  // that then fails, because started_ is set before the command runs.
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
      // 'Alt+Enter' acts as Enter sent with the alt flag. It is accepted for keydown and keyup
      // only; hold and release reject it as an unknown key.
      const bool alt = args[0] == "Alt+Enter";
      const Key key = alt ? Key::Enter : KeyNamed(args[0]);
      if (cmd == "keydown") {
        // Held changes before the handler runs, so input polled during the handler already sees
        // the key.
        input_.Held.insert(key);
        form_.KeyDown(key, alt);
      } else {
        input_.Held.erase(key);
        form_.KeyUp(key);
      }
    } else if (cmd == "hold" || cmd == "release") {
      want(1, 1);
      const Key key = KeyNamed(args[0]);
      // hold and release change only what Poll sees; the game's key handlers are not called.
      if (cmd == "hold") input_.Held.insert(key);
      else input_.Held.erase(key);
    } else if (cmd == "type") {
      // Every byte of the raw rest, blanks included, goes to KeyPress in order; with no text
      // nothing is typed.
      for (char c : rest) form_.KeyPress(c);
    } else if (cmd == "joy") {
      want(2, 2);
      input_.JoyX = static_cast<std::int32_t>(Number(args[0], -1000, 1000));
      input_.JoyY = static_cast<std::int32_t>(Number(args[1], -1000, 1000));
    } else if (cmd == "joybutton" || cmd == "joybutton2") {
      want(2, 2);
      // Buttons are numbered 1 to 32, and Button(n) gives the bit that is set or cleared.
      const int n = static_cast<int>(Number(args[0], 1, 32));
      if (args[1] != "down" && args[1] != "up") throw ScriptError(cmd + " wants down or up");
      // joybutton2 sets the second player's buttons instead.
      InputBits& buttons = cmd == "joybutton" ? input_.Buttons : input_.Second.Buttons;
      buttons.set(std::size_t(Button(n)), args[1] == "down");
    } else if (cmd == "joy2") {
      want(2, 2);
      input_.Second.JoyX = static_cast<std::int32_t>(Number(args[0], -1000, 1000));
      input_.Second.JoyY = static_cast<std::int32_t>(Number(args[1], -1000, 1000));
    } else if (cmd == "tick") {
      want(0, 1);
      // 'tick' alone is one tick. 'tick N' is bounded by TicksPerLine, then by the whole-script
      // budget in CountTicks.
      Ticks(args.empty() ? 1 : Number(args[0], 0, limits_.TicksPerLine));
    } else if (cmd == "second") {
      want(0, 1);
      // Seconds share the TicksPerLine bound and the same budget as frame ticks.
      Seconds(args.empty() ? 1 : Number(args[0], 0, limits_.TicksPerLine));
    } else if (cmd == "timer1") {
      want(0, 0);
      // Calls the Timer1 handler once, and only while that timer is on; otherwise the line does
      // nothing.
      if (form_.Timer1.Enabled()) Timer1Timer(form_.G);
    } else if (cmd == "clock") {
      want(1, 1);
      // Moves the clock without polling any timer; the frame timer is next polled at the following
      // tick.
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
      // Checks the room left in the queue before any value is queued, and the min keeps the
      // subtraction from wrapping. With a limit of 65536 and 65530 values queued, six more are
      // allowed.
      if (args.size() > limits_.QueuedDraws - std::min(limits_.QueuedDraws, form_.Rnd.Queued()))
        throw ScriptError("more than " + std::to_string(limits_.QueuedDraws) + " queued draws");
      for (const std::string& v : args) form_.Rnd.Queue(static_cast<std::int32_t>(Number(v, 0)));
    } else if (cmd == "poke") {
      Poke(rest);
    } else if (cmd == "recv") {
      if (args.empty()) throw ScriptError("recv needs a type");
      const std::int32_t type = static_cast<std::int32_t>(Number(args[0]));
      // The text is the raw rest after the type word and one blank, so spacing inside it is kept;
      // 'recv 5' sends empty text.
      const std::size_t textAt = rest.find_first_not_of(" \t");
      const std::size_t afterType = rest.find_first_of(" \t", textAt);
      Receive(type, afterType == std::string::npos ? "" : rest.substr(afterType + 1));
    } else if (cmd == "recvhex") {
      want(1, 2);
      // Like recv, but the body is written in hex so it can carry any bytes; without a second word
      // the body is empty.
      Receive(static_cast<std::int32_t>(Number(args[0])), args.size() == 2 ? FromHex(args[1]) : "");
    } else if (cmd == "arrive" || cmd == "leave") {
      // The other player joins or leaves the session under the name given.
      const TDXPlayPlayer other{0, rest, true};
      if (cmd == "arrive") form_.DXPlay1AddPlayer(other);
      else form_.DXPlay1DeletePlayer(other);
    } else if (cmd == "check") {
      want(3, 3);
      Check(args);
    } else if (cmd == "dump") {
      want(0, 0);
      WriteState(out_, form_);
    } else {
      throw ScriptError("unknown command " + Quoted(cmd));
    }
  } catch (const RandomQueueError& e) {
    throw ScriptError(e.what());
  }
}

void GameScript::Mode(const std::string& mode) {
  GameState& s = form_.S;
  // Player 2's controls are the script's, unless the computer plays player 2.
  form_.SecondInput.SetSource(input_.Second);
  // Three modes set the session flags directly, while 'local' and 'partner' leave them to the
  // two-player start routines.
  if (mode == "single") s.SinglePlayer = true, s.IsHost = false, s.LocalPlayer = 0;
  else if (mode == "host") s.SinglePlayer = false, s.IsHost = true, s.LocalPlayer = 0;
  else if (mode == "join") s.SinglePlayer = false, s.IsHost = false, s.LocalPlayer = 1;
  else if (mode == "local") StartTwoPlayersHere(form_.G);
  else if (mode == "partner") StartPartner();
  else throw ScriptError("unknown mode " + Quoted(mode));
  // Every other mode clears both same-computer flags that an earlier 'local' or 'partner' may have
  // set.
  if (mode != "local" && mode != "partner") s.SameComputer = s.ComputerPartner = false;
}

// The partner's own generator takes the game's seed.
void GameScript::StartPartner() {
  // A recording holds player 2's commands in its lines, whoever made them.
  if (limits_.RecordedGame) throw ScriptError("a recorded game plays player 2 by its lines, not by 'mode partner'");
  // Built on the game state with the seed value in force now; emplace replaces any earlier
  // partner.
  partner_.emplace(form_.S, 1, form_.Rnd.SeedValue());
  StartPartnerHere(form_.G);
  // Player 2's input now comes from the partner instead of the script's second controls.
  form_.SecondInput.SetSource(*partner_);
}

}  // namespace tl
