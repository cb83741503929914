#pragma once
// What the calculators share: their translated texts, the reading of cell and
// edit texts as numbers, and the two number formats they show results in.
#include <string>

#include "platform/vcl/ansistring.h"

namespace geomsim::calc {

// The text of id through the translator, the Chinese default otherwise.
AnsiString tr(int id, const char* text);

// A real number under the locale's decimal separator; surrounding blanks are
// not part of a number, an empty text is none.
bool read_real(const AnsiString& text, double& out);
// A whole number in decimal digits with an optional sign; "3.5" is none.
bool read_whole(const AnsiString& text, int& out);

// The general form with 5 significant digits (1/3 as 0.33333, 123456 as
// 1.2346e+05); a negative zero shows as "0".
AnsiString short_number(double v);
// The general form with 15 significant digits: plain digits while the whole
// part has at most 15, otherwise mantissa, "E" and exponent (2.43290200817664E18),
// with the user's decimal separator.
AnsiString long_number(double v);

}  // namespace geomsim::calc
