/*
 * Converts the text typed into the calculators to numbers and formats their results. Both readers
 * trim the text first and write `out` only on success, so a failed read leaves the caller's
 * variable alone. short_number relies on format_number, while long_number builds its text digit by
 * digit.
 */
#include "geomsim/dialogs/calc/calc_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "geomsim/model/text_formats.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim::calc {

AnsiString tr(int id, const char* text) { return Translate(id, text); }

bool read_real(const AnsiString& text, double& out) {
  const AnsiString t = text.Trim();
  if (t.IsEmpty()) return false;
  double v = 0.0;
  if (!TryStrToFloat(t, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool read_whole(const AnsiString& text, int& out) {
  const std::string t = text.Trim().str();
  if (t.empty()) return false;
  // Only decimal digits may follow one optional sign, so a lone "-" and forms such as the VCL's
  // hexadecimal $1F are refused.
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  int v = 0;
  // Digits alone can still exceed an int: 99999999999 fails here.
  if (!TryStrToInt(AnsiString(t.c_str()), v)) return false;
  out = v;
  return true;
}

AnsiString short_number(double v) {
  if (v == 0.0) v = 0.0;  // -0 becomes +0
  AnsiString s = format_number(v, 5);
  if (s == "-0") s = "0";
  return s;
}

AnsiString long_number(double v) {
  if (v == 0.0) return "0";
  // Infinity and NaN have no exponent part, which the parsing below depends on.
  if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
  // Not the C library's printing, which writes the machine's separator
  // (a comma on many): the digits come with a point, and the result takes
  // the user's separator.
  char buf[64];
  // One digit before the point and 14 after it make the 15 significant digits.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  // buf: [-]d.ddddddddddddddde[+-]xx
  std::string m(buf, r.ptr);
  const std::size_t e = m.find('e');
  const int exp10 = std::atoi(m.c_str() + e + 1);
  std::string digits;
  const bool neg = m[0] == '-';
  for (std::size_t i = neg ? 1 : 0; i < e; ++i)
    if (m[i] != '.') digits += m[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string point(1, DecimalSeparator());
  std::string out = neg ? "-" : "";
  // 17! has exponent 14 and prints as 355687428096000; 18! has 15 and prints as 6.402373705728E15.
  if (exp10 >= 15 || exp10 < -5) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += point + digits.substr(1);
    out += "E" + std::to_string(exp10);
  } else if (exp10 >= 0) {
    const std::size_t whole = std::size_t(exp10) + 1;
    // For 120 the digits are "12" and the whole part has 3 places, so one zero is added.
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + point + digits.substr(whole);
    }
  } else {
    // 0.00125 has exponent -3, giving two zeros before "125".
    out += "0" + point + std::string(std::size_t(-exp10 - 1), '0') + digits;
  }
  return AnsiString(out.c_str());
}

}  // namespace geomsim::calc
