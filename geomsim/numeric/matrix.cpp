#include "geomsim/numeric/matrix.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace geomsim {

namespace {

std::size_t square_side(std::size_t size) {
  std::size_t n = static_cast<std::size_t>(std::sqrt(static_cast<double>(size)));
  // Guard the rounding of sqrt for large sizes.
  while (n * n > size) --n;
  while ((n + 1) * (n + 1) <= size) ++n;
  return n;
}

// The binary exponent of the largest finite magnitude among the values
// (0 when all are zero).
int largest_exponent(Values::const_iterator from, Values::const_iterator to) {
  double most = 0.0;
  for (; from != to; ++from)
    if (std::isfinite(*from)) most = std::fmax(most, std::fabs(*from));
  int e = 0;
  if (most > 0.0) std::frexp(most, &e);
  return e;
}

// A sum of products whose terms cancel but for their rounding, as those of
// rows typed with decimals that are multiples of each other (0.1, 0.3 and
// 0.3, 0.9) do, is 0: what is left is within a few units of the last place
// of the terms.
double cancelled_sum(std::initializer_list<double> terms) {
  double sum = 0.0, size = 0.0;
  for (double t : terms) {
    sum += t;
    size += std::fabs(t);
  }
  return std::isfinite(size) && std::fabs(sum) <= 8 * DBL_EPSILON * size ? 0.0 : sum;
}

double determinant_of(Values a, std::size_t n) {
  if (n == 2) return cancelled_sum({a[0] * a[3], -a[1] * a[2]});
  if (n == 3)
    return cancelled_sum({a[0] * a[4] * a[8], a[1] * a[5] * a[6], a[2] * a[3] * a[7], -a[2] * a[4] * a[6],
                          -a[1] * a[3] * a[8], -a[0] * a[5] * a[7]});
  // The largest magnitude of each row as typed: a pivot that elimination
  // has brought down to the rounding of that row is a zero one.
  Values row_size(n, 0.0);
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c) row_size[r] = std::fmax(row_size[r], std::fabs(a[r * n + c]));
  // Elimination with partial pivoting: the product of the pivots, its sign
  // turned at each exchange of rows. No row is too small to count.
  double det = 1.0;
  for (std::size_t s = 0; s < n; ++s) {
    std::size_t best = s;
    for (std::size_t k = s + 1; k < n; ++k)
      if (std::fabs(a[k * n + s]) > std::fabs(a[best * n + s])) best = k;
    const double pivot = a[best * n + s];
    if (!(std::fabs(pivot) > 64 * DBL_EPSILON * row_size[best])) return 0.0;
    if (best != s) {
      for (std::size_t c = s; c < n; ++c) std::swap(a[s * n + c], a[best * n + c]);
      std::swap(row_size[s], row_size[best]);
      det = -det;
    }
    det *= pivot;
    for (std::size_t k = s + 1; k < n; ++k) {
      const double f = a[k * n + s] / pivot;
      if (f == 0.0) continue;
      for (std::size_t c = s + 1; c < n; ++c) a[k * n + c] -= f * a[s * n + c];
    }
  }
  return det;
}

}  // namespace

double mat_determinant(Values a) {
  const std::size_t n = square_side(a.size());
  if (n == 0) return 0.0;
  if (n == 1) return a[0];
  return determinant_of(std::move(a), n);
}

Values mat_solve(Values a, Values b) {
  const std::size_t n = square_side(a.size());
  if (b.size() != n || n == 0) return {};
  // Each equation is divided by a power of two that brings its largest
  // coefficient near 1, and the right side as a whole likewise: neither
  // changes a digit of the solution, and sums such as 1e308 + 1e308 met on
  // the way to a solution within range no longer overflow. The solution
  // takes the right side's scale back at the end.
  for (std::size_t r = 0; r < n; ++r) {
    const int e = largest_exponent(a.begin() + std::ptrdiff_t(r * n), a.begin() + std::ptrdiff_t(r * n + n));
    for (std::size_t c = 0; c < n; ++c) a[r * n + c] = std::ldexp(a[r * n + c], -e);
    b[r] = std::ldexp(b[r], -e);
  }
  const int b_scale = largest_exponent(b.begin(), b.end());
  for (double& v : b) v = std::ldexp(v, -b_scale);
  // Forward elimination; the row with the largest magnitude in the column
  // becomes the pivot so that a zero on the diagonal of a regular system
  // does not stop the solution.
  for (std::size_t s = 0; s < n; ++s) {
    std::size_t best = s;
    for (std::size_t k = s + 1; k < n; ++k)
      if (std::fabs(a[k * n + s]) > std::fabs(a[best * n + s])) best = k;
    // The rows start with a largest coefficient near 1, so a pivot left at
    // the rounding of the eliminations is a zero one: the equations are
    // dependent (0.1x + 0.3y = 1, 0.3x + 0.9y = 5) and have no single
    // solution, not one of some 1e16.
    if (!(std::fabs(a[best * n + s]) > 1e-10)) return {};
    if (best != s) {
      for (std::size_t c = 0; c < n; ++c) std::swap(a[s * n + c], a[best * n + c]);
      std::swap(b[s], b[best]);
    }
    const double pivot = a[s * n + s];
    for (std::size_t c = s; c < n; ++c) a[s * n + c] /= pivot;
    b[s] /= pivot;
    for (std::size_t k = s + 1; k < n; ++k) {
      const double f = a[k * n + s];
      if (f == 0.0) continue;
      for (std::size_t c = s; c < n; ++c) a[k * n + c] -= f * a[s * n + c];
      b[k] -= f * b[s];
    }
  }
  for (std::size_t p = n - 1; p-- > 0;) {
    for (std::size_t m = 0; m <= p; ++m) {
      b[m] -= a[m * n + p + 1] * b[p + 1];
      a[m * n + p + 1] = 0.0;
    }
  }
  for (double& v : b) {
    v = std::ldexp(v, b_scale);
    if (!std::isfinite(v)) return {};
  }
  return b;
}

namespace {

bool shape_ok(unsigned r, unsigned c, const Values& d) { return static_cast<unsigned long long>(r) * c == d.size(); }

}  // namespace

Values mat_add(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2) {
  if (r1 != r2 || c1 != c2 || !shape_ok(r1, c1, d1) || !shape_ok(r2, c2, d2)) return {};
  for (std::size_t i = 0; i < d1.size(); ++i) d1[i] += d2[i];
  return d1;
}

Values mat_sub(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2) {
  if (r1 != r2 || c1 != c2 || !shape_ok(r1, c1, d1) || !shape_ok(r2, c2, d2)) return {};
  for (std::size_t i = 0; i < d1.size(); ++i) d1[i] -= d2[i];
  return d1;
}

Values mat_mul(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2) {
  if (!shape_ok(r1, c1, d1) || !shape_ok(r2, c2, d2) || c1 != r2) return {};
  Values out;
  out.reserve(static_cast<std::size_t>(r1) * c2);
  for (unsigned i = 0; i < r1; ++i)
    for (unsigned j = 0; j < c2; ++j) {
      double sum = 0.0;
      for (unsigned k = 0; k < c1; ++k) sum += d1[std::size_t(i) * c1 + k] * d2[std::size_t(k) * c2 + j];
      out.push_back(sum);
    }
  return out;
}

Values mat_inverse(unsigned r, unsigned c, Values data) {
  // The calculators pass square matrices; any other shape has no inverse.
  if (r != c || !shape_ok(r, c, data) || r == 0) return {};
  const double d = mat_determinant(data);
  // Singular relative to the matrix's scale: Hadamard's bound makes
  // |det| / (product of the row lengths) a number in [0, 1] that does not
  // change when the matrix is scaled, so 0.01 * I has an inverse and a
  // matrix of equal rows has none whatever its size.
  double bound = 1.0;
  for (unsigned i = 0; i < r; ++i) {
    double len = 0.0;
    for (unsigned k = 0; k < c; ++k) len = std::hypot(len, data[std::size_t(i) * c + k]);
    bound *= len;
  }
  if (!(bound > 0.0) || !std::isfinite(bound) || !(std::fabs(d) > 1e-10 * bound)) return {};
  Values cof;
  cof.reserve(data.size());
  Values minor;
  for (unsigned i = 0; i < r; ++i)
    for (unsigned s = 0; s < c; ++s) {
      double m = 1.0;  // the empty minor of a 1 x 1 matrix counts as 1
      if (r > 1) {
        minor.clear();
        for (unsigned j = 0; j < r; ++j) {
          if (j == i) continue;
          for (unsigned k = 0; k < c; ++k)
            if (k != s) minor.push_back(data[std::size_t(j) * r + k]);
        }
        m = mat_determinant(minor);
      }
      cof.push_back(((i + s) % 2 ? -m : m) / d);
    }
  return mat_transpose(r, c, cof);
}

Values mat_transpose(unsigned r, unsigned c, Values data) {
  if (!shape_ok(r, c, data)) return {};
  Values out;
  out.reserve(data.size());
  for (unsigned i = 0; i < c; ++i)
    for (unsigned j = 0; j < r; ++j) out.push_back(data[std::size_t(j) * c + i]);
  return out;
}

}  // namespace geomsim
