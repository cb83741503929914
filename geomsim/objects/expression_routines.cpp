/*
 * Works on the bytes of infix expression texts: it puts variable values in, checks the names a
 * text uses, and evaluates the result. evaluate_with_variables chains the steps, turning the first
 * value of a variable into plain digits, placing them in the text, and handing the finished text
 * to a MathCal tree that it frees itself. check_simple_expression splits tokens by its own rules
 * and records the variables it meets in the world's parent_list. The ray routine is separate plane
 * geometry.
 */
#include "geomsim/objects/expression_routines.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

// The two-byte multiplication signs "×" and "·" in GBK.
bool is_two_byte_sign(const std::string& s, std::size_t i) {
  static const std::string times = "×", dot = "·";
  return s.compare(i, times.size(), times) == 0 || s.compare(i, dot.size(), dot) == 0;
}

bool starts_name(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80) return true;
  // A point starts a name unless a digit follows, so ".5" is passed over as a number.
  if (c == '.') return !(i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9');
  return false;
}

// strchr also finds the terminating zero of its list, so a zero byte ends a name too.
bool is_name_terminator(char c) { return c == ' ' || std::strchr("+-*/();=><", c) != nullptr; }

const char* const FUNCTION_NAMES[] = {"cos",  "arccos", "sin", "arcsin", "tan", "arctan", "cot", "arccot", "sec",
                                      "csc",  "sgn",    "sh",  "ch",     "th",  "ext",    "P",   "C",      "abs",
                                      "sqrt", "exp",    "ind", "cub",    "ln",  "log",    "lg",  "lak",    "con"};

bool is_function_name(const std::string& t) {
  for (const char* f : FUNCTION_NAMES)
    if (t == f) return true;
  return false;
}

}  // namespace

AnsiString expression_number(double v) {
  if (!std::isfinite(v)) return real_text(v);
  // The largest double has 309 digits before the point, the smallest
  // positive one 1074 after it.
  char buf[1100];
  // Without a precision, to_chars writes the shortest digits that read back to the same double:
  // 1e-7 becomes "0.0000001".
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (r.ec != std::errc()) return real_text(v);
  return AnsiString(std::string(buf, r.ptr));
}

AnsiString replace_var_in_expr(const AnsiString& expression, const AnsiString& name, const AnsiString& value) {
  std::string s = expression.str();
  const std::string& var = name.str();
  // The brackets keep a negative value whole: with a = -2, "3-a" becomes "3-(-2)".
  const std::string repl = "(" + value.str() + ")";
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (s[pos] == '"') {
      if (pos + 1 >= s.size()) return AnsiString(s);
      // Count quotes from the opening one; a quote not followed by another
      // that makes the count even closes the part.
      int count = 1;
      std::size_t i = pos + 1;
      bool closed = false;
      while (i < s.size()) {
        if (s[i] == '"') {
          ++count;
          const bool doubled = i + 1 < s.size() && s[i + 1] == '"';
          // In "a""b" the doubled pair takes the count from 1 to 3 and the last quote makes it 4,
          // so the part closes there and not at the pair.
          if (!doubled && count % 2 == 0) {
            closed = true;
            break;
          }
          if (doubled) {
            ++count;
            ++i;
          }
        }
        ++i;
      }
      if (!closed) return AnsiString(s);
      pos = i + 1;
      continue;
    }
    if (!starts_name(s, pos)) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < s.size() && !is_name_terminator(s[end]) && !(end > pos && is_two_byte_sign(s, end))) ++end;
    // A run followed by "(" is a function call, so its name stays and scanning goes on with the
    // arguments.
    if (end < s.size() && s[end] == '(') {
      pos = end + 1;
      continue;
    }
    if (!var.empty() && s.compare(pos, end - pos, var) == 0 && end - pos == var.size()) {
      s.replace(pos, var.size(), repl);
      // Scanning resumes behind the inserted text; otherwise a value containing the name would be
      // replaced again without end.
      pos += repl.size();
      continue;
    }
    ++pos;
  }
  return AnsiString(s);
}

// Tokens before an opening bracket must be function names or empty; those before another separator
// or the end must be operands or empty, which lets "-a" and "2*(a)" pass. Variables accepted
// before a later token fails stay in parent_list.
bool check_simple_expression(World& w, const AnsiString& own_name, const AnsiString& expression, int kind,
                             bool collect) {
  if (collect) w.parent_list.clear();
  const std::string& s = expression.str();
  if (s.empty()) return false;
  auto accept_operand = [&](const std::string& token) -> bool {
    if (token.empty()) return true;
    // A variable may not refer to itself as a parent, so its own name skips the search, though it
    // can still pass below as a free variable of the kind.
    if (token != own_name.str()) {
      for (Base_Transfer* o : w.object_list) {
        if (o->type_code == TYPE_VAR && !o->name.IsEmpty() && o->name.str() == token) {
          if (!find_by_name(w.parent_list, o->name)) w.parent_list.push_back(o);
          return true;
        }
      }
    }
    if (kind == 1 && (token == "x" || token == "X")) return true;
    if (kind == 2 && (token == "Φ" || token == "p")) return true;
    // A number with a point, as documents hold them, or with the user's
    // separator, which the formula editor's keypad writes: the engine reads
    // both alike.
    double v;
    return read_real(AnsiString(token), v) || TryStrToFloat(AnsiString(token), v);
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '(' || c == '[' || c == '{') {
      const std::string token = s.substr(start, i - start);
      if (!token.empty() && !is_function_name(token)) return false;
      start = i + 1;
      continue;
    }
    const bool two = is_two_byte_sign(s, i);
    const bool sep = two || std::strchr(")]}+-*/;:><", c) != nullptr;
    const bool last = (i + 1 == s.size()) || (two && i + 2 == s.size());
    if (sep || last) {
      // A separator is not part of the token, but a plain last character is: in "a+b" the final
      // token runs up to i + 1.
      const std::size_t token_end = sep ? i : i + 1;
      if (!accept_operand(s.substr(start, token_end - start))) return false;
      if (two) ++i;
      start = i + 1;
    }
  }
  return true;
}

Values ray_exit_point(double left, double top, double right, double bottom, const Values& p, const Values& line) {
  if (p.size() < 2 || line.size() < 2) return {};
  const double a = line[0], b = line[1];
  const double eps = 1e-5;
  // The axis directions come first and take the missing coordinate from P, because the tangent is
  // useless for a vertical line.
  if (std::fabs(a) < eps) return {right, p[1]};
  if (std::fabs(a - GEO_PI) < eps) return {left, p[1]};
  if (std::fabs(a - GEO_HALF_PI) < eps) return {p[0], top};
  if (std::fabs(a - GEO_THREE_HALF_PI) < eps) return {p[0], bottom};
  const double t = std::tan(a);
  // A slanted ray tries the side edge first and turns to the top or bottom if it passes beyond the
  // corner. With right 4, top 3, angle π/4 and intercept 0, y would be 4, so the exit is (3, 3).
  if (a > 0 && a < GEO_HALF_PI) {
    const double y = t * right + b;
    return y < top ? Values{right, y} : Values{(top - b) / t, top};
  }
  if (a > GEO_HALF_PI && a < GEO_PI) {
    const double y = t * left + b;
    return y < top ? Values{left, y} : Values{(top - b) / t, top};
  }
  if (a > GEO_PI && a < GEO_THREE_HALF_PI) {
    const double y = t * left + b;
    return y > bottom ? Values{left, y} : Values{(bottom - b) / t, bottom};
  }
  if (a > GEO_THREE_HALF_PI && a < GEO_TWO_PI) {
    const double y = t * right + b;
    return y > bottom ? Values{right, y} : Values{(bottom - b) / t, bottom};
  }
  return {};
}

bool evaluate_with_variables(const World& w, const AnsiString& expression, const BASE_Transfer_LIST& variables,
                             std::size_t first_variable, double x, double& result, bool keep_x) {
  AnsiString text = expression;
  for (std::size_t i = first_variable; i < variables.size(); ++i) {
    const Base_Transfer* v = variables[i];
    if (keep_x && (v->name == "x" || v->name == "X")) continue;
    if (v->values.empty()) continue;
    text = replace_var_in_expr(text, v->name, expression_number(v->values[0]));
  }
  MathCal m(*w.ports.locale);
  m.root = m.parse(m.to_function_notation(text));
  bool ok = m.root && m.evaluate(m.root, x);
  if (ok) {
    // The result is written before the finite check, so callers must go by the return value. It
    // also has to be read before the tree is freed.
    result = m.root->value;
    ok = std::isfinite(result);
  }
  m.free_tree(m.root);
  m.root = nullptr;
  return ok;
}

}  // namespace geomsim
