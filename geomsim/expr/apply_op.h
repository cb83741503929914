#pragma once
// One node's computation from its children's values, shared by the tree
// walk and the compiled program so that both give the same results.
#include <cmath>

#include "geomsim/expr/tree_node.h"
#include "platform/vcl/math_check.h"

namespace geomsim {

// a: the first slot's value, b: the second's (has_b: the slot is set). v
// holds the node's value before and its new value after; false when the
// node fails by its domain rules or gives no finite number.
[[gnu::always_inline]] inline bool apply_op(NodeOp op, double a, double b, bool has_b, double& v);

// 1 × 2 × ... × k for every integer k <= a; infinite beyond 170!.
double factorial(double a);
// cub, ind: a to the power b, with the integer-exponent and negative-exponent
// handling and the 1e10 limit.
bool power_rule(double base, double exponent, double& value);
// ext: the index-th root of the radicand, real for odd roots of negatives.
bool root_rule(double radicand, double index, double& value);

inline constexpr double ARCCOT_HALF_PI = 1.5707963;

[[gnu::always_inline]] inline bool apply_op(NodeOp op, double a, double b, bool has_b, double& v) {
  auto need_b = [has_b] { return has_b; };
  switch (op) {
    case NodeOp::Leaf:
    case NodeOp::NoValue: return true;  // value not written
    case NodeOp::AlwaysFails: return false;
    case NodeOp::Bracket: v = a; break;
    case NodeOp::Add:
      if (!need_b()) return false;
      v = a + b;
      break;
    case NodeOp::Sub:
      if (!need_b()) return false;
      v = a - b;
      break;
    case NodeOp::Mul:
      if (!need_b()) return false;
      v = a * b;
      break;
    case NodeOp::Div:
      if (!need_b() || b == 0) return false;
      v = a / b;
      break;
    case NodeOp::Sqrt:
      if (a < 0) return false;
      v = std::sqrt(a);
      break;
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
    case NodeOp::Arcsin:
      if (a < -1 || a > 1) return false;
      v = std::asin(a);
      break;
    case NodeOp::Arccos:
      if (a < -1 || a > 1) return false;
      v = std::acos(a);
      break;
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
    case NodeOp::Exp:
      // Below about -708 the result underflows to 0 or next to it, which is
      // its value: only an overflow fails.
      if (a < 0) v = std::exp(a);
      else if (!CheckedMathCall(v, [&] { return std::exp(a); })) return false;
      break;
    case NodeOp::Ln:
      if (a <= 0) return false;
      v = std::log(a);
      break;
    case NodeOp::Lg:
      if (a <= 0) return false;
      v = std::log10(a);
      break;
    case NodeOp::Log: {
      if (!need_b() || a <= 0 || b <= 0) return false;
      const double base = std::log10(a);
      if (base == 0) return false;  // base 1: division fault
      v = std::log10(b) / base;
      break;
    }
    case NodeOp::Fac:
      if (a < 0) return false;
      v = factorial(a);
      break;
    case NodeOp::Pd: v = a == 1 ? 1 : 0; break;
    case NodeOp::Les:
      if (!need_b()) return false;
      v = a <= b ? 1 : 0;
      break;
    case NodeOp::Ges:
      if (!need_b()) return false;
      v = a >= b ? 1 : 0;
      break;
    case NodeOp::Lts:
      if (!need_b()) return false;
      v = a < b ? 1 : 0;
      break;
    case NodeOp::Gts:
      if (!need_b()) return false;
      v = a > b ? 1 : 0;
      break;
    case NodeOp::Eql:
      if (!need_b()) return false;
      v = a == b ? 1 : 0;
      break;
    case NodeOp::Nes:
      if (!need_b()) return false;
      v = a != b ? 1 : 0;
      break;
    case NodeOp::Comb:
    case NodeOp::Perm: {
      // Swapped slots: n (the first argument) is in second, k in first.
      if (!need_b()) return false;
      const double n = b, k = a;
      if (k < 0 || n < 0 || k > n) return false;
      v = op == NodeOp::Comb ? factorial(n) / (factorial(k) * factorial(n - k)) : factorial(n) / factorial(n - k);
      break;
    }
    case NodeOp::Power:
      if (!need_b() || !power_rule(b, a, v)) return false;
      break;
    case NodeOp::Root:
      if (!need_b() || !root_rule(b, a, v)) return false;
      break;
    case NodeOp::Integral: return false;  // without its limits
  }
  return std::isfinite(v);
}

}  // namespace geomsim
