// Infix signs to prefix notation, and equation systems to pd-weighted sums.
#include <string>

#include "geomsim/expr/counts.h"
#include "geomsim/expr/math_cal.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

using U8 = unsigned char;

constexpr U8 LEAD = 0xA1;
// Second bytes of the eleven two-byte signs.
constexpr U8 NE = 0xD9, EQUIV = 0xD4, APPROX = 0xD6, TO = 0xFA, PLUSMINUS = 0xC0, DOT = 0xA4, TIMES = 0xC1, PERP = 0xCD,
             PARALLEL = 0xCE, CONG = 0xD5, SIMILAR = 0xD7;

bool is_sign_trail(U8 c) {
  switch (c) {
    case NE:
    case EQUIV:
    case APPROX:
    case TO:
    case PLUSMINUS:
    case DOT:
    case TIMES:
    case PERP:
    case PARALLEL:
    case CONG:
    case SIMILAR: return true;
    default: return false;
  }
}

bool pair_at(const std::string& s, std::size_t i, U8 trail) {
  return i + 1 < s.size() && U8(s[i]) == LEAD && U8(s[i + 1]) == trail;
}
// A two-byte sign starting at i.
bool two_byte_sign_at(const std::string& s, std::size_t i) {
  return i + 1 < s.size() && U8(s[i]) == LEAD && is_sign_trail(U8(s[i + 1]));
}
// A two-byte sign ending at i.
bool two_byte_sign_ending(const std::string& s, std::size_t i) { return i > 0 && two_byte_sign_at(s, i - 1); }

bool is_opener(char c) { return c == '(' || c == '[' || c == '{'; }
bool is_closer(char c) { return c == ')' || c == ']' || c == '}'; }

enum class Walk { LeftMul, RightMul, LeftFac, RightSign, LeftRel, RightRel };

bool delimits(Walk w, const std::string& s, std::size_t i) {
  const char c = s[i];
  switch (w) {
    case Walk::LeftMul:
      if (c == '-') return !(i == 0 || s[i - 1] == '(');
      return c == ';' || c == ' ' || c == ':' || c == '+' || c == '>' || c == '<' || c == '=';
    case Walk::RightMul:
      return c == '+' || c == '-' || c == ';' || c == ' ' || c == ':' || c == '*' || c == '/' || c == '>' || c == '<' ||
             c == '=';
    case Walk::LeftFac:
      return c == ';' || c == ' ' || c == '+' || c == '-' || c == '*' || c == '/' || c == ':' || c == '>' || c == '<' ||
             c == '%' || c == '=';
    case Walk::RightSign:
      return c == '=' || c == ';' || c == '+' || c == '-' || c == '*' || c == '/' || c == '>' || c == '<' || c == '%' ||
             c == ' ' || c == ':';
    case Walk::LeftRel: return c == ';' || c == ':';
    case Walk::RightRel: return c == ';' || c == ' ' || c == ':';
  }
  return false;
}

// Start of the left operand ending before `sign`.
std::size_t left_start(const std::string& s, std::size_t sign, Walk w) {
  int depth = 0;
  for (std::size_t i = sign; i-- > 0;) {
    const char c = s[i];
    if (is_closer(c)) ++depth;
    else if (is_opener(c)) {
      if (--depth < 0) return i + 1;
    } else if (depth == 0) {
      if (two_byte_sign_ending(s, i)) return i + 1;
      if (delimits(w, s, i)) return i + 1;
    }
  }
  return 0;
}

// End (exclusive) of the right operand starting at `from`.
std::size_t right_end(const std::string& s, std::size_t from, Walk w) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (is_opener(c)) ++depth;
    else if (is_closer(c)) {
      if (--depth < 0) return i;
    } else if (depth == 0) {
      if (two_byte_sign_at(s, i)) return i;
      if (delimits(w, s, i)) return i;
    }
  }
  return s.size();
}

struct Sign {
  std::size_t at = std::string::npos;
  std::size_t length = 1;
  const char* name = nullptr;
};

// A "+", "-" or "±" at i that signs its operand (pass 3).
bool is_operand_sign(const std::string& s, std::size_t i) {
  if (i == 0) return true;
  const char p = s[i - 1];
  if (p == ';' || p == ' ' || p == ':' || p == '=' || p == '>' || p == '*' || p == '/' || p == '<' || p == '%' ||
      p == '(' || p == '[' || p == '{')
    return true;
  if (i >= 2 && U8(s[i - 2]) == LEAD) {
    const U8 t = U8(s[i - 1]);
    return is_sign_trail(t) && t != PLUSMINUS;
  }
  return false;
}

Sign find_sign(const std::string& s, int pass) {
  Sign g;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    switch (pass) {
      case 1:
        if (c == '!') return {i, 1, "fac"};
        break;
      case 2:
        if (c == '*') return {i, 1, "muw"};
        if (c == '/') return {i, 1, "div"};
        if (c == '%') return {i, 1, "mod"};
        if (pair_at(s, i, DOT)) return {i, 2, "mud"};
        if (pair_at(s, i, TIMES)) return {i, 2, "mul"};
        break;
      case 3:
      case 4: {
        const bool plusminus = pair_at(s, i, PLUSMINUS);
        if (c != '-' && c != '+' && !plusminus) break;
        if (c == '-' && i > 0 && s[i - 1] == '_') break;  // a raised index such as x_-1
        if (is_operand_sign(s, i) != (pass == 3)) break;
        const std::size_t len = plusminus ? 2 : 1;
        if (pass == 3) return {i, len, c == '-' ? "mus" : (c == '+' ? "pos" : "pom")};
        return {i, len, c == '-' ? "sub" : (c == '+' ? "add" : "aoc")};
      }
      case 5:
        if (c == '>' || c == '<') {
          const bool eq = i + 1 < s.size() && s[i + 1] == '=';
          if (c == '>') return {i, eq ? 2u : 1u, eq ? "ges" : "gts"};
          return {i, eq ? 2u : 1u, eq ? "les" : "lts"};
        }
        break;
      case 6:
        if (c == '=') return {i, 1, "eql"};
        if (pair_at(s, i, NE)) return {i, 2, "nes"};
        if (pair_at(s, i, EQUIV)) return {i, 2, "usu"};
        if (pair_at(s, i, APPROX)) return {i, 2, "app"};
        if (pair_at(s, i, TO)) return {i, 2, "inc"};
        if (pair_at(s, i, PERP)) return {i, 2, "upr"};
        if (pair_at(s, i, PARALLEL)) return {i, 2, "par"};
        if (pair_at(s, i, CONG)) return {i, 2, "res"};
        if (pair_at(s, i, SIMILAR)) return {i, 2, "gru"};
        break;
    }
    // Skip the trail byte of a GBK pair so that it is never read as a sign.
    if (U8(c) >= 0x81 && i + 1 < s.size()) ++i;
  }
  return g;
}

// Contents of the form whose name ends at `open` (the opener's index + 1),
// up to the bracket at which the depth from 1 returns to 0.
std::size_t form_end(const std::string& s, std::size_t from) {
  int depth = 1;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (is_opener(s[i])) ++depth;
    else if (is_closer(s[i]) && --depth == 0) return i;
  }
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
  out.push_back(s.substr(start));
  return out;
}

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

// Shared with the parser: a count text that is a whole number >= 0.
bool read_count(const std::string& text, long long& count) {
  int v = 0;
  if (TryStrToInt(AnsiString(text), v)) {
    if (v < 0) return false;
    count = v;
    return true;
  }
  double d = 0;
  if (!TryStrToFloat(AnsiString(text), d) || !(d >= 0) || d > 2147483647.0 ||
      d != static_cast<double>(static_cast<long long>(d)))
    return false;
  count = static_cast<long long>(d);
  return true;
}

AnsiString MathCal::to_function_notation(const AnsiString& text) const {
  std::string s = text.str();
  for (;;) {
    Sign g;
    int pass = 1;
    for (; pass <= 6; ++pass) {
      g = find_sign(s, pass);
      if (g.at != std::string::npos) break;
    }
    if (pass > 6) break;
    std::size_t from = g.at, to = g.at + g.length;
    std::string replacement = g.name;
    replacement += '(';
    if (pass == 1) {
      from = left_start(s, g.at, Walk::LeftFac);
      replacement += s.substr(from, g.at - from);
    } else if (pass == 3) {
      to = right_end(s, g.at + g.length, Walk::RightSign);
      replacement += s.substr(g.at + g.length, to - g.at - g.length);
    } else {
      const Walk lw = (pass == 2 || pass == 4) ? Walk::LeftMul : Walk::LeftRel;
      const Walk rw = (pass == 2 || pass == 4) ? Walk::RightMul : Walk::RightRel;
      from = left_start(s, g.at, lw);
      to = right_end(s, g.at + g.length, rw);
      replacement += s.substr(from, g.at - from);
      replacement += ';';
      replacement += s.substr(g.at + g.length, to - g.at - g.length);
    }
    replacement += ')';
    s = s.substr(0, from) + replacement + s.substr(to);
  }
  return AnsiString(std::move(s));
}

AnsiString MathCal::flatten_systems(const AnsiString& text) {
  std::string s = text.str();
  for (const char* form : {"lak(", "con("}) {
    const bool is_lak = form[0] == 'l';
    for (std::size_t at; (at = s.find(form)) != std::string::npos;) {
      const std::size_t inner = at + 4;
      const std::size_t close = form_end(s, inner);
      const std::string contents = s.substr(inner, close - inner);
      s.erase(at, close < s.size() ? close + 1 - at : s.size() - at);
      const std::size_t semi = first_top(contents, ';');
      long long n = 0;
      if (semi == std::string::npos || !read_count(contents.substr(0, semi), n)) {
        job_failed_ = true;
        n = 0;
      }
      std::string piece;
      if (is_lak) {
        const std::vector<std::string> eqs =
            semi == std::string::npos ? std::vector<std::string>{} : split_top(contents.substr(semi + 1), ':');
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
