#pragma once
// Two whole games linked as host and joining side, on a level directory of
// their own, brought into play the way the players do it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "play/protocol.h"
#include "levels/level_fixture.h"
#include "support/gunner.h"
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

// Whether a side sent message 0 for its own tank among its messages from `from` on.
inline bool MovedOwnTank(const Side& side, std::size_t from) {
  for (std::size_t i = from; i < side.Net.Sent.size(); ++i) {
    const SentMessage& m = side.Net.Sent[i];
    if (m.Type == MsgTankMove && MessageField(m.Text, 0) == side.S.LocalPlayer) return true;
  }
  return false;
}

// The first thing the two sides disagree on after a tick, or "" when they agree
// on which tanks are alive, on the map (while neither shows the results, which
// each side leaves in its own tick), and on the place of each player's own
// tank in a tick in which its side sent message 0 for it. Positions of enemies
// are not compared: the joining side moves them on as best it can.
inline std::string Disagreement(const SessionPair& pair, std::size_t hostFrom, std::size_t joinFrom) {
  const GameState& h = pair.Host.S;
  const GameState& j = pair.Join.S;
  std::ostringstream o;
  for (int k = 0; k < TankSlots; ++k)
    if (h.Tanks[std::size_t(k)].Alive != j.Tanks[std::size_t(k)].Alive) o << "tank " << k << " alive; ";
  if (!h.ShowResults && !j.ShowResults) {
    if (h.BlockCount != j.BlockCount) o << "block count; ";
    for (std::int32_t i = 0; i < std::min(h.BlockCount, j.BlockCount); ++i) {
      const TBlock &a = h.Blocks[std::size_t(i)], &b = j.Blocks[std::size_t(i)];
      if (a.Present != b.Present || a.Kind != b.Kind || a.X != b.X || a.Y != b.Y) o << "block " << i << "; ";
    }
  }
  for (const Side* side : {&pair.Host, &pair.Join}) {
    if (!MovedOwnTank(*side, side == &pair.Host ? hostFrom : joinFrom)) continue;
    const std::size_t slot = std::size_t(side->S.LocalPlayer);
    const TTank &a = h.Tanks[slot], &b = j.Tanks[slot];
    // A message 0 that arrives after the level was won moves a tank no one sees.
    if (!a.Alive || !b.Alive) continue;
    if (a.X != b.X || a.Y != b.Y || a.Dir != b.Dir)
      o << "player tank " << slot << " at " << a.X << "," << a.Y << "/" << int(a.Dir) << " on the host, " << b.X << ","
        << b.Y << "/" << int(b.Dir) << " on the joining side; ";
  }
  return o.str();
}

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

  // Both gunners play until `done`, with the sides compared after every tick
  // while both are there.
  template <class Done>
  int PlayUntil(Done done, int limit = 20000, bool bothThere = true) {
    Gunner hostGunner(host, pair.Host.Keys.Held), joinGunner(join, pair.Join.Keys.Held);
    int ticks = 0;
    while (!done() && ticks < limit && !host.GameOver) {
      hostGunner.Tick();
      joinGunner.Tick();
      const std::size_t hostFrom = pair.Host.Net.Sent.size(), joinFrom = pair.Join.Net.Sent.size();
      pair.Tick();
      ++ticks;
      const std::string d = bothThere ? Disagreement(pair, hostFrom, joinFrom) : "";
      if (!d.empty()) {
        ADD_FAILURE() << "after tick " << ticks << ": " << d;
        break;
      }
    }
    pair.Host.Keys.Held.reset();
    pair.Join.Keys.Held.reset();
    return ticks;
  }

  std::vector<SentMessage> SentOfType(const Side& side, std::int32_t type) const {
    std::vector<SentMessage> found;
    for (const SentMessage& m : side.Net.Sent)
      if (m.Type == type) found.push_back(m);
    return found;
  }
};

}  // namespace tl::test
