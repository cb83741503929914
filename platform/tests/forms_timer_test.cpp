// Timer granularity as a pure computation, and timers firing in the loop.
#include <gtest/gtest.h>

#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

namespace {

TEST(TimerGranularity, IntervalsRoundUpToWholeTicks) {
  struct {
    unsigned interval;
    double period;
  } cases[] = {{0, 0.0},    {1, 15.625},  {15, 15.625},   {16, 31.25},  {20, 31.25},
               {31, 31.25}, {32, 46.875}, {100, 109.375}, {1000, 1000}, {1001, 1015.625}};
  for (auto& c : cases) EXPECT_DOUBLE_EQ(TimerPeriodMs(c.interval), c.period) << c.interval;
}

TEST(TimerGranularity, LateTicksAreDroppedNotQueued) {
  struct {
    double period, elapsed, next;
  } cases[] = {{15.625, 0, 15.625},
               {15.625, 15.625, 31.25},
               {15.625, 40, 46.875},
               {15.625, 1000, 1015.625},
               {31.25, 31.0, 31.25}};
  for (auto& c : cases) EXPECT_DOUBLE_EQ(NextTimerDeadlineMs(c.period, c.elapsed), c.next) << c.elapsed;
  // Sixty-four ticks of a 1 ms timer span exactly one second on average.
  double t = 0;
  for (int i = 0; i < 64; ++i) t = NextTimerDeadlineMs(TimerPeriodMs(1), t);
  EXPECT_DOUBLE_EQ(t, 1000.0);
}

TEST(Timer, FiresFromTheLoopOnlyWhileEnabled) {
  TTimer t(nullptr);
  t.Interval = 1;
  int ticks = 0;
  t.OnTimer = [&](TObject* s) {
    EXPECT_EQ(s, &t);
    if (++ticks == 3) t.Enabled = false;
  };
  TTimer watchdog(nullptr);
  watchdog.Interval = 5000;
  bool expired = false;
  watchdog.OnTimer = [&](TObject*) { expired = true; };
  while (ticks < 3 && !expired) Application->HandleMessage();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.Enabled);
  t.Interval = 0;
  t.Enabled = true;  // interval 0 never fires
  bool flushed = false;
  TTimer after(nullptr);
  after.Interval = 50;
  after.OnTimer = [&](TObject*) { flushed = true; };
  while (!flushed && !expired) Application->HandleMessage();
  EXPECT_EQ(ticks, 3);
}

}  // namespace
