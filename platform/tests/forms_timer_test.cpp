// Timer granularity as a pure computation, and timers firing in the loop.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <climits>
#include <string>
#include <vector>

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

std::vector<std::string>* toolkit_warnings = nullptr;
void keep_warning(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (toolkit_warnings) toolkit_warnings->push_back(text.toStdString());
}

TEST(Timer, IntervalsPastTheToolkitsRangeAreBoundedForEveryCaller) {
  // Periods stay whole ticks within what the toolkit takes.
  for (unsigned interval : {kLargestTimerInterval, unsigned(INT_MAX), 4294967295u}) {
    const double period = TimerPeriodMs(interval);
    EXPECT_LE(period, double(INT_MAX)) << interval;
    EXPECT_DOUBLE_EQ(period, TimerPeriodMs(kLargestTimerInterval)) << interval;
  }
  std::vector<std::string> warnings;
  toolkit_warnings = &warnings;
  const QtMessageHandler before = qInstallMessageHandler(keep_warning);
  TTimer t(nullptr);
  int ticks = 0;
  t.OnTimer = [&](TObject*) { ++ticks; };
  for (unsigned interval : {unsigned(INT_MAX), 4294967295u, 2147483648u}) {
    t.Interval = interval;
    EXPECT_EQ(t.Interval, kLargestTimerInterval) << interval;
    t.Enabled = false;
    t.Enabled = true;
  }
  // A long wait armed, then a short one: the timer still fires.
  t.Interval = 1;
  TTimer watchdog(nullptr);
  watchdog.Interval = 5000;
  bool expired = false;
  watchdog.OnTimer = [&](TObject*) { expired = true; };
  while (ticks == 0 && !expired) Application->HandleMessage();
  qInstallMessageHandler(before);
  toolkit_warnings = nullptr;
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
