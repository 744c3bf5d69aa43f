// How many messages each side sends per second, at 32 ticks a second: while
// both players stand still, and while both play. The figures are printed for
// the record; the test holds only what the rules fix.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "support/gunner.h"
#include "two_player_fixture.h"

namespace tl::test {
namespace {

constexpr int TicksPerSecond = 32;
constexpr int Seconds = 10;

struct Count {
  std::size_t Total = 0;
  std::map<std::int32_t, std::size_t> ByType;
};

Count CountSince(const Side& side, std::size_t from) {
  Count c;
  for (std::size_t i = from; i < side.Net.Sent.size(); ++i) {
    ++c.Total;
    ++c.ByType[side.Net.Sent[i].Type];
  }
  return c;
}

void Report(const char* what, const Count& c) {
  std::printf("%-32s %6.1f messages/s  (", what, double(c.Total) / Seconds);
  for (const auto& [type, n] : c.ByType) std::printf(" %d: %.1f", type, double(n) / Seconds);
  std::printf(" )\n");
}

class MessageRates : public TwoPlayerTest {
 protected:
  // Runs ten seconds of ticks, the gunners at the keys or not; counts both sides.
  std::pair<Count, Count> Run(bool play) {
    const std::size_t hostFrom = pair.Host.Net.Sent.size(), joinFrom = pair.Join.Net.Sent.size();
    Gunner hostGunner(host, pair.Host.Keys.Held), joinGunner(join, pair.Join.Keys.Held);
    for (int t = 0; t < Seconds * TicksPerSecond; ++t) {
      if (play) {
        hostGunner.Tick();
        joinGunner.Tick();
      }
      pair.Tick();
    }
    return {CountSince(pair.Host, hostFrom), CountSince(pair.Join, joinFrom)};
  }
};

// A busy level: six enemies on the field at once out of twenty, and lives
// and a home shield enough that both players stay in the game throughout.
TEST_F(MessageRates, StandingStillAndPlaying) {
  dir.WriteLevel(1, LevelText("Crowd", {6, 4, 3, 4, 3}, OutpostWalls()));
  host.SimultanTanks = 6;
  StartPlaying();
  host.Local().Lives = join.Local().Lives = 1000;
  host.HomeShield = 1000;
  const auto [hostStill, joinStill] = Run(false);
  const auto [hostPlaying, joinPlaying] = Run(true);
  ASSERT_TRUE(host.Playing && join.Playing && !host.ShowResults && !host.Local().Out && !join.Local().Out);
  Report("host, both standing still", hostStill);
  Report("joining side, both standing still", joinStill);
  Report("host, both playing", hostPlaying);
  Report("joining side, both playing", joinPlaying);
  RecordProperty("HostStandingPerSecond", int(hostStill.Total / Seconds));
  RecordProperty("JoiningStandingPerSecond", int(joinStill.Total / Seconds));
  RecordProperty("HostPlayingPerSecond", int(hostPlaying.Total / Seconds));
  RecordProperty("JoiningPlayingPerSecond", int(joinPlaying.Total / Seconds));

  // A player standing still says so every tick, with its tank's place.
  for (const Count* c : {&hostStill, &joinStill}) {
    EXPECT_EQ(c->ByType.at(MsgEngineOff), std::size_t(Seconds * TicksPerSecond));
    EXPECT_GE(c->ByType.at(MsgTankMove), std::size_t(Seconds * TicksPerSecond));
  }
  // The joining side decides nothing, so standing still that is all it says.
  EXPECT_EQ(joinStill.Total, std::size_t(2 * Seconds * TicksPerSecond));
}

}  // namespace
}  // namespace tl::test
