#pragma once
// Number and text conversions with the platform's formats and errors.
#include "platform/vcl/ansistring.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

AnsiString IntToStr(int v);
AnsiString IntToStr(long long v);
// Decimal, or hexadecimal after "$" or "0x", optional sign, outer blanks
// ignored; "'abc' is not a valid integer value" on bad text.
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int def);
bool TryStrToInt(const AnsiString& s, int& out);
// Honours the current decimal separator; "'abc' is not a valid floating point value".
double StrToFloat(const AnsiString& s);
bool TryStrToFloat(const AnsiString& s, double& out);  // out unchanged on failure
double StrToFloatDef(const AnsiString& s, double def);
// General format, 15 significant digits.
AnsiString FloatToStr(double v);
// precision: significant digits (1..18). digits: ffFixed/ffNumber decimals;
// ffExponent/ffGeneral the least number of exponent digits (0..4).
// ffGeneral: rounded to precision digits, trailing zeros dropped; plain
// notation while the integer part has at most precision digits and the
// magnitude is at least 0.0001, else d.dddE[-]x ("1E-5", "1.235E4").
// ffExponent: d.ddd...E+xx with precision digits. ffFixed: digits decimals,
// general form when the integer part is longer than precision. ffNumber:
// ffFixed with thousands separators. Halves round away from zero.
AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits);
// A picture of '0' (digit), '#' (optional digit), '.', ',' (grouping),
// "E+"/"E-" (exponent), quoted literals and up to three ';' sections
// (positive;negative;zero).
AnsiString FormatFloat(const AnsiString& format, double v);

// The separators in force. They start as the environment locale's
// (win/locale.h) and follow the settings-changed broadcast.
char DecimalSeparator();
void SetDecimalSeparator(char c);
char ThousandSeparator();
void SetThousandSeparator(char c);
