#include "play/recording/game_recorder.h"

#include <algorithm>

#include "play/recording/state_digest.h"
#include "play/recording/state_json.h"
#include "play/envelope.h"
#include "media/machinery/keyboard_map.h"

namespace tl {

namespace {

bool Shown(const GameState& s) { return s.LevelIntro || s.Playing || s.ShowResults || s.GameOver; }

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// A message as the script receives it; a text that one line cannot carry
// (a line break in it, or a carriage return at its end) goes as hexadecimal.
std::string ReceiveLine(std::int32_t type, std::string_view text) {
  const std::string prefix = std::to_string(type);
  if (text.find('\n') != std::string_view::npos || (!text.empty() && text.back() == '\r'))
    return "recvhex " + prefix + (text.empty() ? "" : " " + Hex(text));
  return "recv " + prefix + (text.empty() ? "" : " " + std::string(text));
}

// A name as a line can carry it: a line break in it would end the line.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, '?');
  return line;
}

}  // namespace

namespace {

// One player's devices as the script holds them: the keys held (shared by
// both players, whose keys differ), the keys' assignment, the joystick, and
// the keys that stand in for a second direction.
struct ScriptDevice {
  InputSource& Reads;
  std::set<Key>& Held;
  InputBits (*KeyBits)(const std::set<Key>& keys);
  std::int32_t& JoyX;
  std::int32_t& JoyY;
  InputBits& Buttons;
  const char* Axes;     // "joy"
  const char* ButtonCommand;  // "joybutton"
  Key SecondX, SecondY;
};

InputBits FirstPlayerKeys(const std::set<Key>& keys) {
  return KeyboardStates([&](Key k) { return keys.count(k) > 0; });
}
InputBits SecondPlayerKeys(const std::set<Key>& keys) {
  return SecondKeyboardStates([&](Key k) { return keys.count(k) > 0; });
}

// The lines that make the script's device read what the devices read, and
// the script's device brought to it.
std::string DeviceLines(const ScriptDevice& d, const InputBits& reading) {
  if (d.Reads.Poll() == reading) return {};
  std::string out;
  // A key the reading no longer has: let go while another window had the keyboard.
  for (auto k = d.Held.begin(); k != d.Held.end();) {
    if ((d.KeyBits({*k}) & ~reading).any()) {
      out += std::string("release ") + ScriptKeyName(*k) + "\n";
      k = d.Held.erase(k);
    } else {
      ++k;
    }
  }
  InputBits rest = reading & ~d.KeyBits(d.Held);
  // Directions the keys do not give come from the joystick's axes; an axis
  // cannot point both ways, so a key stands in for the second direction.
  const auto axis = [&](int negative, int positive, std::int32_t now, Key second) -> std::int32_t {
    if (rest[negative] && rest[positive]) {
      out += std::string("hold ") + ScriptKeyName(second) + "\n";
      d.Held.insert(second);
      rest.reset(positive);
    }
    if (rest[negative]) return -1000;
    if (rest[positive]) return 1000;
    return (now < 0 && reading[negative]) || (now > 0 && reading[positive]) ? now : 0;
  };
  const std::int32_t x = axis(IsLeft, IsRight, d.JoyX, d.SecondX);
  const std::int32_t y = axis(IsUp, IsDown, d.JoyY, d.SecondY);
  if (x != d.JoyX || y != d.JoyY)
    out += std::string(d.Axes) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  d.JoyX = x;
  d.JoyY = y;
  for (int n = 1; n <= 32; ++n) {
    const std::size_t b = std::size_t(Button(n));
    const bool down = rest[b] || (d.Buttons[b] && reading[b]);
    if (down == d.Buttons[b]) continue;
    out += std::string(d.ButtonCommand) + " " + std::to_string(n) + (down ? " down\n" : " up\n");
    d.Buttons.set(b, down);
  }
  return out;
}

}  // namespace

std::string InputLines(ScriptInput& script, const InputBits& reading) {
  return DeviceLines({script, script.Held, FirstPlayerKeys, script.JoyX, script.JoyY, script.Buttons, "joy",
                      "joybutton", Key::Right, Key::Down},
                     reading);
}

std::string SecondInputLines(ScriptInput& script, const InputBits& reading) {
  ScriptSecondInput& second = script.Second;
  return DeviceLines({second, script.Held, SecondPlayerKeys, second.JoyX, second.JoyY, second.Buttons, "joy2",
                      "joybutton2", Key::D, Key::S},
                     reading);
}

void GameRecorder::Start(GameAssembly& form, const std::string& note, const std::vector<PlayerName>& players) {
  form_ = &form;
  const GameState& s = form.S;
  // The simulator starts with the frame timer ticking from 0: that moment is
  // the start of the frame timer here (or the clock's own 0 if it never began).
  clock_ = form.DXTimer.LastTick();
  interval_ = form.DXTimer.Interval();
  std::string head = std::string(RecordingHeader) + ": a tamberlock-sim script that plays it again\n";
  if (!note.empty()) head += "# " + OneLine(note) + "\n";
  head += "seed " + std::to_string(form.Rnd.SeedValue()) + "\n";
  head += HeadLines(s, players);
  const char* mode = s.SameComputer ? "local" : s.SinglePlayer ? "single" : s.IsHost ? "host" : "join";
  head += std::string("mode ") + mode + "\n";
  // The partner's commands are recorded as player 2's devices: a replay needs no partner.
  if (s.ComputerPartner) head += "# player 2 is the computer partner: its commands are the joy2 and joybutton2 lines\n";
  head += "setting SimultanTanks " + std::to_string(s.SimultanTanks) + "\n";
  head += std::string("setting RandomLevels ") + (s.RandomLevels ? "1" : "0") + "\n";
  // The count of level files is pinned: the levels folder of a replay may hold another.
  if (s.RandomLevels) head += "poke LevelFileCount " + std::to_string(s.LevelFileCount) + "\n";
  head += std::string("setting ShowBackground ") + (s.ShowBackground ? "1" : "0") + "\n";
  if (!form.DXTimer.Enabled()) head += "display off\n";
  played_ = Shown(s);
  if (played_) head += std::string(GameUnderWay) + "\n";
  sink_.Write(head);
  form.Listen(this);
}

void GameRecorder::Handled(const HandledEvent& e) {
  if (e.Type == HandledEvent::KeyPress) {
    // Only letters ever count; a control character cannot stand in a line and does nothing.
    const auto c = static_cast<unsigned char>(e.Typed);
    if (c < 0x20 || c == 0x7F) return;
    if (repeats_ > 0) Flush();  // the ticks before come first
    typed_ += e.Typed;
    return;
  }
  std::string before;
  if (const auto reading = input_.TakeReading()) before += InputLines(script_, *reading);
  if (second_)
    if (const auto reading = second_->TakeReading()) before += SecondInputLines(script_, *reading);
  const std::uint32_t mark = form_->DXTimer.LastTick();
  if (e.Type == HandledEvent::FrameTick) {
    // The idle loop ticked once the interval had passed, maybe later.
    if (const std::uint32_t late = mark - clock_ - static_cast<std::uint32_t>(interval_))
      before += "clock " + std::to_string(late) + "\n";
    clock_ = mark;
  } else if (mark != clock_) {
    // The frame timer began ticking afresh during this event: at this moment.
    before += "clock " + std::to_string(mark - clock_) + "\n";
    clock_ = mark;
  }
  interval_ = form_->DXTimer.Interval();
  Put(before, EventLine(e), e.Type == HandledEvent::FrameTick || e.Type == HandledEvent::Second);
  if (!played_ && Shown(form_->S)) {
    played_ = true;
    Flush();
    sink_.Write(std::string(GameUnderWay) + "\n");
  }
  if (e.Type == HandledEvent::FrameTick && ++frames_ % CheckpointTicks == 0) CheckpointAfterTick();
}

void GameRecorder::CheckpointAfterTick() {
  Flush();
  sink_.Write(CheckLine(frames_, DigestOf(StateLine(*form_))) + "\n");
  sink_.Flush();
}

namespace {

// Beside the computer partner no one plays by player 2's keys: they do
// nothing, and a replay (of two players here) must not see them.
bool PartnersKey(const GameState& s, Key key) { return s.ComputerPartner && UseOfKey(key).Player == 1; }

}  // namespace

std::string GameRecorder::EventLine(const HandledEvent& e) {
  const char* key = PartnersKey(form_->S, e.Code) ? nullptr : ScriptKeyName(e.Code);
  switch (e.Type) {
    case HandledEvent::FrameTick: return "tick";
    case HandledEvent::Second: return "second";
    case HandledEvent::EntryTimer: return "timer1";
    case HandledEvent::KeyDown:
      if (!key) return {};  // a key the game has no use for
      script_.Held.insert(e.Code);
      return e.Code == Key::Enter && e.Alt ? "keydown Alt+Enter" : std::string("keydown ") + key;
    case HandledEvent::KeyUp:
      if (!key) return {};
      script_.Held.erase(e.Code);
      return std::string("keyup ") + key;
    case HandledEvent::KeyPress: return {};
    case HandledEvent::Message:
      if (const auto envelope = ReadEnvelope(e.Data, e.Size)) return ReceiveLine(envelope->Type, envelope->Text);
      return "# " + std::to_string(e.Size) + " bytes from the other player that are no message, ignored";
    case HandledEvent::BecameHost: return "poke IsHost true";
    case HandledEvent::PlayerJoined: return "arrive " + OneLine(e.Name);
    case HandledEvent::PlayerLeft: return "leave " + OneLine(e.Name);
    case HandledEvent::Activated: return "activate";
    case HandledEvent::Deactivated: return "deactivate";
    case HandledEvent::DisplayOn: return "display on";
    case HandledEvent::DisplayOff: return "display off";
  }
  return {};
}

void GameRecorder::Put(const std::string& before, const std::string& line, bool repeatable) {
  if (before.empty() && repeatable && repeats_ > 0 && line == repeated_) {
    ++repeats_;
    return;
  }
  Flush();
  std::string out = before;
  if (repeatable) {
    repeated_ = line;
    repeats_ = 1;
  } else if (!line.empty()) {
    out += line + "\n";
  }
  if (!out.empty()) sink_.Write(out);
}

void GameRecorder::Flush() {
  std::string out;
  if (!typed_.empty()) out += "type " + std::exchange(typed_, {}) + "\n";
  if (repeats_ > 0) out += repeated_ + (repeats_ > 1 ? " " + std::to_string(repeats_) : "") + "\n";
  repeats_ = 0;
  if (!out.empty()) sink_.Write(out);
}

void GameRecorder::Checkpoint() {
  if (!form_) return;
  Flush();
  sink_.Write("dump\n# state " + StateLine(*form_) + "\n");
}

void GameRecorder::Finish() {
  if (!form_) return;
  Flush();
  sink_.Write("dump\n# end " + StateLine(*form_) + "\n");
  form_->Listen(nullptr);
  form_ = nullptr;
}

}  // namespace tl
