/*
 * Swaps the decimal mark of a text only after a scan has shown that the whole text is one plain
 * number. Both directions use the same scan with the marks exchanged.
 */
#include "common/interp/decimal_texts.h"

#include <string>

namespace common {

namespace {

// The text with the decimal mark of its one plain number changed from
// `from` to `to`, or as it was.
std::string decimal_with(std::string s, char from, char to) {
  if (from == to) return s;
  auto digit = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t first = i;
  while (digit(i)) ++i;
  if (i >= s.size() || s[i] != from) return s;
  const std::size_t sep = i++;
  while (digit(i)) ++i;
  if (i == first + 1) return s;  // the mark alone
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent without digits, as in "1,5e", is no number, so the text stays as it is.
    if (!digit(i)) return s;
    while (digit(i)) ++i;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  // Anything left over, as in "1,5 m" or "1,234,567", rules the change out.
  if (i != s.size()) return s;
  s[sep] = to;
  return s;
}

}  // namespace

AnsiString decimal_text_for_document(const AnsiString& text, char user_separator) {
  return AnsiString(decimal_with(text.str(), user_separator, '.'));
}

AnsiString decimal_text_from_document(const AnsiString& text, char user_separator) {
  std::string s = decimal_with(text.str(), '.', user_separator);
  // With a point as the user's mark the first pass changes nothing, and this one turns "3,5" into
  // "3.5".
  if (user_separator == '.') s = decimal_with(std::move(s), ',', '.');
  return AnsiString(s);
}

}  // namespace common
