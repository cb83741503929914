#pragma once
// Number and text conversions with the platform's formats and errors.
#include "vcl/ansistring.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

AnsiString IntToStr(int v);
AnsiString IntToStr(long long v);
// "'abc' is not a valid integer value" on bad text.
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int def);
// Honours the current decimal separator; "'abc' is not a valid floating point value".
double StrToFloat(const AnsiString& s);
bool TryStrToFloat(const AnsiString& s, double& out);
// General format, 15 significant digits.
AnsiString FloatToStr(double v);
AnsiString FloatToStrF(double v, TFloatFormat format, int precision, int digits);
AnsiString FormatFloat(const AnsiString& format, double v);

// The separators in force. They start as the environment locale's
// (win/locale.h) and follow the settings-changed broadcast.
char DecimalSeparator();
void SetDecimalSeparator(char c);
char ThousandSeparator();
void SetThousandSeparator(char c);
