// Infix signs to prefix notation, and equation systems to pd-weighted sums.
#include <initializer_list>
#include <string>
#include <vector>

#include "geomsim/expr/counts.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/expr/sign_scan.h"
#include "geomsim/expr/spliced_text.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

using sign_scan::is_closer;
using sign_scan::is_opener;

// Contents of the form whose name ends at `open` (the opener's index + 1),
// up to the bracket at which the depth from 1 returns to 0.
std::size_t form_end(const std::string& s, std::size_t from) {
  // The opener belonging to the form's name is already behind `from`, hence the start at depth 1.
  // In "lak(2;f(a):b)" the scan begins at the 2, rises to 2 inside f, and stops at the last
  // bracket.
  int depth = 1;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (is_opener(s[i])) ++depth;
    else if (is_closer(s[i]) && --depth == 0) return i;
  }
  // An unclosed form runs to the end of the text; flatten_systems tests for this value before it
  // erases the closer.
  return s.size();
}

// Pieces of a list separated by `sep` at depth 0.
std::vector<std::string> split_top(const std::string& s, char sep) {
  std::vector<std::string> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (is_opener(s[i])) ++depth;
    else if (is_closer(s[i])) --depth;
    else if (s[i] == sep && depth == 0) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is added even when empty, so k separators give k + 1 pieces and an empty text
  // gives one empty piece.
  out.push_back(s.substr(start));
  return out;
}

// Depth is counted from `from`, which must therefore lie outside inner brackets. The index
// returned refers to the whole of s, not to the part searched.
std::size_t first_top(const std::string& s, char sep, std::size_t from = 0) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (is_opener(s[i])) ++depth;
    else if (is_closer(s[i])) --depth;
    else if (s[i] == sep && depth == 0) return i;
  }
  return std::string::npos;
}

}  // namespace

std::string function_notation_by_rescanning(std::string s) {
  while (sign_scan::rewrite_first_sign(s)) {}
  return s;
}

// Shared with the parser: a count text that is a whole number >= 0.
bool read_count(const std::string& text, long long& count) {
  int v = 0;
  // The integer conversion goes first, and a negative whole number is refused here without trying
  // the number conversion.
  if (TryStrToInt(AnsiString(text), v)) {
    if (v < 0) return false;
    count = v;
    return true;
  }
  double d = 0;
  // Written as !(d >= 0) the test also refuses NaN. The range is checked before the cast, which
  // would be undefined for a huge value. 2.5 becomes 2 in the cast, differs, and is refused.
  if (!TryStrToFloat(AnsiString(text), d) || !(d >= 0) || d > 2147483647.0 ||
      d != static_cast<double>(static_cast<long long>(d)))
    return false;
  count = static_cast<long long>(d);
  return true;
}
AnsiString MathCal::to_function_notation(const AnsiString& text) const {
  return AnsiString(spliced_function_notation(text.str()));
}

// Cuts each form out, builds its replacement from the contents and puts that back in the same
// place. Before the final conversion "lak(2;a:b:c)" becomes "a+b", and "con(2;g;u:v)" becomes
// "(g)×pd(u)×pd(v)".
AnsiString MathCal::flatten_systems(const AnsiString& text) {
  std::string s = text.str();
  for (const char* form : {"lak(", "con("}) {
    const bool is_lak = form[0] == 'l';
    // The search restarts from the beginning after each replacement, so a form nested in the
    // contents just put back is found in a later round.
    for (std::size_t at; (at = s.find(form)) != std::string::npos;) {
      const std::size_t inner = at + 4;
      const std::size_t close = form_end(s, inner);
      const std::string contents = s.substr(inner, close - inner);
      s.erase(at, close < s.size() ? close + 1 - at : s.size() - at);
      const std::size_t semi = first_top(contents, ';');
      long long n = 0;
      // A missing or bad count marks the whole job as failed, which makes evaluate return false; n
      // = 0 lets the text still be built without taking any piece.
      if (semi == std::string::npos || !read_count(contents.substr(0, semi), n)) {
        job_failed_ = true;
        n = 0;
      }
      std::string piece;
      if (is_lak) {
        const std::vector<std::string> eqs =
            semi == std::string::npos ? std::vector<std::string>{} : split_top(contents.substr(semi + 1), ':');
        // The count is capped by the pieces present: 5 with three equations takes three.
        const std::size_t take = std::min<std::size_t>(std::size_t(n), eqs.size());
        for (std::size_t k = 0; k < take; ++k) {
          if (k) piece += '+';
          piece += eqs[k];
        }
      } else {
        std::string f, rest;
        if (semi != std::string::npos) {
          const std::size_t semi2 = first_top(contents, ';', semi + 1);
          f = contents.substr(semi + 1, semi2 == std::string::npos ? std::string::npos : semi2 - semi - 1);
          if (semi2 != std::string::npos) rest = contents.substr(semi2 + 1);
        }
        const std::vector<std::string> conds = split_top(rest, ':');
        // split_top gives one empty piece for an empty text, so without this test a con with no
        // conditions would gain a "pd()".
        const std::size_t take = std::min<std::size_t>(std::size_t(n), rest.empty() ? 0 : conds.size());
        piece = "(" + f + ")\xA1\xC1";  // "×"
        for (std::size_t k = 0; k < take; ++k) {
          if (k) piece += "\xA1\xC1";
          piece += "pd(" + conds[k] + ")";
        }
      }
      s.insert(at, piece);
    }
  }
  return to_function_notation(AnsiString(std::move(s)));
}

}  // namespace geomsim
