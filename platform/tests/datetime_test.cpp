// Moments: known day numbers both ways, the texts of the locale's formats,
// and Now against the C library's clock.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/vcl/datetime.h"

namespace {

TEST(DateTime, DayNumbersOfKnownDatesBothWays) {
  struct Case {
    int y, m, d, h, mi, s, ms;
    double dt;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0, 0.0},      {1900, 3, 1, 0, 0, 0, 0, 61.0},    {2000, 1, 1, 12, 0, 0, 0, 36526.5},
      {2000, 2, 29, 18, 0, 0, 0, 36585.75}, {1899, 12, 29, 6, 0, 0, 0, -1.25}, {2026, 12, 16, 0, 0, 0, 0, 46372.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms), c.dt);
    int y, m, d, h, mi, s, ms;
    DecodeDateTime(c.dt, y, m, d, h, mi, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, d, h, mi, s, ms}), (std::vector<int>{c.y, c.m, c.d, c.h, c.mi, c.s, c.ms}));
  }
  // A thirteenth month runs into the next year.
  EXPECT_DOUBLE_EQ(EncodeDateTime(2000, 13, 1, 0, 0, 0), EncodeDateTime(2001, 1, 1, 0, 0, 0));
}

TEST(DateTime, TextsFollowTheFormats) {
  const TDateTime t = EncodeDateTime(2026, 3, 7, 9, 5, 4, 30);
  struct Case {
    const char* format;
    const char* want;
  } cases[] = {
      {"yyyy-m-d h:nn:ss", "2026-3-7 9:05:04"},
      {"yy/mm/dd hh:n:s.zzz", "26/03/07 09:5:4.030"},
      {"'at' h\"h\"", "at 9h"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, t), AnsiString(c.want)) << c.format;
  EXPECT_EQ(DateTimeToStr(t), AnsiString("2026-3-7 9:05:04"));
  EXPECT_EQ(DateTimeToStr(EncodeDateTime(2026, 3, 7, 0, 0, 0)), AnsiString("2026-3-7"));
  const AnsiString date = ShortDateFormat();
  SetShortDateFormat("dd.mm.yyyy");
  EXPECT_EQ(DateTimeToStr(t), AnsiString("07.03.2026 9:05:04"));
  SetShortDateFormat(date);
}

TEST(DateTime, NowIsTheLocalClock) {
  // The same clock as Now's: std::time reads a coarser one, which can still
  // show the last second for a few milliseconds after Now has passed it.
  using std::chrono::system_clock;
  const std::time_t before = system_clock::to_time_t(system_clock::now());
  const TDateTime now = Now();
  const std::time_t after = system_clock::to_time_t(system_clock::now());
  std::tm a{}, b{};
  localtime_r(&before, &a);
  localtime_r(&after, &b);
  const TDateTime lo = EncodeDateTime(a.tm_year + 1900, a.tm_mon + 1, a.tm_mday, a.tm_hour, a.tm_min, a.tm_sec);
  const TDateTime hi = EncodeDateTime(b.tm_year + 1900, b.tm_mon + 1, b.tm_mday, b.tm_hour, b.tm_min, b.tm_sec, 999);
  EXPECT_GE(now, lo);
  EXPECT_LE(now, hi);
}

}  // namespace
