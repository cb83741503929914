/*
 * Turns the signs of an infix text into calls such as add(a;b), one sign per call, by scanning and
 * copying a plain string. rewrite_first_sign takes the leftmost sign find_sign gives for the
 * lowest pass, finds its operands with left_start and right_end, and puts the named call in place
 * of that span. Nothing but the text carries over between calls, so a caller repeats it until it
 * returns false. SplicedText keeps its own copy of these tables and walks, and the two must change
 * together to give equal results.
 */
#include "geomsim/expr/sign_scan.h"

namespace geomsim::sign_scan {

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

bool delimits(Walk w, const std::string& s, std::size_t i) {
  const char c = s[i];
  switch (w) {
    case Walk::LeftMul:
      // A minus at the start or right after "(" belongs to the operand: "(-2*3)" becomes
      // "(muw(-2;3))" and pass 3 then signs the 2. In "a-2*3" it ends the walk, leaving just "2".
      if (c == '-') return !(i == 0 || s[i - 1] == '(');
      return c == ';' || c == ' ' || c == ':' || c == '+' || c == '>' || c == '<' || c == '=';
    case Walk::RightMul:
      // "%" is not in this list, so "a*b%c" becomes "muw(a;b%c)" first and "muw(a;mod(b;c))" next.
      return c == '+' || c == '-' || c == ';' || c == ' ' || c == ':' || c == '*' || c == '/' || c == '>' || c == '<' ||
             c == '=';
    case Walk::LeftFac:
      return c == ';' || c == ' ' || c == '+' || c == '-' || c == '*' || c == '/' || c == ':' || c == '>' || c == '<' ||
             c == '%' || c == '=';
    case Walk::RightSign:
      return c == '=' || c == ';' || c == '+' || c == '-' || c == '*' || c == '/' || c == '>' || c == '<' || c == '%' ||
             c == ' ' || c == ':';
    case Walk::LeftRel: return c == ';' || c == ':';
    // "=", "<" and ">" do not end the operand, so "a=b=c" nests to the right: "eql(a;b=c)", then
    // "eql(a;eql(b;c))".
    case Walk::RightRel: return c == ';' || c == ' ' || c == ':';
  }
  return false;
}

// Start of the left operand ending before `sign`.
std::size_t left_start(const std::string& s, std::size_t sign, Walk w) {
  int depth = 0;
  // The test comes before the decrement, so the unsigned index stops at 0 without wrapping, and a
  // sign at 0 gets an empty operand.
  for (std::size_t i = sign; i-- > 0;) {
    const char c = s[i];
    if (is_closer(c)) ++depth;
    else if (is_opener(c)) {
      // This opener encloses the sign itself, so the operand starts just inside it.
      if (--depth < 0) return i + 1;
    } else if (depth == 0) {
      // Going left, the walk meets a sign's second byte first, hence the test for a sign ending
      // here.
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
      // Two-byte signs end every walk, so "a≠b≠c" groups to the left as "nes(nes(a;b);c)".
      if (two_byte_sign_at(s, i)) return i;
      if (delimits(w, s, i)) return i;
    }
  }
  return s.size();
}

// A "+", "-" or "±" at i that signs its operand (pass 3).
bool is_operand_sign(const std::string& s, std::size_t i) {
  if (i == 0) return true;
  const char p = s[i - 1];
  if (p == ';' || p == ' ' || p == ':' || p == '=' || p == '>' || p == '*' || p == '/' || p == '<' || p == '%' ||
      p == '(' || p == '[' || p == '{')
    return true;
  if (i >= 2 && U8(s[i - 2]) == LEAD) {
    const U8 t = U8(s[i - 1]);
    // After "±" a further sign counts as binary and is left to pass 4, as after a plain "+" or
    // "-".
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
        // Passes 3 and 4 share this case: each leaves the other's kind of sign in the text. The
        // break leaves only the switch, so the scan goes on.
        if (is_operand_sign(s, i) != (pass == 3)) break;
        const std::size_t len = plusminus ? 2 : 1;
        if (pass == 3) return {i, len, c == '-' ? "mus" : (c == '+' ? "pos" : "pom")};
        return {i, len, c == '-' ? "sub" : (c == '+' ? "add" : "aoc")};
      }
      case 5:
        if (c == '>' || c == '<') {
          // Taking "=" along with the sign keeps pass 6 from reading it as an "eql" of its own.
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

// One rewrite of the plain form: the first sign of the lowest pass. False
// when no sign is left.
bool rewrite_first_sign(std::string& s) {
  Sign g;
  int pass = 1;
  // Lower passes bind tighter: "a+b*c" becomes "a+muw(b;c)" before pass 4 makes it
  // "add(a;muw(b;c))".
  for (; pass <= 6; ++pass) {
    g = find_sign(s, pass);
    if (g.at != std::string::npos) break;
  }
  if (pass > 6) return false;
  // The span starts as the sign alone. A factorial widens it only to the left, an operand sign
  // only to the right.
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
    // Sums reuse the product walks, which stop at "+" and "-", so "a-b-c" groups to the left:
    // "sub(a;b)-c", then "sub(sub(a;b);c)".
    const Walk lw = (pass == 2 || pass == 4) ? Walk::LeftMul : Walk::LeftRel;
    const Walk rw = (pass == 2 || pass == 4) ? Walk::RightMul : Walk::RightRel;
    from = left_start(s, g.at, lw);
    to = right_end(s, g.at + g.length, rw);
    replacement += s.substr(from, g.at - from);
    replacement += ';';
    replacement += s.substr(g.at + g.length, to - g.at - g.length);
  }
  replacement += ')';
  // All offsets refer to the old text up to here and are stale afterwards, which is why each call
  // searches afresh.
  s = s.substr(0, from) + replacement + s.substr(to);
  return true;
}

}  // namespace geomsim::sign_scan
