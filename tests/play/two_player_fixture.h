#pragma once
// Two whole games linked as host and joining side, on a level directory of
// their own, brought into play the way the players do it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/protocol.h"
#include "levels/level_fixture.h"
#include "support/session_pair.h"

namespace tl::test {

struct Wall {
  int Type;  // the file's WallType: block kind + 1
  int Left, Top;
};

// A level file with these quotas (small, large, Bauta, fast, smart) and walls.
inline std::string LevelText(const std::string& name, std::vector<int> quota, const std::vector<Wall>& walls) {
  std::string text = "[LevelInfo]\nName=" + name + "\nDifficulty=Easy\nSmallTanks=" + std::to_string(quota[0]) +
                     "\nLargeTanks=" + std::to_string(quota[1]) + "\nBautaTanks=" + std::to_string(quota[2]) +
                     "\nFastTanks=" + std::to_string(quota[3]) + "\nSmartTanks=" + std::to_string(quota[4]) + "\n";
  for (std::size_t i = 0; i < walls.size(); ++i)
    text += "[Wall" + std::to_string(i) + "]\nWallType=" + std::to_string(walls[i].Type) +
            "\nTop=" + std::to_string(walls[i].Top) + "\nLeft=" + std::to_string(walls[i].Left) + "\n";
  return text;
}

// Stone round the home base, bricks and a bridge to shoot at, water, sand and forest.
inline std::vector<Wall> OutpostWalls() {
  return {{1, 240, 380}, {1, 280, 380}, {1, 320, 380}, {1, 360, 380}, {1, 240, 420},
          {1, 240, 440}, {1, 360, 420}, {1, 360, 440}, {4, 100, 200}, {4, 120, 200},
          {4, 500, 160}, {5, 40, 120},  {3, 560, 240}, {6, 160, 280}, {2, 440, 80}};
}
inline std::string Outpost() { return LevelText("Outpost", {2, 1, 0, 1, 0}, OutpostWalls()); }

class TwoPlayerTest : public testing::Test {
 protected:
  LevelDir dir;
  SessionPair pair;
  GameState& host;
  GameState& join;

  explicit TwoPlayerTest(std::uint32_t hostSeed = 12, std::uint32_t joinSeed = 90210)
      : pair((WriteLevels(dir), dir.ProgramDir()), hostSeed, joinSeed), host(pair.Host.S), join(pair.Join.S) {
    host.SimultanTanks = 2;
  }

  static void WriteLevels(const LevelDir& d) {
    d.WriteLevel(1, Outpost());
    d.WriteLevel(2, LevelText("Second Wind", {1, 0, 0, 0, 0}, {{3, 300, 200}}));
  }

  // A fresh press of button 4 on the host: held for one tick, then let go.
  void HostPressesButton4() {
    pair.Host.Keys.Held.set(std::size_t(Button(4)));
    pair.Tick();
    pair.Host.Keys.Held.reset();
  }

  // The host starts a game from the title and skips the intro on both sides.
  void StartPlaying() {
    HostPressesButton4();
    ASSERT_TRUE(host.LevelIntro);
    ASSERT_TRUE(join.LevelIntro);
    pair.Tick();
    HostPressesButton4();
    pair.Tick();
    ASSERT_TRUE(host.Playing && !host.LevelIntro);
    ASSERT_TRUE(join.Playing && !join.LevelIntro);
  }

  std::vector<SentMessage> SentOfType(const Side& side, std::int32_t type) const {
    std::vector<SentMessage> found;
    for (const SentMessage& m : side.Net.Sent)
      if (m.Type == type) found.push_back(m);
    return found;
  }
};

}  // namespace tl::test
