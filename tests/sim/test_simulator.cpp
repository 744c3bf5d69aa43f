#include <gtest/gtest.h>

#include <sstream>

#include "json.h"
#include "simulator.h"

namespace tl::sim {
namespace {

struct Sim {
  std::ostringstream out;
  Simulator sim{out, "./levels/", 1};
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
      {"setting SimultanTanks 10\n", 1, "'10' is out of range 2..9"},
      {"mode both\n", 1, "unknown mode 'both'"},
      {"random 4\nnewgame\n", 2, ""},  // newgame draws nothing in sequential order
  };
  for (const Case& c : cases) {
    Sim s;
    try {
      s.Run(c.script);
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
  s.Run("poke tank 0 X 45\npoke tank 0 Alive true\npoke block 0 Kind 3\npoke block 1 Strength 8\n"
        "poke mine 3 Active 1\npoke Lives 7\npoke LevelName Twisty Woods\npoke CheatBuffer kv\n");
  const GameState& st = s.sim.Form().S;
  EXPECT_EQ(st.Tanks[0].X, 45);
  EXPECT_TRUE(st.Tanks[0].Alive);
  EXPECT_EQ(st.BlockCount, 2);
  EXPECT_EQ(st.Blocks[0].Kind, 3);
  EXPECT_EQ(st.Blocks[1].Strength, 8);
  EXPECT_TRUE(st.Mines[3].Active);
  EXPECT_EQ(st.Lives, 7);
  EXPECT_EQ(st.CheatBuffer, "kv");
}

TEST(Simulator, DumpCarriesEveryRecordAndTheTimers) {
  Sim s;
  const std::string out = s.Run("poke block 0 Kind 2\ndump\n");
  for (const char* key : {"\"event\":\"state\"", "\"Tanks\":[{\"Kind\":1,", "\"Shots\":[", "\"Mines\":[",
                          "\"Blocks\":[{\"Kind\":2,", "\"BlockCount\":1", "\"PowerUps\":[", "\"SavedPlayers\":[",
                          "\"LevelName\":\"\"", "\"CheatBuffer\":\"\"",
                          "\"Timers\":{\"DXTimer\":true,\"Timer1\":false,\"Timer2\":false,\"Interval\":31}}"})
    EXPECT_NE(out.find(key), std::string::npos) << key;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

TEST(Simulator, TicksOnlyWhileTheFrameTimerRuns) {
  Sim s;
  s.Run("poke LevelIntro 1\npoke IntroY 400\ntick 2\n");
  EXPECT_EQ(s.sim.Form().S.IntroY, 394);
  s.sim.Form().DXTimer.SetEnabled(false, 0);
  s.Run("tick 5\nsecond 3\ntimer1\n");
  EXPECT_EQ(s.sim.Form().S.IntroY, 394);
  EXPECT_EQ(s.sim.Form().S.LevelTime, 0) << "Timer2 is not running";
}

TEST(JsonString, EscapesAndKeepsTheOutputValid) {
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonString("line\nnext\t\x01"), "\"line\\nnext\\t\\u0001\"");
  EXPECT_EQ(JsonString("Tr\xC3\xA4sk"), "\"Tr\xC3\xA4sk\"");
  EXPECT_EQ(JsonString("$\xA3@"), "\"$\\u00a3@\"") << "a byte that is not UTF-8 is read as Latin-1";
}

}  // namespace
}  // namespace tl::sim
