// The performance counter runs forward on the steady clock and steps with a
// held test clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/testing/clock.h"
#include "platform/win/perf_counter.h"

TEST(PerfCounter, FollowsAHeldClockAndOtherwiseRunsForward) {
  std::int64_t f = 0, a = 0, b = 0;
  ASSERT_TRUE(QueryPerformanceFrequency(&f));
  ASSERT_GT(f, 0);
  {
    seam::ManualClock clock(1000);
    QueryPerformanceCounter(&a);
    clock.Advance(20);
    QueryPerformanceCounter(&b);
    EXPECT_EQ(b - a, f / 50);
    QueryPerformanceCounter(&a);
    EXPECT_EQ(a, b);
  }
  QueryPerformanceCounter(&a);
  QueryPerformanceCounter(&b);
  EXPECT_GE(b, a);
}
