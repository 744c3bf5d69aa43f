#include "frontend/game_recorder.h"

#include <algorithm>

#include "frontend/state_json.h"
#include "play/envelope.h"
#include "media/keyboard_map.h"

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

}  // namespace

std::string InputLines(ScriptInput& script, const InputBits& reading, const ScriptDevice& device) {
  if (script.Poll() == reading) return {};
  std::string out;
  const auto keyBits = [](const std::set<Key>& keys) {
    return KeyboardStates([&](Key k) { return keys.count(k) > 0; });
  };
  // A key the reading no longer has: let go while another window had the keyboard.
  for (auto k = script.Held.begin(); k != script.Held.end();) {
    if ((keyBits({*k}) & ~reading).any()) {
      out += std::string("release ") + ScriptKeyName(*k) + "\n";
      k = script.Held.erase(k);
    } else {
      ++k;
    }
  }
  InputBits rest = reading & ~keyBits(script.Held);
  // Directions the keys do not give come from the joystick's axes; an axis
  // cannot point both ways, so a key stands in for the second direction.
  const auto axis = [&](int negative, int positive, std::int32_t now, Key second) -> std::int32_t {
    if (rest[negative] && rest[positive]) {
      out += std::string("hold ") + ScriptKeyName(second) + "\n";
      script.Held.insert(second);
      rest.reset(positive);
    }
    if (rest[negative]) return -1000;
    if (rest[positive]) return 1000;
    return (now < 0 && reading[negative]) || (now > 0 && reading[positive]) ? now : 0;
  };
  const std::int32_t x = axis(IsLeft, IsRight, script.JoyX, Key::Right);
  const std::int32_t y = axis(IsUp, IsDown, script.JoyY, Key::Down);
  if (x != script.JoyX || y != script.JoyY)
    out += std::string(device.Axes) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  script.JoyX = x;
  script.JoyY = y;
  for (int n = 1; n <= 32; ++n) {
    const std::size_t b = std::size_t(Button(n));
    const bool down = rest[b] || (script.Buttons[b] && reading[b]);
    if (down == script.Buttons[b]) continue;
    out += std::string(device.Buttons) + " " + std::to_string(n) + (down ? " down\n" : " up\n");
    script.Buttons.set(b, down);
  }
  return out;
}

void GameRecorder::Start(MainForm& form, const std::string& note) {
  form_ = &form;
  const GameState& s = form.S;
  // The simulator starts with the frame timer ticking from 0: that moment is
  // the start of the frame timer here (or the clock's own 0 if it never began).
  clock_ = form.DXTimer.LastTick();
  interval_ = form.DXTimer.Interval();
  std::string head = std::string(RecordingHeader) + ": a tamberlock-sim script that plays it again\n";
  if (!note.empty()) {
    std::string comment = note;
    std::replace_if(comment.begin(), comment.end(), [](char c) { return c == '\n' || c == '\r'; }, '?');
    head += "# " + comment + "\n";
  }
  head += "seed " + std::to_string(form.Rnd.SeedValue()) + "\n";
  head += std::string("mode ") + (s.SinglePlayer ? "single" : s.IsHost ? "host" : "join") + "\n";
  head += "setting SimultanTanks " + std::to_string(s.SimultanTanks) + "\n";
  head += std::string("setting RandomLevels ") + (s.RandomLevels ? "1" : "0") + "\n";
  // The count of level files is pinned: the levels folder of a replay may hold another.
  if (s.RandomLevels) head += "poke LevelFileCount " + std::to_string(s.LevelFileCount) + "\n";
  head += std::string("setting ShowBackground ") + (s.ShowBackground ? "1" : "0") + "\n";
  if (!form.DXTimer.Enabled()) head += "display off\n";
  sink_.Write(head);
  played_ = Shown(s);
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
  if (const auto reading = input_.TakeReading()) before += InputLines(script_, *reading, {"joy", "joybutton"});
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
  played_ = played_ || Shown(form_->S);
}

std::string GameRecorder::EventLine(const HandledEvent& e) {
  const char* key = ScriptKeyName(e.Code);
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
