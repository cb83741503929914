/*
 * Solves the equations in a SolverArrays in place by Gauss-Jordan elimination with full pivoting:
 * the largest coefficient among unused rows is scaled to 1 and cleared from the other rows until
 * none is left, and the solution is then read off the rows.
 */
#pragma once
// A plain transcription of the elimination loops, row-major search and full
// row updates, against which the engine's fast elimination is checked.
#include <cmath>

#include "circsim/engine/solver_arrays.h"

namespace circsim::testing {

inline void gauss_jordan_plain(SolverArrays& s) {
  const int n = s.eq_count, m = s.eq_cols;
  // pivot_rows is a list ended by a zero, which works because rows count from 1. It needs n + 1
  // places.
  for (int k = 0; k <= n; ++k) s.pivot_rows[k] = 0;
  int used = 0;
  for (;;) {
    double best = 0;
    int pr = 0, pc = 0;
    for (int r = 1; r <= n; ++r) {
      bool pivoted = false;
      for (int k = 0; s.pivot_rows[k] != 0; ++k)
        if (s.pivot_rows[k] == r) pivoted = true;
      if (pivoted) continue;
      // With >= the last of several equal coefficients becomes the pivot.
      for (int c = 1; c <= m; ++c)
        if (std::fabs(s.a(r, c)) >= best) {
          best = std::fabs(s.a(r, c));
          pr = r;
          pc = c;
        }
    }
    // The remaining rows are all zero, or every row is used.
    if (best == 0) break;
    s.pivot_rows[used++] = pr;
    const double p = s.a(pr, pc);
    for (int c = 1; c <= m; ++c) s.a(pr, c) = s.a(pr, c) / p;
    s.eq_rhs[pr] = s.eq_rhs[pr] / p;
    for (int r = 1; r <= n; ++r) {
      if (r == pr) continue;
      const double f = s.a(r, pc);
      for (int c = 1; c <= m; ++c) s.a(r, c) = s.a(r, c) - f * s.a(pr, c);
      s.eq_rhs[r] = s.eq_rhs[r] - f * s.eq_rhs[pr];
    }
  }
  // Takes the first non-zero column of a row as its unknown, with the others counted as 0.
  // Unknowns that lead no row keep the value they had.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= m; ++c)
      if (s.a(r, c) != 0) {
        s.eq_solution[c] = s.eq_rhs[r] / s.a(r, c);
        break;
      }
}

}  // namespace circsim::testing
