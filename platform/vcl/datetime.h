#pragma once
// Moments as the platform counts them, and their texts in the locale's
// formats.
#include "platform/vcl/ansistring.h"

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// The local date and time now.
TDateTime Now();
// The moment of a date and time (month 1-12, day 1-31; no range checks
// beyond the arithmetic: 2000-13-1 is 2001-1-1).
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec = 0);
// The date and time of a moment, to the millisecond.
void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& minute, int& second, int& msec);

// The locale's date and time formats (for a Chinese locale "yyyy-m-d" and
// "h:nn:ss"). Changes stay inside this process.
AnsiString ShortDateFormat();
void SetShortDateFormat(const AnsiString& f);
AnsiString LongTimeFormat();
void SetLongTimeFormat(const AnsiString& f);

// yyyy, yy, mm, m, dd, d, hh, h, nn, n, ss, s and zzz stand for the parts
// (two letters: with a leading zero); text in double or single quotes and
// every other character are copied.
AnsiString FormatDateTime(const AnsiString& format, TDateTime dt);
// The short date and the long time; the date alone at midnight exactly.
AnsiString DateTimeToStr(TDateTime dt);
