#include "common/interp/expression.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/interp/expression_cache_p.h"
#include "common/interp/text_scan.h"
#include "common/interp/value_text_p.h"
#include "platform/vcl/sysutils.h"

namespace common {

// ---- name index -----------------------------------------------------------

void NameIndex::rebuild(const allbl& tab) {
  valid_ = true;
  const int n = std::min<int>(tab.count, tab.capacity());
  // Most runs find the names as the last run left them.
  bool same = static_cast<int>(names_.size()) <= n;
  for (std::size_t i = 0; same && i < names_.size(); ++i) same = tab.items[i].name.str() == names_[i];
  if (same && (static_cast<int>(names_.size()) == n || tab.items[names_.size()].name.IsEmpty())) return;
  ++generation_;
  map_.clear();
  names_.clear();
  map_.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string& name = tab.items[static_cast<std::size_t>(i)].name.str();
    if (name.empty()) break;  // the lookup never looks past a free record
    map_.emplace(name, i);    // keeps the first of equal names
    names_.push_back(name);
  }
}

int NameIndex::find(const allbl& tab, std::string_view name, bool keep_commas) {
  if (!valid_) rebuild(tab);
  if (!keep_commas && name.find(',') != std::string_view::npos) {
    scratch_.assign(name);
    for (char& c : scratch_)
      if (c == ',') c = '.';
    name = scratch_;
  }
  const auto it = map_.find(name);
  return it == map_.end() ? -1 : it->second;
}

// ---- numbers --------------------------------------------------------------

AnsiString cx_value_text(double v) { return FloatToStr(v); }

bool cx_read_number(std::string_view text, double& out) {
  // Fast path for the plain numbers the interpreter itself writes: digits,
  // sign, exponent and the separator in force. from_chars rounds correctly,
  // as the library conversion does; every other text takes the library's way.
  const char sep = DecimalSeparator();
  // Most values are short decimals, read exactly by one rounded division.
  bool has_sep = false;
  if (read_plain_decimal(text, sep, out, has_sep)) return true;
  if (!text.empty() && text.size() < 64) {
    char buf[64];
    std::size_t n = 0;
    bool plain = true;
    for (char c : text) {
      if (c == sep) c = '.';
      else if (c == '.' || !((c >= '0' && c <= '9') || c == '-' || c == 'e' || c == 'E')) {
        plain = false;
        break;
      }
      buf[n++] = c;
    }
    if (plain) {
      double v = 0;
      const auto [end, ec] = std::from_chars(buf, buf + n, v);
      if (ec == std::errc() && end == buf + n) {
        out = v;
        return true;
      }
    }
  }
  return TryStrToFloat(AnsiString(text), out);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_operator_or_digit(char c) {
  return is_digit(c) || is_blank(c) || std::string_view("><=;.,+-*/()").find(c) != std::string_view::npos;
}

bool ends_name(char c) { return is_blank(c) || std::string_view("><=;+-*/()").find(c) != std::string_view::npos; }

constexpr std::string_view kFunctionWords[] = {"clock", "geta", "cos",  "acos",   "arccos", "sin",  "asin", "arcsin",
                                               "tan",   "tg",   "atan", "arctan", "signum", "fd",   "pd",   "exp",
                                               "fabs",  "abs",  "log",  "log10",  "random", "sqrt", "pow"};

struct function_prefix {
  std::string_view word;
  ExpressionOp op;
};
constexpr function_prefix kFunctions[] = {
    {"clock", ExpressionOp::f_clock},   {"cos", ExpressionOp::f_cos},     {"acos", ExpressionOp::f_acos},
    {"arccos", ExpressionOp::f_acos},   {"sin", ExpressionOp::f_sin},     {"asin", ExpressionOp::f_asin},
    {"arcsin", ExpressionOp::f_asin},   {"tan", ExpressionOp::f_tan},     {"tg", ExpressionOp::f_tan},
    {"atan", ExpressionOp::f_atan},     {"arctan", ExpressionOp::f_atan}, {"signum", ExpressionOp::f_sign},
    {"fd", ExpressionOp::f_sign},       {"exp", ExpressionOp::f_exp},     {"fabs", ExpressionOp::f_abs},
    {"abs", ExpressionOp::f_abs},       {"log10", ExpressionOp::f_log10}, {"log", ExpressionOp::f_log},
    {"random", ExpressionOp::f_random}, {"sqrt", ExpressionOp::f_sqrt},   {"pow", ExpressionOp::power}};

bool dialect_has(const Dialect& d, std::string_view word) {
  return d.clock_random_geta || (word != "clock" && word != "random" && word != "geta");
}

}  // namespace

bool cx_apply_function(ExpressionOp op, double x, double& out) {
  switch (op) {
    case ExpressionOp::f_clock: out = 0; return true;
    case ExpressionOp::f_cos: out = std::cos(x); return true;
    case ExpressionOp::f_acos:
      if (std::fabs(x) > 1) return false;
      out = std::acos(x);
      return true;
    case ExpressionOp::f_sin: out = std::sin(x); return true;
    case ExpressionOp::f_asin:
      if (std::fabs(x) > 1) return false;
      out = std::asin(x);
      return true;
    case ExpressionOp::f_tan: out = std::tan(x); return true;
    case ExpressionOp::f_atan: out = std::atan(x); return true;
    case ExpressionOp::f_sign: out = x > 0 ? 1 : x < 0 ? -1 : 0; return true;
    case ExpressionOp::f_exp: out = std::exp(x); return true;
    case ExpressionOp::f_abs: out = std::fabs(x); return true;
    case ExpressionOp::f_log10:
      if (!(x > 0)) return false;
      out = std::log10(x);
      return true;
    case ExpressionOp::f_log:
      if (!(x > 0)) return false;
      out = std::log(x);
      return true;
    case ExpressionOp::f_sqrt:
      if (!(x > 0)) return false;
      out = std::sqrt(x);
      return true;
    case ExpressionOp::f_random: {
      const double m = std::trunc(std::fabs(x));
      if (!(m < 2147483648.0)) return false;
      const long n = static_cast<long>(m);
      out = n == 0 ? 0 : static_cast<double>((std::rand() & 0x7fffffff) % n);
      return true;
    }
    default: out = x; return true;
  }
}

bool cx_apply_operator(ExpressionOp op, double& acc, double v) {
  switch (op) {
    case ExpressionOp::add: acc += v; return true;
    case ExpressionOp::sub: acc -= v; return true;
    case ExpressionOp::mul: acc *= v; return true;
    case ExpressionOp::div:
      if (v == 0) return false;
      acc /= v;
      return true;
    case ExpressionOp::power: {
      const double ip = std::trunc(v);
      acc = std::pow(acc, std::fabs(v - ip) < 1e-20 ? ip : v);
      return true;
    }
    default: return false;
  }
}

// ---- replacement of variables ---------------------------------------------

int cx_site_kind(const Dialect& d, std::string_view value, double v) {
  if (std::fabs(v) < 1e-20) return 2;
  const char sep = DecimalSeparator();
  const bool sep_plain = (sep == '.' || sep == ',') && sep != d.pow_separator;
  std::size_t i = v < 0 ? 1 : 0;
  if (v < 0 && (value.empty() || value.front() != '-')) return -1;
  if (i >= value.size()) return -1;
  for (; i < value.size(); ++i) {
    const char c = value[i];
    if (!(is_digit(c) || (sep_plain && c == sep))) return -1;
  }
  return v < 0 ? 1 : 0;
}

std::string Expression::substitute_variables(const allbl& tab, std::string_view text) {
  return substitute(tab, text, nullptr);
}

// The replacement of variables; `sites`, when given, receives where each
// value went, with its kind (-1 for a value whose text the kept parsed forms
// cannot stand for).
std::string Expression::substitute(const allbl& tab, std::string_view text, std::vector<Site>* sites) {
  if (sites) sites->clear();
  std::string s(text);
  std::size_t p = 0;
  while (p < s.size()) {
    const char c = s[p];
    if (is_operator_or_digit(c)) {
      ++p;
      continue;
    }
    // The exponent of a number such as 1e-5 or 2E+3.
    if ((c == 'e' || c == 'E') && p > 0 && is_digit(s[p - 1]) && p + 1 < s.size() &&
        (s[p + 1] == '+' || s[p + 1] == '-' || is_digit(s[p + 1]))) {
      ++p;
      continue;
    }
    bool word = false;
    for (const std::string_view sw : kFunctionWords) {
      if (sw.front() == c && s.compare(p, sw.size(), sw) == 0 && dialect_has(dialect_, sw)) {
        // The word and the character after it (its parenthesis).
        p += sw.size();
        if (p < s.size()) p += gbk_char_len(s, p);
        word = true;
        break;
      }
    }
    if (word) continue;
    std::size_t end = p;
    while (end < s.size() && !ends_name(s[end])) end += gbk_char_len(s, end);
    const int idx = names_.find(tab, std::string_view(s).substr(p, end - p), dialect_.keep_commas);
    if (idx >= 0) {
      const std::string& value = tab.items[static_cast<std::size_t>(idx)].value.str();
      double v = 0;
      if (cx_read_number(value, v)) {
        if (std::fabs(v) < 1e-20) s.replace(p, end - p, dialect_.tiny_value);
        // A negative value must work after any operator: 2*x with x = -3.
        else if (v < 0) s.replace(p, end - p, "(0" + value + ")");
        else s.replace(p, end - p, value);
        if (sites) {
          const std::size_t size = std::fabs(v) < 1e-20 ? std::string_view(dialect_.tiny_value).size()
                                   : v < 0              ? value.size() + 3
                                                        : value.size();
          sites->push_back({p, size, idx, cx_site_kind(dialect_, value, v)});
        }
      } else if (sites) {
        // Left in place, so the scan goes on inside the name: what follows
        // depends on this value.
        sites->push_back({p, 0, idx, -1});
      }
    }
    // A name that is not a variable is looked at again from its next
    // character, so a variable name that ends it may still be replaced.
    p += gbk_char_len(s, p);
  }
  return s;
}

// ---- splitting ------------------------------------------------------------

ExpressionNode& Expression::add_node(int parent, ExpressionOp op, std::string_view text) {
  if (node_count_ == static_cast<int>(nodes_.size())) nodes_.emplace_back();
  // A child's text lies inside its parent's, which split_cx_node holds in copy_.
  const std::size_t first = parent < 0 ? 0
                                       : spans_[static_cast<std::size_t>(parent)].first +
                                             static_cast<std::size_t>(text.data() - copy_.data());
  if (static_cast<std::size_t>(node_count_) >= spans_.size()) spans_.resize(static_cast<std::size_t>(node_count_) + 1);
  spans_[static_cast<std::size_t>(node_count_)] = {first, text.size()};
  ExpressionNode& n = nodes_[static_cast<std::size_t>(node_count_++)];
  n.parent = parent;
  n.group = group_count_;
  n.op = op;
  n.text.assign(text);
  return n;
}

void Expression::split_cx_node(int k) {
  // Every level of nesting copies and scans the rest of the text again, and
  // the copies stay in the node table: the work grows with depth times
  // length. Node 0 holds the whole expression; one whose depth times length
  // exceeds the budget (far beyond the language's 500 nodes of 499
  // characters) fails before any of that work. Long flat expressions (depth
  // 0) cost only their length.
  constexpr std::size_t work_budget = std::size_t(1) << 22;
  if (k == 0) {
    const std::string& whole = nodes_[0].text;
    std::size_t depth = 0, max_depth = 0;
    for (const char c : whole) {
      if (c == '(' && ++depth > max_depth) max_depth = depth;
      else if (c == ')' && depth > 0) --depth;
    }
    if (max_depth * whole.size() > work_budget) {
      parse_failed_ = true;
      return;
    }
  }
  copy_ = nodes_[static_cast<std::size_t>(k)].text;
  // Every enclosing pair goes: ((1+2)) is 1+2.
  std::string_view t = copy_;
  for (std::string_view inner = strip_enclosing_parens(t); inner.size() != t.size(); inner = strip_enclosing_parens(t))
    t = inner;

  const auto split_at = [&](char a, char b, ExpressionOp first, ExpressionOp opa, ExpressionOp opb) {
    int depth = 0;
    std::size_t start = 0;
    ExpressionOp op = first;
    bool any = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      if (c == '(') ++depth;
      else if (c == ')') --depth;
      else if (depth == 0 && (c == a || c == b)) {
        if (a == '+' && i > 0 && (t[i - 1] == 'e' || t[i - 1] == 'E')) continue;
        any = true;
        add_node(k, op, t.substr(start, i - start));
        op = c == a ? opa : opb;
        start = i + 1;
      }
    }
    if (!any) return false;
    add_node(k, op, t.substr(start));
    return true;
  };

  bool split = split_at('+', '-', ExpressionOp::add, ExpressionOp::add, ExpressionOp::sub) ||
               split_at('*', '/', ExpressionOp::mul, ExpressionOp::mul, ExpressionOp::div);
  if (!split && t.size() > 3 && t.back() == ')') {
    for (const function_prefix& f : kFunctions) {
      const std::string_view w = f.word;
      if (w.front() != t.front() || t.substr(0, w.size()) != w || !dialect_has(dialect_, w)) continue;
      // A function is its word, "(", the argument and the closing ")".
      if (t.size() < w.size() + 2 || t[w.size()] != '(' || t.back() != ')') continue;
      const std::string_view arg = t.substr(w.size() + 1, t.size() - w.size() - 2);
      if (f.op == ExpressionOp::power) {
        // The separator at the argument's own depth, so pow(pow(2;3);2) works.
        int depth = 0;
        std::size_t sep = std::string_view::npos;
        for (std::size_t i = 0; i < arg.size() && sep == std::string_view::npos; ++i) {
          if (arg[i] == '(') ++depth;
          else if (arg[i] == ')') --depth;
          else if (depth == 0 && arg[i] == dialect_.pow_separator) sep = i;
        }
        if (sep == std::string_view::npos) {
          parse_failed_ = true;  // a power needs two arguments
          return;
        }
        add_node(k, ExpressionOp::none, arg.substr(0, sep));
        add_node(k, ExpressionOp::power, arg.substr(sep + 1));
      } else {
        add_node(k, f.op, arg);
      }
      split = true;
      break;
    }
  }
  if (split) {
    ++group_count_;
  } else if (t.size() != copy_.size()) {
    // A leaf keeps its text without the parentheses, so 2*(5) is 10.
    nodes_[static_cast<std::size_t>(k)].text.assign(t);
    auto& span = spans_[static_cast<std::size_t>(k)];
    span = {span.first + static_cast<std::size_t>(t.data() - copy_.data()), t.size()};
  }
}

void Expression::parse_cx_expression(std::string_view text) {
  node_count_ = 0;
  group_count_ = 0;
  parse_failed_ = false;
  add_node(-1, ExpressionOp::none, text);
  group_count_ = 1;
  for (int k = 0; k < node_count_ && !parse_failed_; ++k) split_cx_node(k);
}

// ---- folding --------------------------------------------------------------

bool Expression::fold_group(int first, int last) {
  const ExpressionNode& head = nodes_[static_cast<std::size_t>(first)];
  double acc = 0;
  if (head.op == ExpressionOp::f_clock) {
    acc = 0;  // whatever the argument
  } else if (head.text.empty() || (dialect_.quoted_first_is_zero && head.text.front() == '"')) {
    acc = 0;
  } else if (!cx_read_number(head.text, acc)) {
    return false;
  }
  if (head.op >= ExpressionOp::f_clock && !cx_apply_function(head.op, acc, acc)) return false;
  for (int i = first + 1; i <= last; ++i) {
    const ExpressionNode& n = nodes_[static_cast<std::size_t>(i)];
    double v = 0;
    if (!cx_read_number(n.text, v)) return false;
    if (!cx_apply_operator(n.op, acc, v)) return false;
  }
  if (!std::isfinite(acc)) return false;  // overflow or a domain error
  nodes_[static_cast<std::size_t>(head.parent)].text = cx_value_text(acc).str();
  return true;
}

bool Expression::eval_cx_nodes(double& out) {
  if (parse_failed_ || node_count_ == 0) return false;
  int i = node_count_ - 1;
  while (i > 0) {
    const int g = nodes_[static_cast<std::size_t>(i)].group;
    int j = i;
    while (j - 1 > 0 && nodes_[static_cast<std::size_t>(j - 1)].group == g) --j;
    if (!fold_group(j, i)) return false;
    i = j - 1;
  }
  double v = 0;
  if (!cx_read_number(nodes_[0].text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool Expression::eval_bl_expression(const allbl& tab, std::string_view text, double& out, std::string* value_text) {
  try {
    const cache_answer cached = eval_cached(tab, text, out, value_text);
    if (cached != cache_answer::not_cached) return cached == cache_answer::evaluated;
    const std::string replaced = substitute_variables(tab, text);
    parse_cx_expression(replaced);
    double v = 0;
    if (!eval_cx_nodes(v)) return false;
    if (value_text) {
      // A folded result already is in the value form: formatting the number
      // read back from 15 digits gives the same text again.
      if (node_count_ > 1) *value_text = nodes_[0].text;
      else *value_text = cx_value_text(v).str();
    }
    out = v;
    return true;
  } catch (...) { return false; }
}

}  // namespace common
