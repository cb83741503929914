/*
 * Converts calendar dates and clock times to a day count held in a double and back, and writes
 * such a count as text from a pattern. Two day-number functions do the calendar arithmetic;
 * encoding and decoding shift their result by EPOCH and keep the time of day in the fraction. Both
 * text functions decode the moment first, and the current time goes through the same encoding. The
 * two default patterns are shared by the whole process.
 */
#include "platform/vcl/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days of a civil date counted from 1970-01-01 (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
  // The year is taken to start in March, so a leap day falls at its end and one formula covers the
  // month lengths: 1 March gives doy 0, 29 February 365.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil with the same March-based years: z = 0 becomes 719468, era 4, yoe 369, doy
// 306, mp 10, hence 1970-1-1.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr long long EPOCH = -25569;
constexpr double MS_PER_DAY = 86400000.0;

AnsiString& ShortDate() {
  static AnsiString f = "yyyy-m-d";
  return f;
}
AnsiString& LongTime() {
  static AnsiString f = "h:nn:ss";
  return f;
}

}  // namespace

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
  // Months beyond 12 run into the next years, as the arithmetic does.
  long long y = year + (month - 1) / 12;
  int m = (month - 1) % 12 + 1;
  // Division cuts towards zero, so month 0 arrives here as m = 0 and becomes December of the year
  // before.
  if (m < 1) {
    m += 12;
    --y;
  }
  // Counting on from the first of the month lets a day past its end run over: 30 February 2001 is
  // 2 March.
  const double days = double(DaysFromCivil(y, m, 1) + day - 1 - EPOCH);
  const double time = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MS_PER_DAY;
  // Before the epoch the time of day still counts forwards from midnight.
  return days < 0 ? days - time : days + time;
}

void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec) {
  if (!std::isfinite(dt)) dt = 0;
  double days = std::trunc(dt);
  // The fraction's size alone is the time, as encoded: -1.25 is day -1 at 6:00. Rounding to the
  // nearest millisecond absorbs the error of a binary fraction.
  long long ms = std::llround(std::fabs(dt - days) * MS_PER_DAY);
  if (ms >= 86400000) {  // rounded up to the next midnight
    ms -= 86400000;
    days += dt < 0 ? -1 : 1;
  }
  CivilFromDays(static_cast<long long>(days) + EPOCH, year, month, day);
  hour = int(ms / 3600000);
  minute = int(ms / 60000 % 60);
  second = int(ms / 1000 % 60);
  msec = int(ms % 1000);
}

TDateTime Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, ms < 0 ? 0 : ms);
}

AnsiString ShortDateFormat() { return ShortDate(); }
void SetShortDateFormat(const AnsiString& f) { ShortDate() = f; }
AnsiString LongTimeFormat() { return LongTime(); }
void SetLongTimeFormat(const AnsiString& f) { LongTime() = f; }

AnsiString FormatDateTime(const AnsiString& format, TDateTime dt) {
  int y, mo, d, h, mi, s, ms;
  DecodeDateTime(dt, y, mo, d, h, mi, s, ms);
  const std::string f = format.c_str();
  std::string out;
  auto number = [&out](int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
  };
  for (std::size_t i = 0; i < f.size();) {
    const char c = f[i];
    const char lc = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    std::size_t run = 1;
    while (i + run < f.size() && (f[i + run] == c || f[i + run] == char(lc - 32) || f[i + run] == lc)) ++run;
    if (c == '"' || c == '\'') {
      // Quoted text ends at the same kind of mark; without one the rest of the pattern is copied.
      const std::size_t end = f.find(c, i + 1);
      out += f.substr(i + 1, (end == std::string::npos ? f.size() : end) - i - 1);
      i = end == std::string::npos ? f.size() : end + 1;
      continue;
    }
    switch (lc) {
      case 'y':
        if (run >= 4) number(y, 4), run = 4;
        else number(((y % 100) + 100) % 100, 2), run = 2;
        break;
      // At most two letters are taken a turn, and their number is the width: March is 3 for m, 03
      // for mm.
      case 'm': run = std::min<std::size_t>(run, 2), number(mo, int(run)); break;
      case 'd': run = std::min<std::size_t>(run, 2), number(d, int(run)); break;
      case 'h': run = std::min<std::size_t>(run, 2), number(h, int(run)); break;
      case 'n': run = std::min<std::size_t>(run, 2), number(mi, int(run)); break;
      case 's': run = std::min<std::size_t>(run, 2), number(s, int(run)); break;
      case 'z':
        if (run >= 3) number(ms, 3), run = 3;
        else number(ms, 1), run = 1;
        break;
      default:
        out += c;
        run = 1;
        break;
    }
    i += run;
  }
  return AnsiString(out.c_str());
}

AnsiString DateTimeToStr(TDateTime dt) {
  int y, mo, d, h, mi, s, ms;
  DecodeDateTime(dt, y, mo, d, h, mi, s, ms);
  // Tests the decoded parts, not the fraction, so a moment less than half a millisecond after
  // midnight also shows the date alone.
  if (h == 0 && mi == 0 && s == 0 && ms == 0) return FormatDateTime(ShortDate(), dt);
  return FormatDateTime(ShortDate() + " " + LongTime(), dt);
}
