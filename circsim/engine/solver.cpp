#include "circsim/engine/solver.h"

#include <algorithm>
#include <cmath>

#include "circsim/engine/network.h"
#include "circsim/model/maintenance.h"

namespace circsim {

// ---- elimination --------------------------------------------------------------------

namespace {

// Largest magnitude of row r and the last column holding it. Outside the
// row's span every entry is zero.
void scan_row(SolverArrays& s, int r) {
  const double* row = s.row(r);
  double best = 0;
  int arg = 0;
  const int lo = s.row_lo[static_cast<std::size_t>(r)], hi = s.row_hi[static_cast<std::size_t>(r)];
  for (int c = lo; c <= hi; ++c) {
    const double v = std::fabs(row[c]);
    if (v >= best) {
      best = v;
      arg = c;
    }
  }
  s.row_max[static_cast<std::size_t>(r)] = best;
  s.row_arg[static_cast<std::size_t>(r)] = arg;
}

// row[k] -= f * prow[k] over n entries, in the plain loop's order of
// operations (no fused multiply-add), vectorised.
__attribute__((optimize("tree-vectorize"))) void subtract_span(double* __restrict row,
                                                                const double* __restrict prow, double f,
                                                                int n) {
  for (int k = 0; k < n; ++k) row[k] = row[k] - f * prow[k];
}

}  // namespace

void gauss_jordan(SolverArrays& s) {
  const int n = s.eq_count;
  const int m = s.eq_cols;
  std::fill_n(s.pivot_rows.begin(), n + 1, 0);
  std::fill_n(s.is_pivot.begin(), n + 1, std::uint8_t{0});
  std::fill_n(s.nz_mark.begin(), m + 1, 0);
  for (int r = 1; r <= n; ++r) {
    // The span of the row's non-zero entries; it only ever widens.
    const double* row = s.row(r);
    int lo = 1, hi = 0;
    for (int c = 1; c <= m; ++c)
      if (row[c] != 0) {
        if (hi == 0) lo = c;
        hi = c;
      }
    s.row_lo[static_cast<std::size_t>(r)] = lo;
    s.row_hi[static_cast<std::size_t>(r)] = hi;
    scan_row(s, r);
  }

  int pivots = 0;
  for (;;) {
    // The largest entry of the rows not yet used: the row maxima stand for
    // the row-major search, later rows winning ties as later columns do.
    double best = 0;
    int pr = 0, pc = 0;
    for (int r = 1; r <= n; ++r) {
      if (s.is_pivot[static_cast<std::size_t>(r)]) continue;
      if (s.row_max[static_cast<std::size_t>(r)] >= best) {
        best = s.row_max[static_cast<std::size_t>(r)];
        pr = r;
        pc = s.row_arg[static_cast<std::size_t>(r)];
      }
    }
    if (best == 0) break;
    s.pivot_rows[static_cast<std::size_t>(pivots++)] = pr;
    s.is_pivot[static_cast<std::size_t>(pr)] = 1;
    const int step = pivots;

    double* prow = s.row(pr);
    const double p = prow[pc];
    int nnz = 0;
    for (int c = s.row_lo[static_cast<std::size_t>(pr)]; c <= s.row_hi[static_cast<std::size_t>(pr)]; ++c) {
      if (prow[c] == 0) continue;
      prow[c] /= p;
      s.nz_cols[static_cast<std::size_t>(nnz++)] = c;
      s.nz_mark[static_cast<std::size_t>(c)] = step;
    }
    s.eq_rhs[static_cast<std::size_t>(pr)] /= p;
    const double prhs = s.eq_rhs[static_cast<std::size_t>(pr)];
    const int span_lo = nnz > 0 ? s.nz_cols[0] : 1;
    const int span_hi = nnz > 0 ? s.nz_cols[static_cast<std::size_t>(nnz - 1)] : 0;
    const bool dense = nnz >= 8 && 2 * nnz >= span_hi - span_lo + 1;

    for (int r = 1; r <= n; ++r) {
      if (r == pr) continue;
      // Outside its span a row holds zeros: no need to look.
      if (pc < s.row_lo[static_cast<std::size_t>(r)] || pc > s.row_hi[static_cast<std::size_t>(r)]) continue;
      double* row = s.row(r);
      const double f = row[pc];
      if (f == 0) continue;
      if (dense) {
        // Over the span of the pivot row: a zero of the pivot row changes
        // an entry by nothing but the sign of a zero, as in the plain loop.
        subtract_span(row + span_lo, prow + span_lo, f, span_hi - span_lo + 1);
      } else {
        for (int k = 0; k < nnz; ++k) {
          const int c = s.nz_cols[static_cast<std::size_t>(k)];
          row[c] = row[c] - f * prow[c];
        }
      }
      s.eq_rhs[static_cast<std::size_t>(r)] = s.eq_rhs[static_cast<std::size_t>(r)] - f * prhs;
      s.row_lo[static_cast<std::size_t>(r)] = std::min(s.row_lo[static_cast<std::size_t>(r)], span_lo);
      s.row_hi[static_cast<std::size_t>(r)] = std::max(s.row_hi[static_cast<std::size_t>(r)], span_hi);
      if (s.is_pivot[static_cast<std::size_t>(r)]) continue;

      // Keep the row's maximum: only the touched columns changed.
      const double old = s.row_max[static_cast<std::size_t>(r)];
      const int oarg = s.row_arg[static_cast<std::size_t>(r)];
      double best_r;
      int arg;
      if (s.nz_mark[static_cast<std::size_t>(oarg)] != step) {
        best_r = old;
        arg = oarg;
      } else if (std::fabs(row[oarg]) >= old) {
        best_r = -1;
        arg = 0;
      } else {
        scan_row(s, r);
        continue;
      }
      for (int k = 0; k < nnz; ++k) {
        const int c = s.nz_cols[static_cast<std::size_t>(k)];
        const double v = std::fabs(row[c]);
        if (v > best_r || (v == best_r && c > arg)) {
          best_r = v;
          arg = c;
        }
      }
      s.row_max[static_cast<std::size_t>(r)] = best_r;
      s.row_arg[static_cast<std::size_t>(r)] = arg;
    }
  }

  for (int r = 1; r <= n; ++r) {
    const double* row = s.row(r);
    for (int c = s.row_lo[static_cast<std::size_t>(r)]; c <= s.row_hi[static_cast<std::size_t>(r)]; ++c) {
      if (row[c] != 0) {
        s.eq_solution[static_cast<std::size_t>(c)] = s.eq_rhs[static_cast<std::size_t>(r)] / row[c];
        break;
      }
    }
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
  lamp.r = num / i;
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

int remove_ground_wires(World& w) {
  int k = 0;
  while (k < DIANXIAN_CAP && w.dianxian_tab[k].kind != 0) {
    if (w.dianxian_tab[k].kind == WIRE_GROUND) {
      w.dianxian_tab[k].kind = 0;
      compact_dianxian(w);
      continue;
    }
    ++k;
  }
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
