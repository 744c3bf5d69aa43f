// Recorded games as a stranger would send them, played as the program plays
// them (--playdemo and --timedemo) and as the simulator plays them: each
// ends in its script error, having read a bounded part of the file, run a
// bounded number of ticks and held a bounded amount of memory.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <streambuf>

#include "play/recording/demo_playback.h"
#include "simulator.h"
#include "support/quiet_doubles.h"

// Every allocation of this test program is counted in bytes, the most held
// at once too; only the tests below read the counts.
namespace {
std::atomic<std::size_t> Held{0}, MostHeld{0};
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t now = Held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  for (std::size_t most = MostHeld.load(); now > most && !MostHeld.compare_exchange_weak(most, now);) {
  }
  return p;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p) Held.fetch_sub(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
// The library asks for some buffers without exceptions (std::stable_sort's);
// they come from the counted heap too, so every delete above frees what this
// file allocated, also where a sanitizer supplies the forms not written here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace tl {
namespace {

// A recording that starts with `head` and then repeats `fill` up to `size`
// bytes, made as it is read: a file far larger than memory costs none here.
class MadeUpFile : public std::streambuf {
 public:
  MadeUpFile(std::string head, std::string fill, std::size_t size)
      : head_(std::move(head)), fill_(std::move(fill)), size_(size) {}
  std::size_t Read() const { return read_; }

 protected:
  int_type underflow() override {
    if (read_ >= size_) return traits_type::eof();
    const std::size_t n = std::min(chunk_.size(), size_ - read_);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = read_ + i;
      chunk_[i] = at < head_.size() ? head_[at] : fill_[(at - head_.size()) % fill_.size()];
    }
    read_ += n;
    setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::string head_, fill_;
  std::size_t size_, read_ = 0;
  std::string chunk_ = std::string(1 << 16, '\0');
};

// Counts the ticks, and the most memory held from its making on beyond what was held then.
class Watch : public ScriptPace {
 public:
  Watch() : start_(Held.load()) { MostHeld = start_; }
  std::uint64_t Ticks = 0;
  bool BeforeTick(std::uint32_t) override {
    ++Ticks;
    return true;
  }
  void AfterTick(bool) override {}
  std::size_t Grown() const { return MostHeld.load() - std::min(MostHeld.load(), start_); }

 private:
  std::size_t start_;
};

struct Ending {
  int Line = 0;
  std::string Error;
  std::uint64_t Ticks = 0;
  std::size_t Grown = 0, Read = 0;
};

constexpr const char* Head = "# Tamberlock recorded game: a tamberlock-sim script that plays it again\nseed 1\n";

// As --timedemo plays it: nobody watches, so an error box ends it too.
Ending AsTheProgramPlaysIt(MadeUpFile& file, const ScriptLimits& limits = RecordedGameLimits()) {
  test::QuietSurface screen;
  SilentSoundList sound;
  std::istream in(&file);
  DemoPlayback demo(screen, sound, nullptr, "./", "./levels/", {}, limits);
  Watch watch;
  const DemoResult r = demo.Play(in, &watch);
  return {r.ErrorLine, r.Error, watch.Ticks, watch.Grown(), file.Read()};
}

Ending AsTheSimulatorPlaysIt(MadeUpFile& file) {
  std::ostream nowhere(nullptr);
  std::istream in(&file);
  sim::Simulator sim(nowhere, "./levels/", 1);
  Watch watch;
  sim.Script().SetPace(&watch);
  Ending e;
  try {
    sim.Run(in);
  } catch (const ScriptError& error) {
    e = {sim.Line(), error.what()};
  }
  e.Ticks = watch.Ticks;
  e.Grown = watch.Grown();
  e.Read = file.Read();
  return e;
}

std::string LevelFileMessage(const std::string& level) {
  std::ostringstream hex;
  for (unsigned char c : "1;" + level) hex << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
  return "recvhex 26 " + hex.str() + "\n";
}

std::string Repeated(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

struct Hostile {
  const char* what;
  std::string body;  // after the header and the seed
  std::string fill;  // repeated after the body ...
  std::size_t size;  // ... up to this many bytes in all
  int line;
  std::string error;
  std::string simulatorError = "same";  // where the simulator ends otherwise
};

const std::vector<Hostile>& Cases() {
  static const std::vector<Hostile> cases = {
      {"a tick line of a hundred million", "tick 100000000\n", "", 0, 3, "'100000000' is out of range 0..1048576"},
      {"a second line of a hundred million", "second 100000000\n", "", 0, 3,
       "'100000000' is out of range 0..1048576"},
      {"big ticks while nothing ticks", "display off\n", "tick 1048576\n", 15 << 10, 8, "more than 4194304 ticks"},
      {"seconds while nothing counts them", "", "second 1048576\n", 15 << 10, 7, "more than 4194304 ticks"},
      {"a line of 512 MiB", "tick\n", "x", std::size_t(512) << 20, 4, "a line longer than 1048576 bytes"},
      {"a line of words", "joy" + Repeated(" 1", 200000) + "\n", "", 0, 3, "more than 131072 words on a line"},
      {"draws beyond the queue", "random" + Repeated(" 0", 40000) + "\nrandom" + Repeated(" 0", 40000) + "\n", "", 0,
       4, "more than 65536 queued draws"},
      {"a word as long as a line", "keydown " + std::string(900000, 'K') + "\n", "", 0, 3,
       "unknown key '" + std::string(64, 'K') + "...'"},
      {"a NUL in the command", std::string("foo\0bar\n", 8), "", 0, 3, "unknown command 'foo\\x00bar'"},
      {"an executable", "\x7f\x45LF\x02\x01\x01\xff\n", "", 0, 3, "unknown command '\\x7fELF\\x02\\x01\\x01\xff'"},
      {"a file to load", "load /etc/passwd\n", "", 0, 3, "a recorded game does not load files"},
      {"a field poked", "poke Lives 99\n", "", 0, 3, "a recorded game pokes only IsHost and LevelFileCount"},
      {"what a recording may poke", "poke IsHost true\npoke LevelFileCount 3\ntick 2\n", "", 0, 0, ""},
      {"the computer partner", "mode partner\n", "", 0, 3,
       "a recorded game plays player 2 by its lines, not by 'mode partner'"},
      {"a recording of a newer form", "version 3 Tamberlock 2.0\n", "", 0, 3,
       "recorded by 'Tamberlock 2.0' in form 3: Tamberlock 1.6c plays form 2 and older"},
      {"a key scripts do not name", "tick 3\nkeydown Tab\n", "", 0, 4, "unknown key 'Tab'"},
      {"a draw too big", "newgame\nrandom 900\njoybutton 4 down\ntick 2\n", "", 0, 6, "queued value 900 is not below 5"},
      {"the host's level file with a bad number",
       "mode join\n" + LevelFileMessage("[LevelInfo]\nName=Bad\nSmallTanks=abc\n") + "recv 12 1;\ntick 5\n", "", 0, 5,
       "The host's level 1 cannot be read: 'abc' is not a valid integer value", ""},
  };
  return cases;
}

TEST(HostileRecording, EachEndsInItsErrorWithinBoundedWorkAndMemory) {
  for (const Hostile& c : Cases()) {
    const std::string start = Head + c.body;
    const std::size_t size = std::max(c.size, start.size());
    for (const bool simulator : {false, true}) {
      if (simulator && c.simulatorError.empty() && c.error.empty()) continue;
      MadeUpFile file(start, c.fill.empty() ? "\n" : c.fill, size);
      const Ending e = simulator ? AsTheSimulatorPlaysIt(file) : AsTheProgramPlaysIt(file);
      const std::string& error = simulator && c.simulatorError != "same" ? c.simulatorError : c.error;
      SCOPED_TRACE(std::string(c.what) + (simulator ? ", in the simulator" : ", in the program"));
      EXPECT_EQ(e.Error, error);
      if (!error.empty()) {
        EXPECT_EQ(e.Line, c.line);
      }
      EXPECT_LE(e.Ticks, 1u << 22);
      EXPECT_LE(e.Read, start.size() + (std::size_t(1) << 20) + (1 << 16)) << "read no further than its error";
      EXPECT_LT(e.Grown, std::size_t(32) << 20) << "bytes of memory";
    }
  }
}

// The whole work of a file is bounded: past the ticks a recording may run in
// all, it ends there, whatever each line asks.
TEST(HostileRecording, TheTicksOfAWholeFileAreBounded) {
  ScriptLimits few = RecordedGameLimits();
  few.Ticks = 500;
  MadeUpFile file(Head, "tick 200\n", 1 << 20);
  const Ending e = AsTheProgramPlaysIt(file, few);
  EXPECT_EQ(e.Error, "more than 500 ticks");
  EXPECT_EQ(e.Line, 5);
  EXPECT_EQ(e.Ticks, 400u);
}

}  // namespace
}  // namespace tl
