// Evaluation of a parsed tree for one value of x.
#include <cfenv>
#include <cmath>
#include <numbers>
#include <algorithm>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "platform/vcl/math_check.h"
#include "geomsim/expr/messages.h"
#include "geomsim/ports/locale_port.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

struct MathCal::EvalContext {
  double x;
  int separator_kind;
};

namespace {

constexpr double ARCCOT_HALF_PI = 1.5707963;
constexpr double POWER_LIMIT = 1e10;

// 1 × 2 × ... × k for every integer k <= a; infinite beyond 170!.
double factorial(double a) {
  if (a >= 171) return HUGE_VAL;
  double r = 1.0;
  for (double k = 2; k <= a; k += 1) r *= k;
  return r;
}

// The negative-exponent and limit steps shared by the power and root rules.
bool finish_power(double result, bool negative, double& value) {
  if (std::fabs(result) >= POWER_LIMIT) return false;
  if (negative) {
    if (result > 0 && result < 0.000000001) result = 0.000000001;
    else if (result < 0 && result > -0.000000001) result = -0.000000001;
    if (result == 0) return false;
    result = 1 / result;
  }
  value = result;
  return true;
}

bool power_rule(double base, double exponent, double& value) {
  const bool negative = exponent < 0;
  if (negative) exponent = -exponent;
  const double k = std::trunc(exponent + 0.000000001);
  double r;
  if (!CheckedMathCall(r, [&] { return std::fabs(exponent - k) < 0.00001 ? std::pow(base, k) : std::pow(base, exponent); }))
    return false;
  return finish_power(r, negative, value);
}

bool root_rule(double radicand, double index, double& value) {
  if (index == 0) return false;  // division fault
  double r = 1 / index;
  const bool negative = r < 0;
  if (negative) r = -r;
  const double t = negative ? index - 0.00000001 : index + 0.00000001;
  const double whole = std::trunc(t);
  double result;
  const bool odd = whole > 0 && std::fmod(whole, 2.0) == 1.0;
  if (std::fabs(t - whole) < 0.00001 && radicand < 0 && odd) {
    if (!CheckedMathCall(result, [&] { return -std::pow(-radicand, r); })) return false;
  } else if (!CheckedMathCall(result, [&] { return std::pow(radicand, r); })) {
    return false;
  }
  return finish_power(result, negative, value);
}

// The number text with the locale's separator, as the conversion reads it.
std::string with_separator(std::string s, int kind) {
  for (char& c : s) {
    if (kind == 1 && c == ',') c = '.';
    else if (kind != 1 && c == '.') c = ',';
  }
  return s;
}

}  // namespace

bool MathCal::evaluate(TreeNode* node, double x) {
  if (job_failed_) return false;
  EvalContext ctx{x, decimal_separator_kind()};
  return eval_chain(node, ctx);
}

bool MathCal::eval_chain(TreeNode* node, EvalContext& ctx) {
  for (; node; node = node->next)
    if (!eval_node(node, ctx)) return false;
  return true;
}

void MathCal::report_unknown_name() {
  if (unknown_reported_) return;  // one box per job, not one per sample
  unknown_reported_ = true;
  ShowMessage(msg::text(msg::UNKNOWN_VARIABLE));
}

bool MathCal::eval_leaf(TreeNode* node, EvalContext& ctx) {
  switch (node->leaf) {
    case LeafKind::X:
      node->value = ctx.x;
      return true;
    case LeafKind::Pi:
      node->value = std::numbers::pi;
      return true;
    case LeafKind::Other:
      break;
  }
  const int count = std::clamp<int>(variable_count, 0, VARIABLE_CAPACITY);
  for (int i = 0; i < count; ++i)
    if (variable_names[std::size_t(i)] == node->text) {
      node->value = variable_values[std::size_t(i)];
      return true;
    }
  if (node->number_kind != ctx.separator_kind) {
    node->text = AnsiString(with_separator(node->text.str(), ctx.separator_kind));
    double v = 0;
    if (!TryStrToFloat(node->text, v) || !std::isfinite(v)) {
      report_unknown_name();
      return false;
    }
    node->number = v;
    node->number_kind = std::int8_t(ctx.separator_kind);
  }
  node->value = node->number;
  return true;
}

bool MathCal::eval_integral(TreeNode* node, EvalContext& ctx) {
  if (node->third && !eval_chain(node->third, ctx)) return false;
  if (!node->integral_done) {
    node->integral_done = true;
    node->integral_ok = false;
    TreeNode* upper = node->first;
    TreeNode* lower = upper ? upper->next : nullptr;
    TreeNode* f = node->second;
    // The limits are values of their own (numbers, or the bracketed values
    // the callers put in for variables).
    if (!upper || !lower || !f || !eval_node(upper, ctx) || !eval_node(lower, ctx)) return false;
    const double u = upper->value, l = lower->value;
    constexpr int N = 1000;
    const double h = (u - l) / N;
    EvalContext at = ctx;
    bool ok = true;
    double sum = 0;
    at.x = u;
    if (eval_chain(f, at)) sum += f->value;
    else ok = false;
    at.x = l;
    if (eval_chain(f, at)) sum += f->value;
    else ok = false;
    double inner = 0;
    for (int i = 1; i < N; ++i) {
      at.x = l + i * h;
      if (eval_chain(f, at)) inner += f->value;
      else ok = false;
    }
    sum += 2 * inner;
    node->value = h * 0.5 * sum;
    node->integral_ok = ok && std::isfinite(node->value);
  }
  return node->integral_ok;
}

bool MathCal::eval_node(TreeNode* node, EvalContext& ctx) {
  math_ok_ = true;
  if (node->broken) return false;
  if (node->op == NodeOp::Integral && node->first) return eval_integral(node, ctx);
  if (node->first && !eval_chain(node->first, ctx)) return false;
  if (node->second && !eval_chain(node->second, ctx)) return false;
  if (node->third && !eval_chain(node->third, ctx)) return false;
  if (!node->first) return eval_leaf(node, ctx);

  const double a = node->first->value;
  const bool has_b = node->second != nullptr;
  const double b = has_b ? node->second->value : 0.0;
  double v = node->value;
  auto need_b = [has_b] { return has_b; };
  switch (node->op) {
    case NodeOp::Leaf:
    case NodeOp::NoValue:
      return true;  // value not written
    case NodeOp::AlwaysFails:
      return false;
    case NodeOp::Bracket: v = a; break;
    case NodeOp::Add: if (!need_b()) return false; v = a + b; break;
    case NodeOp::Sub: if (!need_b()) return false; v = a - b; break;
    case NodeOp::Mul: if (!need_b()) return false; v = a * b; break;
    case NodeOp::Div: if (!need_b() || b == 0) return false; v = a / b; break;
    case NodeOp::Sqrt: if (a < 0) return false; v = std::sqrt(a); break;
    case NodeOp::Sin: v = std::sin(a); break;
    case NodeOp::Cos: v = std::cos(a); break;
    case NodeOp::Tan: v = std::tan(a); break;
    case NodeOp::Cot: {
      const double t = std::tan(a);
      if (t == 0) return false;
      v = 1 / t;
      break;
    }
    case NodeOp::Abs: v = std::fabs(a); break;
    case NodeOp::Mus: v = -a; break;
    case NodeOp::Pos: v = a; break;
    case NodeOp::Arcsin: if (a < -1 || a > 1) return false; v = std::asin(a); break;
    case NodeOp::Arccos: if (a < -1 || a > 1) return false; v = std::acos(a); break;
    case NodeOp::Arctan: v = std::atan(a); break;
    case NodeOp::Arccot: v = ARCCOT_HALF_PI - std::atan(a); break;
    case NodeOp::Sec: {
      const double c = std::cos(a);
      if (c == 0) return false;
      v = 1 / c;
      break;
    }
    case NodeOp::Csc: {
      const double s = std::sin(a);
      if (s == 0) return false;
      v = 1 / s;
      break;
    }
    case NodeOp::Sgn: v = a > 0 ? 1 : (a == 0 ? 0 : -1); break;
    case NodeOp::Sh: v = std::sinh(a); break;
    case NodeOp::Ch: v = std::cosh(a); break;
    case NodeOp::Th: v = std::tanh(a); break;
    case NodeOp::Exp: if (!CheckedMathCall(v, [&] { return std::exp(a); })) return false; break;
    case NodeOp::Ln: if (a <= 0) return false; v = std::log(a); break;
    case NodeOp::Lg: if (a <= 0) return false; v = std::log10(a); break;
    case NodeOp::Log: {
      if (!need_b() || a <= 0 || b <= 0) return false;
      const double base = std::log10(a);
      if (base == 0) return false;  // base 1: division fault
      v = std::log10(b) / base;
      break;
    }
    case NodeOp::Fac: if (a < 0) return false; v = factorial(a); break;
    case NodeOp::Pd: v = a == 1 ? 1 : 0; break;
    case NodeOp::Les: if (!need_b()) return false; v = a <= b ? 1 : 0; break;
    case NodeOp::Ges: if (!need_b()) return false; v = a >= b ? 1 : 0; break;
    case NodeOp::Lts: if (!need_b()) return false; v = a < b ? 1 : 0; break;
    case NodeOp::Gts: if (!need_b()) return false; v = a > b ? 1 : 0; break;
    case NodeOp::Eql: if (!need_b()) return false; v = a == b ? 1 : 0; break;
    case NodeOp::Nes: if (!need_b()) return false; v = a != b ? 1 : 0; break;
    case NodeOp::Comb:
    case NodeOp::Perm: {
      // Swapped slots: n (the first argument) is in second, k in first.
      if (!need_b()) return false;
      const double n = b, k = a;
      if (k < 0 || n < 0 || k > n) return false;
      v = node->op == NodeOp::Comb ? factorial(n) / (factorial(k) * factorial(n - k)) : factorial(n) / factorial(n - k);
      break;
    }
    case NodeOp::Power:
      if (!need_b() || !power_rule(b, a, v)) return false;
      break;
    case NodeOp::Root:
      if (!need_b() || !root_rule(b, a, v)) return false;
      break;
    case NodeOp::Integral:
      return false;  // without its limits
  }
  if (!std::isfinite(v)) return false;
  node->value = v;
  return true;
}

}  // namespace geomsim
