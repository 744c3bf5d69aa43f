/*
 * Tests FrameTimer and GameTimer. FrameTimer's Poll(now) reports whether a tick is due and, if so,
 * how many intervals it covers. GameTimer's Fire is a plain fixed-interval check. Every call takes
 * the current millisecond clock as an argument, so the tests drive time by hand, including across
 * the 32-bit wrap. FrameTimer ticks only when it is both enabled and active, and the two are
 * switched separately.
 */
#include <gtest/gtest.h>

#include "media/machinery/frame_timer.h"

namespace tl {
namespace {

// Enabled at now with a 31 ms interval, so the first tick is due at now + 31.
FrameTimer Running(std::uint32_t now = 1000) {
  FrameTimer t;
  t.SetInterval(31);
  t.SetEnabled(true, now);
  return t;
}

TEST(FrameTimer, TicksOnlyOnceTheIntervalHasPassed) {
  FrameTimer t = Running(1000);
  EXPECT_FALSE(t.Poll(1030));
  EXPECT_EQ(t.Poll(1031), 1);
  EXPECT_FALSE(t.Poll(1061)) << "the next tick counts from the last one";
  EXPECT_EQ(t.Poll(1062), 1);
}

TEST(FrameTimer, ALateTickComesOnceWithItsLagCount) {
  FrameTimer t = Running(1000);
  // Being 100 ms late covers three whole intervals (100 / 31 = 3). The one tick reports 3, and the
  // next tick counts from 1100, so 1130 is still too early.
  EXPECT_EQ(t.Poll(1100), 3);
  EXPECT_FALSE(t.Poll(1100)) << "no catch-up ticks";
  EXPECT_FALSE(t.Poll(1130));
}

TEST(FrameTimer, FrameRateComesAfterTheFirstFullSecond) {
  FrameTimer t = Running(0);
  std::uint32_t now = 0;
  for (int i = 0; i < 32; ++i) {
    now += 31;
    ASSERT_TRUE(t.Poll(now));
    if (now < 1000) {
      EXPECT_EQ(t.FrameRate(), 0) << "at " << now;
    }
  }
  // 32 ticks in 992 ms, the 33rd closes the window at 1023 ms: 33 * 1000 / 1023.
  now += 31;
  ASSERT_TRUE(t.Poll(now));
  EXPECT_EQ(t.FrameRate(), 32);
}

TEST(FrameTimer, DeactivationStopsTicksAndReactivationDoesNotBurst) {
  FrameTimer t = Running(0);
  t.Deactivate();
  EXPECT_FALSE(t.Poll(5000));
  EXPECT_FALSE(t.MillisecondsToNextTick(5000));
  // Activate resets the reference point to 5000, so the time spent inactive does not come back as
  // a burst of ticks.
  t.Activate(5000);
  EXPECT_FALSE(t.Poll(5030));
  EXPECT_EQ(t.Poll(5031), 1) << "the clock marks restart at activation";
}

TEST(FrameTimer, DisabledOrStartedWhileInactiveItDoesNotTick) {
  FrameTimer t;
  EXPECT_FALSE(t.Poll(100)) << "a new timer is not enabled";
  t.Deactivate();
  t.SetEnabled(true, 0);
  EXPECT_TRUE(t.Running());
  EXPECT_FALSE(t.Poll(100));
  t.Activate(100);
  EXPECT_EQ(t.Poll(131), 1);
  t.SetEnabled(false, 131);
  EXPECT_FALSE(t.Poll(500));
  t.Activate(600);
  EXPECT_FALSE(t.Poll(700)) << "activation does not start a stopped timer";
}

TEST(FrameTimer, IntervalNeverNegativeAndZeroStillCountsOneLag) {
  FrameTimer t = Running(0);
  // A negative interval clamps to 0. With interval 0, each Poll ticks and reports the elapsed
  // milliseconds, but at least 1, as at time 0.
  t.SetInterval(-5);
  EXPECT_EQ(t.Interval(), 0);
  EXPECT_EQ(t.Poll(0), 1);
  EXPECT_EQ(t.Poll(7), 7);
}

TEST(FrameTimer, TellsTheLoopHowLongItMaySleep) {
  FrameTimer t = Running(1000);
  // Ten ms into a 31 ms interval leaves 21; once a tick is overdue, the answer is 0.
  EXPECT_EQ(t.MillisecondsToNextTick(1010), 21u);
  EXPECT_EQ(t.MillisecondsToNextTick(1040), 0u);
}

TEST(FrameTimer, SurvivesTheMillisecondClockWrapping) {
  // 0xFFFFFFF0 plus 31 wraps to 0x0F, and the unsigned difference still comes to 31.
  FrameTimer t = Running(0xFFFFFFF0u);
  EXPECT_EQ(t.Poll(0x0000000Fu), 1) << "31 ms across the wrap";
}

TEST(GameTimer, FiresEachIntervalWhileStarted) {
  // GameTimer fires nothing until Start; after that it fires at each multiple of 1000 ms from the
  // start time.
  GameTimer t(1000);
  EXPECT_FALSE(t.Fire(5000));
  t.Start(0);
  EXPECT_FALSE(t.Fire(999));
  EXPECT_TRUE(t.Fire(1000));
  EXPECT_FALSE(t.Fire(1500));
  EXPECT_TRUE(t.Fire(2000));
  t.Stop();
  EXPECT_FALSE(t.Fire(3000));
}

}  // namespace
}  // namespace tl
