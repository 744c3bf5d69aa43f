/*
 * Tests the script simulator: each test builds a Simulator that writes to a string stream, feeds
 * it a script, and checks what it printed, the line and text of a ScriptError, or fields of the
 * form's game state and timers. Sim keeps one simulator across several Run calls, so a later
 * script continues from the state an earlier one left. The cases cover script errors, pokes, the
 * state dump, the frame timer and its clock, seeds, held input and chat texts, and JsonString's
 * escaping.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "play/recording/json_text.h"
#include "simulator.h"

namespace tl::sim {
namespace {

struct Sim {
  std::ostringstream out;
  Simulator sim{out, "./levels/", 1};
  // The output stream is never cleared, so this returns everything printed since the Sim was made,
  // not only this script's output.
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    sim.Run(in);
    return out.str();
  }
};

TEST(Simulator, ScriptErrorsNameTheirLine) {
  struct Case {
    const char* script;
    int line;
    const char* text;
  };
  // An empty text means the script must run through without error; the expected line is then not
  // checked.
  const Case cases[] = {
      {"# comment\n\nfrobnicate\n", 3, "unknown command 'frobnicate'"},
      {"keydown Tab\n", 1, "unknown key 'Tab'"},
      {"tick x\n", 1, "'x' is not a number"},
      {"joy 0 1001\n", 1, "'1001' is out of range -1000..1000"},
      {"joybutton 33 down\n", 1, "'33' is out of range 1..32"},
      {"poke Nonsense 1\n", 1, "no field 'Nonsense'"},
      {"poke tank 12 X 1\n", 1, "'12' is out of range 0..11"},
      {"poke mine 0 X 1\n", 1, "'0' is out of range 1..3"},
      {"poke block 1 X 5\n", 1, "'1' is out of range 0..0"},
      {"poke LocalPlayer 2\n", 1, "'2' is out of range 0..1"},
      {"poke BlockCount 402\n", 1, "'402' is out of range 0..401"},
      {"setting SimultanTanks 10\n", 1, "'10' is out of range 2..9"},
      {"mode both\n", 1, "unknown mode 'both'"},
      {"random 4\nnewgame\n", 2, ""},  // newgame draws nothing in sequential order
      {"seed 3\nseed 4\n# comment\nseed 5\n", 0, ""},
      {"tick\nseed 3\n", 2, "'seed' must come before everything else"},
      {"seed 4294967296\n", 1, "'4294967296' is out of range 0..4294967295"},
      {"clock -1\n", 1, "'-1' is out of range 0..4294967295"},
      {"display maybe\n", 1, "display wants on or off"},
      {"activate now\n", 1, "wrong number of arguments for 'activate'"},
      {"hold Tab\n", 1, "unknown key 'Tab'"},
      {"recvhex 23 6g\n", 1, "'6g' is not hexadecimal"},
      {"recvhex 23 abc\n", 1, "'abc' is not whole bytes of hexadecimal"},
  };
  for (const Case& c : cases) {
    // A fresh Sim for each case, so no state or line count carries over from the case before.
    Sim s;
    try {
      s.Run(c.script);
      // Reached only when nothing was thrown, and it fails for every case that expected an error.
      EXPECT_STREQ(c.text, "") << c.script;
    } catch (const ScriptError& e) {
      EXPECT_EQ(s.sim.Line(), c.line) << c.script;
      EXPECT_EQ(std::string(e.what()), c.text) << c.script;
    }
  }
}

TEST(Simulator, AQueuedValueTooBigForItsDrawIsAScriptError) {
  Sim s;
  s.sim.Form().S.RandomLevels = true;
  s.sim.Form().S.LevelFileCount = 3;
  EXPECT_THROW(s.Run("random 3\nnewgame\n"), ScriptError);
  EXPECT_EQ(s.sim.Line(), 2);
}

TEST(Simulator, PokesRecordsAndAppendsBlocks) {
  Sim s;
  // Block indexes may equal BlockCount, one past the last, so poking block 0 and then block 1
  // appends and leaves BlockCount at 2, while block 1 alone is out of range 0..0 in the error
  // cases. LevelName takes the rest of the line, spaces included.
  s.Run("poke tank 0 X 45\npoke tank 0 Alive true\npoke block 0 Kind 3\npoke block 1 Strength 8\n"
        "poke mine 3 Active 1\npoke Lives 7\npoke LevelName Twisty Woods\npoke CheatBuffer kv\n");
  const GameState& st = s.sim.Form().S;
  EXPECT_EQ(st.Tanks[0].X, 45);
  EXPECT_TRUE(st.Tanks[0].Alive);
  EXPECT_EQ(st.BlockCount, 2);
  EXPECT_EQ(st.Blocks[0].Kind, 3);
  EXPECT_EQ(st.Blocks[1].Strength, 8);
  EXPECT_TRUE(st.Mines[3].Active);
  EXPECT_EQ(st.Local().Lives, 7);
  EXPECT_EQ(st.CheatBuffer, "kv");
  // st is a reference into the form's state, so it sees this poke lower the count from 2 to 1.
  s.Run("poke BlockCount 1\n");
  EXPECT_EQ(st.BlockCount, 1);
}

TEST(Simulator, DumpCarriesEveryRecordAndTheTimers) {
  Sim s;
  const std::string out = s.Run("poke block 0 Kind 2\ndump\n");
  for (const char* key : {"\"event\":\"state\"", "\"Tanks\":[{\"Kind\":1,", "\"Shots\":[", "\"Mines\":[",
                          "\"Blocks\":[{\"Kind\":2,", "\"BlockCount\":1", "\"PowerUps\":[", "\"SavedPlayers\":[",
                          "\"LevelName\":\"\"", "\"CheatBuffer\":\"\"",
                          "\"Timers\":{\"DXTimer\":true,\"Timer1\":false,\"Timer2\":false,\"Interval\":31}}"})
    EXPECT_NE(out.find(key), std::string::npos) << key;
  // The dump is a single line, and the pokes before it printed nothing.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

TEST(Simulator, TicksOnlyWhileTheFrameTimerRuns) {
  Sim s;
  s.Run("poke LevelIntro 1\npoke IntroY 400\ntick 2\n");
  // The intro scrolls 3 per tick: 400 - 2 × 3 = 394.
  EXPECT_EQ(s.sim.Form().S.IntroY, 394);
  s.sim.Form().DXTimer.SetEnabled(false, 0);
  // With the frame timer disabled, none of these commands move the intro or the level time.
  s.Run("tick 5\nsecond 3\ntimer1\n");
  EXPECT_EQ(s.sim.Form().S.IntroY, 394);
  EXPECT_EQ(s.sim.Form().S.LevelTime, 0) << "Timer2 is not running";
}

TEST(Simulator, TicksRunThroughTheFrameTimerSoItCountsTheFrameRate) {
  Sim s;
  s.Run("tick 32\n");
  // Ticks are 31 ms apart, so 32 ticks reach 992 ms, still short of a second.
  EXPECT_EQ(s.sim.Form().DXTimer.FrameRate(), 0) << "less than a second has passed";
  s.Run("tick\n");
  // The 33rd tick lands at 1023 ms, the first time past one second.
  EXPECT_EQ(s.sim.Form().DXTimer.FrameRate(), 32) << "33 frames in 1023 ms";
}

TEST(Simulator, SeedInTheScriptIsTheSeedOfTheCommandLine) {
  const std::string game = "newgame\njoybutton 4 down\ntick 40\ndump\n";
  std::ostringstream seeded, scripted, other;
  std::istringstream a(game), b("seed 99\n" + game), c(game);
  Simulator(seeded, "./levels/", 99).Run(a);
  Simulator(scripted, "./levels/", 1).Run(b);
  Simulator(other, "./levels/", 1).Run(c);
  EXPECT_EQ(seeded.str(), scripted.str());
  // Seed 1 with no seed line must give a different game, or the first comparison would prove
  // nothing.
  EXPECT_NE(seeded.str(), other.str());
}

// The frame timer counts the frame rate from the clock: a tick the script
// makes late, a pause of the window's focus, a display switched off and on.
TEST(Simulator, TheClockCommandsReachTheFrameTimer) {
  struct Case {
    const char* script;
    std::int32_t frameRate;
    bool enabled, hooked;
  };
  // clock adds milliseconds between ticks: tick 24 reaches 744 ms, clock 9 brings it to 753, and
  // one more tick brings it to 784, under a second. With clock 225 instead, the clock reaches
  // exactly 1000 ms. Deactivating unhooks the timer, and display off disables it as well.
  const Case cases[] = {
      {"tick 33\n", 32, true, true},                     // 33 frames in 1023 ms
      {"tick 24\nclock 9\ntick\n", 0, true, true},     // 784 ms: no whole second yet
      {"tick 24\nclock 225\ntick\n", 25, true, true},  // 25 frames in 1000 ms
      {"clock 500\ntick 33\n", 17, true, true},         // 17 frames in 1027 ms: the window began at 0
      {"tick 20\ndeactivate\ntick 20\n", 0, true, false},
      // Gaining the focus starts the window afresh; the frames counted before stay.
      {"tick 20\ndeactivate\nclock 5000\nactivate\ntick 32\n", 0, true, true},
      {"tick 20\ndeactivate\nclock 5000\nactivate\ntick 33\n", 52, true, true},
      {"tick 20\ndisplay off\nclock 5000\ndisplay on\ntick 33\n", 52, true, true},
      {"display off\ntick 40\n", 0, false, false},
  };
  for (const Case& c : cases) {
    Sim s;
    s.Run(c.script);
    const FrameTimer& t = s.sim.Form().DXTimer;
    EXPECT_EQ(t.FrameRate(), c.frameRate) << c.script;
    EXPECT_EQ(t.Enabled(), c.enabled) << c.script;
    EXPECT_EQ(t.Hooked(), c.hooked) << c.script;
  }
}

TEST(Simulator, HeldKeysWithoutAWindowEventAndHexadecimalTexts) {
  Sim s;
  InputDevice& in = s.sim.Form().DXInput;
  s.Run("hold Left\nhold Space\n");
  // hold sets the device bits without a key event, so the device must be updated before Has sees
  // them.
  in.Update();
  EXPECT_TRUE(in.Has(IsLeft));
  // Space is held as button 1.
  EXPECT_TRUE(in.Has(Button(1)));
  EXPECT_EQ(s.sim.Form().S.Local().ShotsFired, 0) << "no key event: Space fired nothing in the key handler";
  s.Run("release Left\n");
  in.Update();
  EXPECT_FALSE(in.Has(IsLeft));
  // A chat line with a line break in it, as hexadecimal, and the same without one both ways.
  s.Run("mode host\nrecvhex 23 610a62\nrecv 23 ab\nrecvhex 23 6162\nrecvhex 23\n");
  const auto& log = s.sim.Form().Chatform.Memo1();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_NE(log[0].find("a\nb"), std::string::npos);
  EXPECT_EQ(log[1], log[2]);
}

TEST(JsonString, EscapesAndKeepsTheOutputValid) {
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonString("line\nnext\t\x01"), "\"line\\nnext\\t\\u0001\"");
  EXPECT_EQ(JsonString("Tr\xC3\xA4sk"), "\"Tr\xC3\xA4sk\"");
  EXPECT_EQ(JsonString("$\xA3@"), "\"$\\u00a3@\"") << "a byte that is not UTF-8 is read as Latin-1";
  // Byte sequences that look like UTF-8 but are not well-formed are Latin-1 too.
  const std::pair<const char*, const char*> latin1[] = {
      {"\xC0\x80", "\"\\u00c0\\u0080\""},                  // overlong NUL
      {"\xE0\x80\xAF", "\"\\u00e0\\u0080\\u00af\""},       // overlong '/'
      {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},       // a surrogate
      {"\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // above U+10FFFF
      {"\xE2\x82", "\"\\u00e2\\u0082\""},                  // cut short
  };
  // Each byte of a malformed sequence becomes its own escape rather than one code point.
  for (const auto& [in, out] : latin1) EXPECT_EQ(JsonString(in), out);
  // A well-formed four-byte sequence followed by a three-byte one both pass through unescaped.
  EXPECT_EQ(JsonString("\xF0\x9F\x98\x80\xEF\xBF\xBD"), "\"\xF0\x9F\x98\x80\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace tl::sim
