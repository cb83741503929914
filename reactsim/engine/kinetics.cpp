#include <cmath>

#include "reactsim/engine/amounts.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

void consume(World& w, int v, int k, double d) {
  RONGQI& r = w.rq[v];
  r.mol[k] -= d;
  if (w.yp[r.yp[k]].state == ST_SOLID && r.deposit_amount[k] > 0) {
    if (d < r.deposit_amount[k]) {
      r.deposit_amount[k] -= d;
      r.deposit_amount2[k] -= d;
    } else {
      r.deposit_amount2[k] -= r.deposit_amount[k];
      r.deposit_amount[k] = 0;
    }
  }
}

void produce(World& w, int v, int k, double d, bool may_deposit, bool may_bubble) {
  RONGQI& r = w.rq[v];
  r.mol[k] += d;
  const int state = w.yp[r.yp[k]].state;
  if (state == ST_SOLID && may_deposit && r.liquid_height > 1.0) {
    r.deposit_amount[k] += d;
    r.deposit_amount2[k] += d;
  } else if (state == ST_GAS && may_bubble) {
    r.tick_gas += d;
  }
}

// Slots of an equation's terms in v (-1 for a term without a slot).
struct TermSlots {
  int reactant[MAX_FCS_TERMS];
  int product[MAX_FCS_TERMS];
};

TermSlots term_slots(const World& w, int v, const FANGCHENGSHI& e) {
  TermSlots s{};
  for (int j = 0; j < e.reactant_count; ++j)
    s.reactant[j] = e.reactant_yp[j] == NO_YP ? -1 : find_yp_slot(w, v, e.reactant_yp[j]);
  for (int j = 0; j < e.product_count; ++j)
    s.product[j] = e.product_yp[j] == NO_YP ? -1 : find_yp_slot(w, v, e.product_yp[j]);
  return s;
}

double concentration(double mol, double volume, bool& ok) {
  if (volume < 1e-20) {
    ok = false;
    return 0;
  }
  return mol / volume * 1000;
}

}  // namespace

namespace {

struct PhaseTotals {
  double liquid = 0, gas = 0, solid = 0;
};

PhaseTotals phase_totals(const World& w, int v) {
  const RONGQI& r = w.rq[v];
  PhaseTotals t;
  for (int k = 0; k < r.yp_count; ++k) {
    const int st = w.yp[r.yp[k]].state;
    if (st == ST_LIQUID) t.liquid += r.volume[k];
    else if (st == ST_GAS) t.gas += r.volume[k];
    else if (st == ST_SOLID) t.solid += r.volume[k];
  }
  return t;
}

// Concentrations of e's terms from their slots and the phase volumes (which
// stay as they are while an equilibrium step searches).
bool concentrations(const World& w, int v, const FANGCHENGSHI& e, const TermSlots& slots, const PhaseTotals& t,
                    double rc[10], double pc[10]) {
  const RONGQI& r = w.rq[v];
  bool ok = true;
  auto conc = [&](int y, int k, bool product) -> double {
    if (y == NO_YP || k < 0) return 0;
    switch (w.yp[y].state) {
      case ST_DISSOLVED:
      case ST_ION:
      case ST_LIQUID: return concentration(r.mol[k], t.liquid, ok);
      case ST_GAS: return concentration(r.mol[k], t.gas, ok);
      case ST_SOLID:
        if (product && !(t.solid > 1e-10)) return 0;  // an unset concentration counts as 0
        return concentration(r.mol[k], t.solid, ok);
      default: return 0;  // indicators take no part in the quotient
    }
  };
  for (int j = 0; j < e.reactant_count; ++j) rc[j] = conc(e.reactant_yp[j], slots.reactant[j], false);
  for (int j = 0; j < e.product_count; ++j) pc[j] = conc(e.product_yp[j], slots.product[j], true);
  if (!ok) return false;
  for (int j = 0; j < e.reactant_count; ++j)
    if (!(std::fabs(rc[j]) <= 1e200)) return false;
  for (int j = 0; j < e.product_count; ++j)
    if (!(std::fabs(pc[j]) <= 1e200)) return false;
  return true;
}

}  // namespace

bool calc_fcs_concentrations(const World& w, int v, const FANGCHENGSHI& e, double rc[10], double pc[10]) {
  return concentrations(w, v, e, term_slots(w, v, e), phase_totals(w, v), rc, pc);
}

void forward_step(World& w, int v, int i, double factor) {
  RONGQI& r = w.rq[v];
  const FANGCHENGSHI& e = r.fcs[i];
  const TermSlots s = term_slots(w, v, e);
  bool solid_first = false, gas_first = false;
  for (int j = 0; j < e.reactant_count; ++j) {
    const int k = s.reactant[j];
    if (k < 0 || !(r.mol[k] > 1e-10)) continue;
    const int st = w.yp[r.yp[k]].state;
    if (st == ST_SOLID) {
      solid_first = true;
      break;
    }
    if (st == ST_GAS) {
      gas_first = true;
      break;
    }
  }
  const double unit = factor * e.rate * w.sim_dt;
  bool sufficient = true;
  for (int j = 0; j < e.reactant_count; ++j) {
    const int k = s.reactant[j];
    if (k >= 0 && !(r.mol[k] >= unit * e.reactant_coef[j])) sufficient = false;
  }
  double xi = unit;
  if (!sufficient) {
    bool first = true;
    for (int j = 0; j < e.reactant_count; ++j) {
      const int k = s.reactant[j];
      if (k < 0) continue;
      if (first) {
        xi = r.mol[k] / e.reactant_coef[j];
        first = false;
      } else if (e.reactant_coef[j] * xi > r.mol[k]) {
        xi = r.mol[k] / e.reactant_coef[j];
      }
    }
  }
  for (int j = 0; j < e.reactant_count; ++j)
    if (s.reactant[j] >= 0) consume(w, v, s.reactant[j], xi * e.reactant_coef[j]);
  for (int j = 0; j < e.product_count; ++j)
    if (s.product[j] >= 0) produce(w, v, s.product[j], xi * e.product_coef[j], !solid_first, !gas_first);
}

int reversible_step(World& w, int v, int i, double factor) {
  RONGQI& r = w.rq[v];
  const FANGCHENGSHI& e = r.fcs[i];
  const TermSlots s = term_slots(w, v, e);
  const double limit = e.rate * w.sim_dt * factor;
  const PhaseTotals totals = phase_totals(w, v);
  double step = 0;
  int passes = 0;
  while (passes < REVERSIBLE_MAX_PASSES) {
    ++passes;
    double min_r = 0, min_r_mol = 0, min_p = 0, min_p_mol = 0;
    bool have_r = false, have_p = false;
    for (int j = 0; j < e.reactant_count; ++j) {
      const int k = s.reactant[j];
      if (k < 0) continue;
      const double q = r.mol[k] / e.reactant_coef[j];
      if (!have_r || q < min_r) {
        min_r = q;
        min_r_mol = r.mol[k];
        have_r = true;
      }
    }
    for (int j = 0; j < e.product_count; ++j) {
      const int k = s.product[j];
      if (k < 0) continue;
      const double q = r.mol[k] / e.product_coef[j];
      if (!have_p || q < min_p) {
        min_p = q;
        min_p_mol = r.mol[k];
        have_p = true;
      }
    }
    double rc[10] = {}, pc[10] = {};
    if (!concentrations(w, v, e, s, totals, rc, pc)) break;
    double qr = 1, qp = 1;
    for (int j = 0; j < e.reactant_count; ++j) qr *= std::pow(rc[j], e.reactant_coef[j]);
    for (int j = 0; j < e.product_count; ++j) qp *= std::pow(pc[j], e.product_coef[j]);
    if (std::isnan(qr) || std::isnan(qp)) break;
    if (qp < 1e-100 && qr < 1e-100) break;
    bool forward;
    if (qr < 1e-100) {
      forward = false;
    } else {
      const double q = qp / qr;
      if (std::isnan(q)) break;  // no quotient to move towards
      if (std::fabs(q - e.k) < e.k * 1e-4) break;
      if (q == e.k) break;
      forward = q < e.k;
    }
    double x;
    bool limited;
    if (forward) {
      if (min_r < 1e-100) min_r = min_r_mol;
      step = step >= 1e-100 ? step * 0.5 : 0.1 * min_r;
      limited = limit < step;
      x = limited ? limit : step;
      for (int j = 0; j < e.reactant_count; ++j)
        if (s.reactant[j] >= 0) consume(w, v, s.reactant[j], e.reactant_coef[j] * x);
      for (int j = 0; j < e.product_count; ++j)
        if (s.product[j] >= 0) produce(w, v, s.product[j], e.product_coef[j] * x, true, true);
    } else {
      if (min_p < 1e-100) min_p = min_p_mol;
      step = (step >= 1e-100 ? step : min_p) * 0.5;
      limited = limit < step;
      x = limited ? limit : step;
      for (int j = 0; j < e.product_count; ++j)
        if (s.product[j] >= 0) consume(w, v, s.product[j], e.product_coef[j] * x);
      for (int j = 0; j < e.reactant_count; ++j)
        if (s.reactant[j] >= 0) produce(w, v, s.reactant[j], e.reactant_coef[j] * x, true, true);
    }
    if (limited) break;
  }
  return passes;
}

void run_kinetics(World& w, int v) {
  RONGQI& r = w.rq[v];
  r.tick_gas = 0;
  const double factor = speed_factor(speed(r));
  for (int i = 0; i < r.fcs_count; ++i) {
    FANGCHENGSHI& e = r.fcs[i];
    if (!e.resolved) resolve_fcs_keys(w, e);
    if (!check_condition(w, v, e)) continue;
    if (e.one_way) forward_step(w, v, i, factor);
    else if (e.reversible) reversible_step(w, v, i, factor);
  }
  double total = 0;
  for (int k = 0; k < r.yp_count; ++k) total += r.deposit_amount[k];
  if (total < 1e-10) r.deposit_peak = 0;
  else if (total > r.deposit_peak) r.deposit_peak = total;
}

}  // namespace reactsim
