// Evaluation of a parsed tree for one value of x.
#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "geomsim/expr/apply_op.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/expr/messages.h"
#include "geomsim/expr/program.h"
#include "geomsim/ports/locale_port.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/math_check.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

// What one evaluation passes down the tree. The separator kind is read once per call, so every
// leaf sees the same one; eval_integral copies the struct to vary x without touching its caller's.
struct MathCal::EvalContext {
  double x;
  int separator_kind;
};

namespace {

constexpr double POWER_LIMIT = 1e10;

// The negative-exponent and limit steps shared by the power and root rules.
bool finish_power(double result, bool negative, double& value) {
  // The limit applies before the reciprocal is taken, so 10^-10 fails just as 10^10 does: both
  // arrive here as 1e10.
  if (std::fabs(result) >= POWER_LIMIT) return false;
  if (negative) {
    // Tiny magnitudes are raised to 1e-9 so that the reciprocal stays within 1e9. 0.5^-40 arrives
    // as about 9.1e-13 and yields 1e9, while an exact 0 fails as a division by zero.
    if (result > 0 && result < 0.000000001) result = 0.000000001;
    else if (result < 0 && result > -0.000000001) result = -0.000000001;
    if (result == 0) return false;
    result = 1 / result;
  }
  value = result;
  return true;
}

}  // namespace

double factorial(double a) {
  // 171! is beyond the range of a double. Below that the loop multiplies the whole numbers from 2
  // up to a, so 4.5 gives 24, and anything under 2, negatives included, gives 1.
  if (a >= 171) return HUGE_VAL;
  double r = 1.0;
  for (double k = 2; k <= a; k += 1) r *= k;
  return r;
}

bool power_rule(double base, double exponent, double& value) {
  const bool negative = exponent < 0;
  if (negative) exponent = -exponent;
  // An exponent a hair off a whole number is snapped to it, because pow has no real result for a
  // negative base and a fractional exponent. 2.9999999995 gives k = 3, and (-2) to that power is
  // then -8.
  const double k = std::trunc(exponent + 0.000000001);
  // The library sets errno on failure but does not clear it on success, so an old value would be
  // taken for a fault of this call.
  errno = 0;
  const double r = std::fabs(exponent - k) < 0.00001 ? std::pow(base, k) : std::pow(base, exponent);
  // A power that underflows to 0 or next to it has that value (0.5^2000):
  // only a domain fault, an overflow or no number at all fails.
  const bool underflow = errno == ERANGE && std::fabs(r) < DBL_MIN;
  if (!std::isfinite(r) || (errno != 0 && !underflow)) return false;
  return finish_power(r, negative, value);
}

bool root_rule(double radicand, double index, double& value) {
  if (index == 0) return false;  // division fault
  double r = 1 / index;
  const bool negative = r < 0;
  // The root is taken with a positive exponent and finish_power inverts it: radicand 8 with index
  // -3 gives 2, then 0.5.
  if (negative) r = -r;
  // The nudge away from zero keeps an index such as 2.999999999 from being truncated to 2.
  const double t = negative ? index - 0.00000001 : index + 0.00000001;
  const double whole = std::trunc(t);
  double result;
  const bool odd = whole > 0 && std::fmod(whole, 2.0) == 1.0;
  // A negative radicand has a real root for an odd whole index, but pow would report a domain
  // error, so the sign is taken outside: -8 with index 3 gives -(8^(1/3)) = -2.
  if (std::fabs(t - whole) < 0.00001 && radicand < 0 && odd) {
    if (!CheckedMathCall(result, [&] { return -std::pow(-radicand, r); })) return false;
  } else if (!CheckedMathCall(result, [&] { return std::pow(radicand, r); })) {
    return false;
  }
  return finish_power(result, negative, value);
}

namespace {

// The number text with the locale's separator, as the conversion reads it.
std::string with_separator(std::string s, int kind) {
  // Kind 1 stands for the point; every other kind is treated as the comma.
  for (char& c : s) {
    if (kind == 1 && c == ',') c = '.';
    else if (kind != 1 && c == '.') c = ',';
  }
  return s;
}

}  // namespace

bool MathCal::evaluate(TreeNode* node, double x) {
  if (job_failed_) return false;
  const int kind = locale_->decimal_separator_kind();
  // The flat program holds its numbers as constants, so it may stand in for the tree only under
  // the same separator and with no variables, which could give a leaf another value.
  if (node && node == program_root_ && kind == program_kind_ && variable_count == 0) return program_->run(x);
  EvalContext ctx{x, kind};
  const bool ok = eval_chain(node, ctx);
  // A tree sampled again and again runs as a flat program after its first
  // success (its numbers are converted by then).
  if (ok && node && node != program_tried_ && !node->parent && variable_count == 0) {
    // Noted before compiling, so a tree that cannot be compiled is not tried again on every
    // sample.
    program_tried_ = node;
    if (!program_) program_ = std::make_unique<EvalProgram>();
    if (program_->compile(node)) {
      program_root_ = node;
      program_kind_ = kind;
    } else {
      // The failed compile has overwritten the earlier program, so the root it belonged to must
      // not run it any more.
      program_root_ = nullptr;
    }
  }
  return ok;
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
    case LeafKind::X: node->value = ctx.x; return true;
    case LeafKind::Pi: node->value = std::numbers::pi; return true;
    case LeafKind::Other: break;
  }
  // Keeps the search inside the tables whatever count a caller has stored.
  const int count = std::clamp<int>(variable_count, 0, VARIABLE_CAPACITY);
  // Variables come before numbers, and with duplicate names the first entry wins.
  for (int i = 0; i < count; ++i)
    if (variable_names[std::size_t(i)] == node->text) {
      node->value = variable_values[std::size_t(i)];
      return true;
    }
  // The converted number is kept with the separator kind it was read under, so later samples skip
  // the conversion until the kind changes. A failed conversion leaves the kind as it was and is
  // tried again next time.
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
    // Set before the work starts, so a failure is remembered as well: later calls return the
    // stored outcome instead of sampling again.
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
    // Trapezoid rule with 1000 strips; h is negative when the upper limit is the smaller. For f =
    // x from 0 to 2, h = 0.002, the ends add up to 2 and the inner points to 999, so the value is
    // 0.001 * (2 + 1998) = 2.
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
      // Computed from the index rather than by repeated addition, so rounding errors do not pile
      // up. A failed sample spoils the result but does not stop the loop.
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
  if (node->broken) return false;
  // Must come before the operands are evaluated: the integrand is to be sampled between the
  // limits, not at the caller's x.
  if (node->op == NodeOp::Integral && node->first) return eval_integral(node, ctx);
  if (node->first && !eval_chain(node->first, ctx)) return false;
  if (node->second && !eval_chain(node->second, ctx)) return false;
  if (node->third && !eval_chain(node->third, ctx)) return false;
  if (!node->first) return eval_leaf(node, ctx);
  // The operation starts from the node's previous value, and the node is written only on success.
  // A missing second operand is passed as 0 together with a flag saying so.
  double v = node->value;
  if (!apply_op(node->op, node->first->value, node->second ? node->second->value : 0.0, node->second != nullptr, v))
    return false;
  node->value = v;
  return true;
}

}  // namespace geomsim
