// The syntax checks the formula editor runs on a text before converting it.
#include <string>
#include <vector>

#include "geomsim/expr/math_cal.h"
#include "geomsim/expr/messages.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

namespace {

using U8 = unsigned char;

bool is_opener(char c) { return c == '(' || c == '[' || c == '{'; }
bool is_closer(char c) { return c == ')' || c == ']' || c == '}'; }
// Second bytes of "≠", "≡", "≈", "→".
bool is_relation_trail(U8 c) { return c == 0xD9 || c == 0xD4 || c == 0xD6 || c == 0xFA; }
// Whatever is not "(" or "[" yields "}", so callers check is_opener first.
char partner_of(char opener) { return opener == '(' ? ')' : (opener == '[' ? ']' : '}'); }

// A nonzero quiet only suppresses the dialog; the checks return the same result either way.
void show(int quiet, const AnsiString& text) {
  if (!quiet) ShowMessage(text);
}

// Callers pass the zero-based index plus one, so messages count bytes from 1 and a two-byte
// character takes two positions.
AnsiString num(std::size_t position) { return AnsiString(int(position)); }

}  // namespace

AnsiString MathCal::remove_spaces(const AnsiString& text) {
  std::string s;
  s.reserve(text.str().size());
  for (char c : text.str())
    if (c != ' ') s += c;
  return AnsiString(std::move(s));
}

bool MathCal::check_separators(const AnsiString& text, int quiet) {
  const std::string& s = text.str();
  // Besides accepting empty text, this guards front() and back() below, which need at least one
  // character.
  if (s.empty()) return true;
  if (s.front() == ';') {
    show(quiet, msg::text(msg::FIRST_SEPARATOR));
    return false;
  }
  if (s.back() == ';') {
    show(quiet, msg::text(msg::LAST_SEPARATOR));
    return false;
  }
  // One depth serves all three bracket kinds. "f(1;2)" passes because its separator is at depth 1,
  // while "1;2" fails at position 2. The last byte needs no visit, having been tested above.
  int depth = 0;
  for (std::size_t p = 0; p + 1 < s.size(); ++p) {
    const char c = s[p];
    if (is_opener(c)) ++depth;
    else if (is_closer(c)) --depth;
    else if (c == ';' && depth == 0) {
      show(quiet, msg::text(msg::SEPARATOR_AT) + num(p + 1) + msg::text(msg::SEPARATOR_POS) + ";" +
                      msg::text(msg::SEPARATOR_END));
      return false;
    }
  }
  return true;
}

// Looks at the byte following each closing bracket: "(x)*2" passes, "(x)2" fails with position 3
// reported.
bool MathCal::check_after_brackets(const AnsiString& text, int quiet) {
  const std::string& s = text.str();
  static const std::string allowed = "+-*/)]}%=>< !:;";
  for (std::size_t p = 0; p < s.size(); ++p) {
    if (!is_closer(s[p])) continue;
    if (p + 1 >= s.size()) continue;  // the end of the text
    const U8 c = U8(s[p + 1]);
    // 0xA1 is the first byte of the two-byte relation signs, so it is accepted without looking at
    // the second.
    if (allowed.find(char(c)) != std::string::npos || c == 0xA1) continue;
    if (p + 2 < s.size() && is_relation_trail(U8(s[p + 2]))) continue;
    show(quiet, msg::text(msg::AFTER_BRACKET_AT) + num(p + 1) + msg::text(msg::AFTER_BRACKET_END));
    return false;
  }
  return true;
}

bool MathCal::check_functions(const AnsiString& text, int quiet) {
  const std::string& s = text.str();
  static const std::string stops = "+-*/%><({=)]};:";
  // Starts at 1 because a bracket opening the text has no name in front of it.
  for (std::size_t p = 1; p < s.size(); ++p) {
    if (s[p] != '(') continue;
    // The name in front of the bracket.
    std::size_t start = 0;
    // Walks back from the bracket to the nearest stop; without one the name begins at 0. Digits
    // are no stops, so "2sin(x)" looks up "2sin" as a whole.
    for (std::size_t i = p; i-- > 0;) {
      const U8 c = U8(s[i]);
      if (stops.find(char(c)) != std::string::npos || c == ' ' || c == '[' || is_relation_trail(c) ||
          (i > 0 && U8(s[i - 1]) == 0xA1)) {
        start = i + 1;
        break;
      }
      if (c == 0xA1) {
        // The cap matters when the lead byte stands right before the bracket: i + 2 would pass p
        // and make the length below wrap around. The name is then empty.
        start = std::min(i + 2, p);
        break;
      }
    }
    const AnsiString name = lower_ascii(AnsiString(s.substr(start, p - start)));
    // A bracket without a name only groups, as in "2*(x+1)".
    if (name.IsEmpty()) continue;
    // Arguments: ";" at parenthesis depth 1, until the bracket closes.
    int depth = 0, count = 1;
    // For "g(a;h(b;c))" the first separator raises count to 2 and the inner one, at depth 2, is
    // ignored. Empty brackets still count as one argument.
    for (std::size_t i = p; i < s.size(); ++i) {
      if (s[i] == '(') ++depth;
      else if (s[i] == ')') {
        if (--depth == 0) break;
      } else if (s[i] == ';' && depth == 1) ++count;
    }
    const std::vector<AnsiString>* tables[] = {&one_arg_names, &two_arg_names, &multi_arg_names};
    bool found = false;
    // Table t holds names taking t + 1 arguments, so multi_arg_names requires exactly three.
    for (int t = 0; t < 3; ++t) {
      if (!in_table(*tables[t], name)) continue;
      found = true;
      if (count == t + 1) break;
      if (name == "f" && t < 2) continue;  // "f" takes one, two or three arguments
      show(quiet, msg::text(msg::FUNCTION) + name + msg::text(msg::ARGUMENT_COUNT));
      return false;
    }
    if (!found) {
      show(quiet, msg::text(msg::NO_OPERATOR) + name + msg::text(msg::NO_OPERATOR_END));
      return false;
    }
  }
  return true;
}

bool MathCal::check_brackets(const AnsiString& text, int quiet) {
  const std::string& s = text.str();
  static const char full_open[] = "\xA3\xA8", full_close[] = "\xA3\xA9";  // "（", "）"
  // Full-width brackets are refused first, as the tests below only recognise the single-byte ones.
  for (const char* fw : {full_open, full_close}) {
    const std::size_t at = s.find(fw);
    if (at != std::string::npos) {
      show(quiet, msg::text(msg::BRACKET_AT) + num(at + 1) + msg::text(msg::FULL_WIDTH_BRACKET));
      return false;
    }
  }
  int depth = 0;
  for (std::size_t p = 0; p < s.size(); ++p) {
    const char c = s[p];
    const char d = p + 1 < s.size() ? s[p + 1] : '\0';
    // Only direct neighbours matter: "()" is an empty pair and ")(" lacks an operator. After the
    // last byte d is zero, which matches neither.
    const bool empty_pair = is_opener(c) && d == partner_of(c);
    const bool closer_then_opener = is_closer(c) && is_opener(d);
    if (empty_pair || closer_then_opener) {
      show(quiet, msg::text(msg::BRACKET_AT) + num(p + 1) + msg::text(msg::POSITION_OF) + AnsiString(c) +
                      msg::text(msg::AND_AT) + num(p + 2) + msg::text(msg::POSITION_OF) + AnsiString(d) +
                      msg::text(empty_pair ? msg::EMPTY_PAIR : msg::NO_OPERATOR_BETWEEN));
      return false;
    }
    if (is_opener(c)) ++depth;
    else if (is_closer(c) && --depth < 0) {
      show(quiet, msg::text(msg::UNMATCHED_AT) + num(p + 1) + msg::text(msg::UNMATCHED_POS) + AnsiString(c) +
                      msg::text(msg::UNMATCHED_END));
      return false;
    }
  }
  // A surplus closer was caught in the loop, so what remains here is an unclosed opener, as in
  // "((a)". Kinds are not compared yet: "(a]" gets through.
  if (depth != 0) {
    show(quiet, msg::text(msg::BRACKET_COUNT));
    return false;
  }
  // Pair each opener with the closer at which its depth returns to 0; the
  // first opener whose partner is of another kind fails.
  std::vector<std::size_t> partner(s.size(), 0), open;
  for (std::size_t p = 0; p < s.size(); ++p) {
    if (is_opener(s[p])) open.push_back(p);
    else if (is_closer(s[p]) && !open.empty()) {
      partner[open.back()] = p;
      open.pop_back();
    }
  }
  for (std::size_t p = 0; p < s.size(); ++p) {
    // The counts balance by now, so every opener has a partner; the zeros left for other bytes are
    // never read. In "[(a])" the outer "[" pairs with ")" and is reported before the inner
    // mismatch.
    if (!is_opener(s[p]) || s[partner[p]] == partner_of(s[p])) continue;
    show(quiet,
         AnsiString(s[p]) + msg::text(msg::PAIR_AND) + AnsiString(s[partner[p]]) + msg::text(msg::PAIR_MISMATCH));
    return false;
  }
  return true;
}

bool MathCal::check_special_forms(const AnsiString&, int) {
  // The counts of matrix, range, lak and con are judged when the text is
  // parsed: a bad count fails the job there.
  return true;
}

}  // namespace geomsim
