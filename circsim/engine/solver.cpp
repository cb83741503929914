#include "circsim/engine/solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "circsim/engine/network.h"
#include "circsim/model/maintenance.h"

namespace circsim {

// ---- elimination --------------------------------------------------------------------

namespace {

constexpr int G = SolverArrays::COL_GROUP;

// Whether every one of the eight entries from p is zero (of either sign; a
// NaN is not).
bool all_zero_8(const double* p) {
  std::uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) {
    std::uint64_t b;
    std::memcpy(&b, p + k, sizeof b);
    bits |= b << 1;  // the sign bit alone is a zero
  }
  return bits == 0;
}

// Columns [lo, hi] of group g that lie in 1..m; whole when it is all of them.
struct GroupSpan {
  int lo, hi;
  bool whole;
};
inline GroupSpan group_span(int g, int m) {
  const int lo = std::max(g * G, 1), hi = std::min(g * G + G - 1, m);
  return {lo, hi, lo == g * G && hi == g * G + G - 1};
}

// Where the last column (by number, not by place) holding magnitude best
// is stored, over the given groups of a row.
int last_column_holding(const SolverArrays& s, const double* row, std::uint64_t groups, double best, int m) {
  int arg = 0, name = -1;
  for (std::uint64_t left = groups; left != 0; left &= left - 1) {
    const GroupSpan span = group_span(std::countr_zero(left), m);
    if (span.whole) {
      bool hit = false;
      for (int k = 0; k < G; ++k) hit |= std::fabs(row[span.lo + k]) == best;
      if (!hit) continue;
    }
    for (int c = span.lo; c <= span.hi; ++c)
      if (std::fabs(row[c]) == best && s.col_at[c] > name) {
        name = s.col_at[c];
        arg = c;
      }
  }
  return arg;
}

// row[lo..hi] -= f * prow[lo..hi], four entries a block (read before
// written, so the compiler may pair them; the same roundings as one at a
// time).
void subtract_span(double* row, const double* prow, int lo, int hi, double f) {
  int c = lo;
  for (; c + 3 <= hi; c += 4) {
    const double x0 = row[c], x1 = row[c + 1], x2 = row[c + 2], x3 = row[c + 3];
    const double p0 = prow[c], p1 = prow[c + 1], p2 = prow[c + 2], p3 = prow[c + 3];
    row[c] = x0 - f * p0;
    row[c + 1] = x1 - f * p1;
    row[c + 2] = x2 - f * p2;
    row[c + 3] = x3 - f * p3;
  }
  for (; c <= hi; ++c) row[c] = row[c] - f * prow[c];
}

// Largest magnitude of row r and the last column holding it, over the
// groups the row may use (an all-zero row reads 0 whatever its column; a
// NaN is never the largest). Groups found all zero are dropped.
void scan_row(SolverArrays& s, int r, int m) {
  const double* row = s.row(r);
  std::uint64_t groups = s.row_groups[r];
  double best = 0;
  for (std::uint64_t left = groups; left != 0; left &= left - 1) {
    const int g = std::countr_zero(left);
    const GroupSpan span = group_span(g, m);
    if (span.whole) {
      const double* q = row + span.lo;
      if (all_zero_8(q)) {
        groups &= ~(std::uint64_t{1} << g);
        continue;
      }
      // Two running maxima, as the loads pair up; a NaN is never the largest.
      double b0 = best, b1 = best;
      for (int k = 0; k < G; k += 2) {
        const double v0 = std::fabs(q[k]), v1 = std::fabs(q[k + 1]);
        b0 = v0 > b0 ? v0 : b0;
        b1 = v1 > b1 ? v1 : b1;
      }
      best = b0 > b1 ? b0 : b1;
    } else {
      bool any = false;
      for (int c = span.lo; c <= span.hi; ++c) {
        any = any || row[c] != 0;  // a NaN counts
        const double v = std::fabs(row[c]);
        if (v > best) best = v;
      }
      if (!any) groups &= ~(std::uint64_t{1} << g);
    }
  }
  s.row_groups[r] = groups;
  s.row_max[r] = best;
  s.row_arg[r] = best > 0 ? last_column_holding(s, row, groups, best, m) : 0;
}

// The last row holding the largest of row_max[1..n] (pivot rows hold -1);
// 0 when that is not positive: no row left, or only zeros.
int pivot_row(const SolverArrays& s, int n) {
  const double* mx = s.row_max.data();
  double b[4] = {-1, -1, -1, -1};  // four running maxima
  int r = 1;
  for (; r + 3 <= n; r += 4)
    for (int k = 0; k < 4; ++k) b[k] = mx[r + k] > b[k] ? mx[r + k] : b[k];
  for (; r <= n; ++r) b[0] = mx[r] > b[0] ? mx[r] : b[0];
  const double best = std::max(std::max(b[0], b[1]), std::max(b[2], b[3]));
  if (!(best > 0)) return 0;
  r = n;
  for (; mx[r] != best; --r) {}
  return r;
}

}  // namespace

void gauss_jordan(SolverArrays& s) {
  const int n = s.eq_count;
  const int m = s.eq_cols;
  constexpr int W = SolverArrays::COL_WORDS;
  const int words = n / 64 + 1;  // rows 0..n
  std::fill_n(s.pivot_rows.begin(), n + 1, 0);
  std::fill_n(s.nz_mark.begin(), m + 1, 0);
  std::uint64_t* const col_rows = s.col_rows.data();
  for (int c = 0; c <= m; ++c) std::fill_n(col_rows + c * W, words, 0);
  const std::uint64_t every_group = m / G >= 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << (m / G)) - 1;
  for (int r = 1; r <= n; ++r) {
    // The groups of the row's non-zero entries, and the row in the lists of
    // its columns.
    const double* row = s.row(r);
    const std::uint64_t bit = std::uint64_t{1} << (r & 63);
    std::uint64_t groups = 0;
    for (std::uint64_t left = s.groups_assembled ? s.row_groups[r] & every_group : every_group; left != 0;
         left &= left - 1) {
      const int g = std::countr_zero(left);
      const GroupSpan span = group_span(g, m);
      if (span.whole && all_zero_8(row + span.lo)) continue;
      for (int k = span.lo; k <= span.hi; ++k)
        if (row[k] != 0) {
          groups |= std::uint64_t{1} << g;
          col_rows[k * W + (r >> 6)] |= bit;
        }
    }
    s.row_groups[r] = groups;
    scan_row(s, r, m);
  }
  s.groups_assembled = false;
  // The groups stay a superset of the non-zero entries only over the
  // system's own rows and columns.
  if (s.tidy_rows != n || m != n) s.tidy_rows = -1;
  const std::int32_t* const col_at = s.col_at.data();

  int pivots = 0;
  for (;;) {
    const int pr = pivot_row(s, n);
    if (pr == 0) break;
    const int pc = s.row_arg[pr];
    s.pivot_rows[pivots] = pr;
    s.pivot_cols[pivots++] = col_at[pc];
    s.row_max[pr] = -1;  // no longer a candidate
    const int step = pivots;

    double* prow = s.row(pr);
    const double p = prow[pc];
    int nnz = 0;
    std::uint64_t pivot_groups = 0;
    for (std::uint64_t left = s.row_groups[pr]; left != 0; left &= left - 1) {
      const int g = std::countr_zero(left);
      const GroupSpan span = group_span(g, m);
      if (span.whole && all_zero_8(prow + span.lo)) continue;
      for (int k = span.lo; k <= span.hi; ++k) {
        if (prow[k] == 0) continue;
        prow[k] /= p;
        s.nz_cols[nnz] = k;
        s.nz_names[nnz] = col_at[k];
        s.nz_vals[nnz++] = prow[k];
        s.nz_mark[k] = step;
        pivot_groups |= std::uint64_t{1} << g;
      }
    }
    s.row_groups[pr] = pivot_groups;
    s.eq_rhs[pr] /= p;
    const double prhs = s.eq_rhs[pr];
    const std::int32_t* nz_cols = s.nz_cols.data();
    const std::int32_t* nz_names = s.nz_names.data();
    const double* nz_vals = s.nz_vals.data();
    // Where the pivot row's entries lie close together, the rows take the
    // whole span: the zeros between change only in sign.
    const int lo = nz_cols[0], hi = nz_cols[nnz - 1];
    const bool span = hi - lo + 1 <= 2 * nnz;

    // Only the rows that may hold a non-zero in the pivot column change;
    // each row's update depends on nothing but itself and the pivot row, so
    // visiting them in row order as the plain loop does is all it takes.
    const std::uint64_t* pcol = col_rows + pc * W;
    std::uint64_t changed[W] = {};
    for (int wi = 0; wi < words; ++wi) {
      for (std::uint64_t bits = pcol[wi]; bits != 0; bits &= bits - 1) {
        const int r = wi * 64 + std::countr_zero(bits);
        if (r == pr) continue;
        double* row = s.row(r);
        const double f = row[pc];
        if (f == 0) continue;
        // Where the pivot row is zero the plain loop changes nothing but
        // the sign of a zero (for a finite factor).
        if (span && std::fabs(f) <= std::numeric_limits<double>::max()) {
          subtract_span(row, prow, lo, hi, f);
        } else {
          for (int k = 0; k < nnz; ++k) {
            const int c = nz_cols[k];
            row[c] = row[c] - f * nz_vals[k];
          }
        }
        changed[r >> 6] |= std::uint64_t{1} << (r & 63);
        s.eq_rhs[r] = s.eq_rhs[r] - f * prhs;
        s.row_groups[r] |= pivot_groups;
        if (s.row_max[r] < 0) continue;  // a pivot row

        // Keep the row's maximum: only the pivot row's columns changed.
        const double old = s.row_max[r];
        const int oarg = s.row_arg[r];
        double best_r;
        int arg, name;
        if (s.nz_mark[oarg] != step) {
          best_r = old;
          arg = oarg;
          name = col_at[oarg];
        } else if (std::fabs(row[oarg]) >= old) {
          best_r = -1;
          arg = 0;
          name = -1;
        } else {
          scan_row(s, r, m);
          continue;
        }
        for (int k = 0; k < nnz; ++k) {
          const int c = nz_cols[k];
          const double v = std::fabs(row[c]);
          if (v > best_r || (v == best_r && nz_names[k] > name)) {
            best_r = v;
            arg = c;
            name = nz_names[k];
          }
        }
        s.row_max[r] = best_r;
        s.row_arg[r] = arg;
      }
    }
    // A changed row may now be non-zero in every column of the pivot row.
    for (int k = 0; k < nnz; ++k) {
      std::uint64_t* list = col_rows + nz_cols[k] * W;
      for (int wi = 0; wi < words; ++wi) list[wi] |= changed[wi];
    }
  }

  // Each row names the unknown of its first non-zero column.
  for (int r = 1; r <= n; ++r) {
    const double* row = s.row(r);
    int first = 0, name = EQ_DIM;
    for (std::uint64_t left = s.row_groups[r]; left != 0; left &= left - 1) {
      const GroupSpan span = group_span(std::countr_zero(left), m);
      if (span.whole && all_zero_8(row + span.lo)) continue;
      for (int c = span.lo; c <= span.hi; ++c)
        if (row[c] != 0 && col_at[c] < name) {
          first = c;
          name = col_at[c];
        }
    }
    if (first != 0) s.eq_solution[name] = s.eq_rhs[r] / row[first];
  }

  // The next system of this size stores its columns in this pivot order.
  if (m == n) {
    std::array<bool, EQ_DIM> taken{};
    for (int k = 0; k < pivots; ++k) {
      s.next_order[k] = s.pivot_cols[k];
      taken[s.pivot_cols[k]] = true;
    }
    for (int c = 1, k = pivots; c <= n; ++c)
      if (!taken[c]) s.next_order[k++] = c;
    s.order_count = n;
  }
}

// ---- results ------------------------------------------------------------------------

void fit_lamp_resistance(World& w, int k) {
  FACT_TWO_OBJ& lamp = w.fact_two_obj_tab[static_cast<std::size_t>(k)];
  // Without a positive rating the curve does not exist (it would poison
  // every potential with NaN): the lamp keeps its resistance.
  if (!(lamp.p2 > 0) || !(lamp.p4 > 0) || !std::isfinite(lamp.p2) || !std::isfinite(lamp.p4)) return;
  const float ir = static_cast<float>(std::sqrt(lamp.p2 / lamp.p4));
  const float vr = static_cast<float>(lamp.p2 / ir);
  const float ih = ir / 2;
  const float vh = vr / 3;
  float a, b;
  if (std::fabs(ir - ih) >= 1e-10) {
    b = (vh * ir * ir - vr * ih * ih) / (ih * ir * ir - ir * ih * ih);
    a = (vr - b * ir) / (ir * ir);
  } else {
    b = vr / ir;
    a = 0;
  }
  const double i = std::fabs(lamp.i);
  if (i <= 1e-10 || !std::isfinite(i)) {
    lamp.r = lamp.p4;
    return;
  }
  const float num = static_cast<float>(a * lamp.i * lamp.i + b * i);
  const double before = lamp.r;
  lamp.r = num / i;
  // The resistance follows its current from one tick to the next: while it
  // still moves, the next tick solves again.
  if (std::fabs(lamp.r - before) > 1e-5 * std::max(1.0, std::fabs(lamp.r))) w.need_solve = 1;
}

namespace {

const BRANCH* branch_with_a(const World& w, int branches, std::int32_t id) {
  for (int k = 0; k < branches; ++k)
    if (w.branch_tab[k].term_a == id) return &w.branch_tab[k];
  return nullptr;
}
const BRANCH* branch_with_b(const World& w, int branches, std::int32_t id) {
  for (int k = 0; k < branches; ++k)
    if (w.branch_tab[k].term_b == id) return &w.branch_tab[k];
  return nullptr;
}
void take_va(double& v, const BRANCH* b) {
  if (b) v = b->va;
}
void take_vb(double& v, const BRANCH* b) {
  if (b) v = b->vb;
}

}  // namespace

void apply_solution(World& w, const SolverArrays& s) {
  const auto sol = [&](int u) { return u > 0 && u < EQ_DIM ? s.eq_solution[static_cast<std::size_t>(u)] : 0.0; };
  for (int d = 0; d < DIANXIAN_CAP && w.dianxian_tab[d].kind != 0; ++d)
    w.dianxian_tab[d].i = sol(w.dianxian_tab[d].unknown);
  const int branches = branch_count(w);
  for (int k = 0; k < branches; ++k) {
    BRANCH& b = w.branch_tab[k];
    b.va = sol(b.ua);
    b.vb = sol(b.ub);
    b.i = sol(b.ui);
    b.vab = b.va - b.vb;
  }
  const int parts = two_obj_count(w);
  for (int k = 0; k < parts; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    for (int j = 0; j < branches; ++j) {
      const BRANCH& b = w.branch_tab[j];
      if (p.id == b.owner) p.i = b.i;
      if (p.term_a == b.term_a) p.va = b.va;
      if (p.term_b == b.term_b) p.vb = b.vb;
    }
    if (p.type == T_LAMP) fit_lamp_resistance(w, k);
  }
  for (int k = 0; k < ddszkg_count(w); ++k) {
    FACT_DDSZKG& sw = w.ddszkg_tab[k];
    take_va(sw.v_t1, branch_with_a(w, branches, sw.t1.id));
    take_vb(sw.v_t2, branch_with_b(w, branches, sw.t2.id));
    take_va(sw.v_link, branch_with_a(w, branches, sw.link_term));
    take_vb(sw.v_t3, branch_with_b(w, branches, sw.t3.id));
  }
  for (int k = 0; k < dcjdq_count(w); ++k) {
    FACT_dcjdq& r = w.dcjdq_tab[k];
    for (int j = 0; j < branches; ++j)
      if (w.branch_tab[j].owner == r.coil_id) {
        r.coil_i = w.branch_tab[j].i;
        break;
      }
    take_va(r.v_c1, branch_with_a(w, branches, r.c1.id));
    take_vb(r.v_c2, branch_with_b(w, branches, r.c2.id));
    take_va(r.v_k1, branch_with_a(w, branches, r.k1.id));
    take_vb(r.v_k2, branch_with_b(w, branches, r.k2.id));
  }
  for (int k = 0; k < hdbzq_count(w); ++k) {
    FACT_HDBZQ& h = w.hdbzq_tab[k];
    for (int e = 0; e < 4; ++e) {
      take_va(h.v[2 * e], branch_with_a(w, branches, h.ends[e].a));
      take_vb(h.v[2 * e + 1], branch_with_b(w, branches, h.ends[e].b));
    }
  }
  for (auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab}) {
    for (auto& m : *tab) {
      if (m.state == 0) break;
      take_va(m.v_com, branch_with_a(w, branches, m.t_com.id));
      take_vb(m.v_link, branch_with_b(w, branches, m.link_term));
      take_va(m.v_r1, branch_with_a(w, branches, m.t_r1.id));
      take_vb(m.v_r2, branch_with_b(w, branches, m.t_r2.id));
    }
  }
}

// One pass: the other wires move down in their order and the freed slots
// end the table, as deleting the ground wires one by one leaves it (a floating
// circuit adds one ground wire per part, and closing each gap alone moved
// every later wire again).
int remove_ground_wires(World& w) {
  int kept = 0, k = 0;
  for (; k < DIANXIAN_CAP && w.dianxian_tab[k].kind != 0; ++k) {
    if (w.dianxian_tab[k].kind == WIRE_GROUND) continue;
    if (kept != k) std::swap(w.dianxian_tab[kept], w.dianxian_tab[k]);
    ++kept;
  }
  for (int j = kept; j < k; ++j) w.dianxian_tab[j].kind = 0;
  return 0;
}

void clear_results(World& w) {
  for (auto& b : w.branch_tab) {
    if (b.active == 0) break;
    b.va = b.vb = b.i = b.vab = 0;
  }
  for (auto& d : w.dianxian_tab) {
    if (d.kind == 0) break;
    d.i = 0;
  }
  for (auto& p : w.fact_two_obj_tab) {
    if (p.state == 0) break;
    p.va = p.vb = p.i = 0;
  }
  for (auto& sw : w.ddszkg_tab) {
    if (sw.state == 0) break;
    sw.v_t1 = sw.v_t2 = sw.v_link = sw.v_t3 = 0;
  }
  for (auto& r : w.dcjdq_tab) {
    if (r.state == 0) break;
    r.v_c1 = r.v_c2 = r.v_k1 = r.v_k2 = r.coil_i = 0;
  }
  for (auto& h : w.hdbzq_tab) {
    if (h.state == 0) break;
    for (double& v : h.v) v = 0;
  }
  for (auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab})
    for (auto& m : *tab) {
      if (m.state == 0) break;
      m.v_com = m.v_link = m.v_r1 = m.v_r2 = 0;
    }
}

bool solve_network(World& w, SolverArrays& s) {
  bool refused = build_branches(w) != 0;
  if (!refused) refused = ground_floating_branches(w, s) != 0;
  if (!refused) refused = build_equations(w, s) != 0;
  if (refused) {
    s.eq_count = s.eq_cols = 0;
    clear_results(w);
  } else {
    s.eq_cols = s.eq_count;
    gauss_jordan(s);
    apply_solution(w, s);
  }
  remove_ground_wires(w);
  return !refused;
}

}  // namespace circsim
