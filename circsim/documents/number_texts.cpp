/*
 * Swaps the decimal mark of a text between the user's form and the document's point by finding its
 * position in one strict scan and replacing that single character, so a text that is not wholly
 * one plain number passes through unchanged.
 */
#include "circsim/documents/number_texts.h"

#include <string>

namespace circsim {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where the decimal mark `mark` stands in a plain number ([-]digits[mark
// digits][E[-]digits]), or npos when the text is no such number or has no
// mark.
std::size_t decimal_mark_of(const std::string& s, char mark) {
  std::size_t i = 0, digits = 0, at = std::string::npos;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  for (; i < s.size() && is_digit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == mark) {
    at = i++;
    for (; i < s.size() && is_digit(s[i]); ++i) ++digits;
  }
  // Digits on one side of the mark are enough: ".5" and "5." pass, a lone "." does not.
  if (digits == 0 || at == std::string::npos) return std::string::npos;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t exponent = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) ++exponent;
    if (exponent == 0) return std::string::npos;
  }
  // Anything left over refuses the whole text: with a comma as mark, "3,5V" and "1,234,5" stay as
  // they are.
  return i == s.size() ? at : std::string::npos;
}

AnsiString with_mark(const AnsiString& text, char from, char to) {
  if (from == to) return text;
  std::string s = text.str();
  const std::size_t at = decimal_mark_of(s, from);
  if (at == std::string::npos) return text;
  s[at] = to;
  return AnsiString(std::move(s));
}

}  // namespace

AnsiString number_text_for_document(const AnsiString& text, char user_separator) {
  return with_mark(text, user_separator, '.');
}

AnsiString number_text_from_document(const AnsiString& text, char user_separator) {
  const AnsiString from_point = with_mark(text, '.', user_separator);
  // A text the first call left unchanged gets a second try with the comma, so a user with "." sees
  // "3,5" as "3.5".
  if (from_point != text || user_separator == ',') return from_point;
  return with_mark(text, ',', user_separator);
}

}  // namespace circsim
