#include "reactsim/engine/gas_paths.h"

#include <cmath>

#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/combustion.h"
#include "reactsim/engine/transfer.h"
#include "reactsim/model/lookups.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

namespace {

bool in_apparatus(int type) { return type > 100 && type < 300; }

// A volume worth moving: a positive number up to the cap; anything else (a
// non-positive result or no number at all) moves nothing.
double capped(double v, double cap) {
  if (!(v >= 1e-20)) return 0;
  return v > cap ? cap : v;
}

// Whether canvas y lies below the liquid surface of the apparatus called name.
bool below_surface(const World& w, const AnsiString& name, int y) {
  const int v = find_rq_index(w, name);
  if (v < 0) return false;
  return y > w.rq[v].y + work_height(w, v) / 2 - w.rq[v].liquid_height;
}

}  // namespace

void reset_dg_links(World& w) {
  for (auto& p : w.big_dg_tab) {
    p.kind = 0;
    p.from_name = AnsiString();
    p.to_name = AnsiString();
    p.flow = 0;
  }
  w.big_dg_count = 0;
}

AnsiString follow_dg_end(World& w, int t, int e, const AnsiString& name) {
  DAOGUAN& d = w.dg[t];
  d.dg_state[2] = 1;
  w.trace_last_dg = t;
  const int type = e == 1 ? d.end1_type : d.end2_type;
  if (in_apparatus(type) || type == 0) {
    w.trace_end_dg = d.name;
    w.trace_end_no = e;
    return type == 0 ? AnsiString(DG_OPEN) : name;
  }
  if (type == 1001 || type == 1002) {
    const int j = find_dg_index(w, name);
    if (j < 0) return name;
    if (w.dg[j].dg_state[2]) return AnsiString(DG_CLOSED);
    return type == 1001 ? follow_dg_end(w, j, 2, w.dg[j].end2_name) : follow_dg_end(w, j, 1, w.dg[j].end1_name);
  }
  return name;
}

void calc_rq_pressure(World& w, int i) {
  RONGQI& r = w.rq[i];
  const double free = r.capacity - r.liquid_volume;
  if (free > 1e-10) r.pressure = r.gas_volume / free;
  else r.pressure = r.gas_volume < 1e-10 ? 1 : 100000;
}

void dg_flow_step(World& w) {
  for (int t = 0; t < w.dg_count; ++t) {
    DAOGUAN& d = w.dg[t];
    d.dg_state[0] = 0;
    d.dg_state[2] = 0;
    d.flow_colour = 0;
    d.flow_amount = 0;
    d.flow_kind = -1;
  }
  reset_dg_links(w);
  for (int t = 0; t < w.dg_count; ++t) {
    if (w.dg[t].dg_state[2]) continue;
    if (w.big_dg_count >= MAX_BIG_DG) {
      show_text(*w.ports.dialogs, 55, "您使用了太多的导管.");
      return;
    }
    BIG_DG p;
    int a = 0, b = 0;
    for (int from_end = 1; from_end <= 2; ++from_end) {
      DAOGUAN& d = w.dg[t];
      const int type = from_end == 1 ? d.end1_type : d.end2_type;
      if (!in_apparatus(type)) continue;
      const AnsiString from = from_end == 1 ? d.end1_name : d.end2_name;
      const int from_y = from_end == 1 ? d.y1 : d.y2;
      const AnsiString far = from_end == 1 ? d.end2_name : d.end1_name;
      const AnsiString to = follow_dg_end(w, t, from_end == 1 ? 2 : 1, far);
      p.from_name = from;
      p.first_dg = w.dg[t].name;
      p.first_end = from_end;
      p.to_name = to;
      const bool closed = to == DG_CLOSED;
      p.last_dg = closed ? AnsiString() : w.trace_end_dg;
      p.last_end = closed ? 0 : w.trace_end_no;
      a = find_rq_index(w, from) < 0 ? 0 : (below_surface(w, from, from_y) ? 2 : 1);
      if (closed) {
        if (from_end == 1) b = 0;
        continue;
      }
      b = 1;
      const DAOGUAN& last = w.dg[w.trace_last_dg];
      const bool joined1 = last.end1_type == 1001 || last.end1_type == 1002;
      const bool joined2 = last.end2_type == 1001 || last.end2_type == 1002;
      if (joined1 && in_apparatus(last.end2_type) && below_surface(w, last.end2_name, last.y2)) b = 2;
      if (joined2 && in_apparatus(last.end1_type) && below_surface(w, last.end1_name, last.y1)) b = 2;
    }
    p.kind = (a == 0 || b == 0) ? 0 : 10 * a + b;
    p.flow = 0;
    w.big_dg_tab[w.big_dg_count++] = p;
  }
}

void move_gas_by_tube(World& w, const AnsiString& from, const AnsiString& to, int path) {
  const bool to_air = to == DG_OPEN, from_air = from == DG_OPEN;
  const int s = from_air ? -1 : find_rq_index(w, from);
  const int t = to_air ? -1 : find_rq_index(w, to);
  if ((!from_air && s < 0) || (!to_air && t < 0) || (from_air && to_air)) return;
  double v;
  if (to_air) {
    v = w.rq[s].gas_volume - 1.02 * w.rq[s].free_volume;
  } else if (from_air) {
    v = 0.98 * w.rq[t].free_volume - w.rq[t].gas_volume;
  } else {
    const RONGQI& S = w.rq[s];
    const RONGQI& T = w.rq[t];
    if (S.gas_volume > S.free_volume && T.free_volume < 1e-20) v = S.gas_volume - S.free_volume;
    else
      v = (S.gas_volume * T.free_volume - T.gas_volume * S.free_volume - 0.02 * S.free_volume * T.free_volume) /
          (S.free_volume + T.free_volume);
  }
  v = capped(v, 20);
  if (v > 0) {
    if (from_air) {
      if (w.inert_yp != NO_YP) {
        const int k = slot_for_transfer(w, t, w.inert_yp, 54);
        if (k >= 0) w.rq[t].mol[k] += v * 0.001 / 22.4;
      }
      calc_rq_amounts(w, t);
    } else {
      RONGQI& S = w.rq[s];
      const double gs = S.gas_volume;
      if (gs > 0) {
        for (int k = 0; k < S.yp_count; ++k) {
          if (w.yp[S.yp[k]].state != ST_GAS) continue;
          const double d = S.mol[k] * v / gs;
          if (t >= 0) {
            const int j = slot_for_transfer(w, t, S.yp[k], 54);
            if (j < 0) continue;
            w.rq[t].mol[j] += d;
          }
          S.mol[k] -= d;
        }
      }
      calc_rq_amounts(w, s);
      if (t >= 0) calc_rq_amounts(w, t);
    }
  }
  w.big_dg_tab[path].flow = v;
}

void push_liquid_by_tube(World& w, const AnsiString& from, const AnsiString& to, int path) {
  const int s = find_rq_index(w, from);
  if (s < 0) return;
  RONGQI& S = w.rq[s];
  double v = 0;
  if (to == DG_OPEN) {
    v = capped(S.gas_volume / 1.1 - S.free_volume, 0.1);
    if (v > S.liquid_volume) v = S.liquid_volume;
    if (v > 0) transfer_liquid(w, s, OUT_OF_BENCH, v);
  } else {
    const int t = find_rq_index(w, to);
    if (t < 0) return;
    RONGQI& T = w.rq[t];
    v = capped((S.gas_volume * T.free_volume - T.gas_volume * S.free_volume) / (S.gas_volume + T.gas_volume), 0.1);
    if (v > S.liquid_volume) v = S.liquid_volume;
    const double lv = S.liquid_volume;
    if (v > 0 && lv > 0) {
      for (int k = 0; k < S.yp_count; ++k) {
        const int st = w.yp[S.yp[k]].state;
        if (st != ST_LIQUID && st != ST_DISSOLVED && st != ST_ION && st != ST_INDICATOR) continue;
        if (!(S.mol[k] > 1e-20)) continue;
        const double d = S.mol[k] * v / lv;
        const int j = slot_for_transfer(w, t, S.yp[k], 54);
        if (j < 0) continue;
        T.mol[j] += d;
        S.mol[k] -= d;
      }
      calc_rq_amounts(w, t);
      calc_rq_amounts(w, s);
      if (T.liquid_volume + v > 1e-10)
        T.temperature = (T.liquid_volume * T.temperature + v * S.temperature) / (T.liquid_volume + v);
    } else {
      v = 0;
    }
  }
  w.big_dg_tab[path].flow = v;
}

namespace {

void show_flow(World& w, const AnsiString& tube, double amount, int end) {
  const int d = find_dg_index(w, tube);
  if (d < 0) return;
  w.dg[d].flow_amount += amount;
  w.dg[d].flow_end = end;
}

void fire_rule(World& w, int source, int target, const AnsiString& tube, int end) {
  const int d = find_dg_index(w, tube);
  if (d < 0 || source < 0 || target < 0) return;
  DAOGUAN& D = w.dg[d];
  if (rq_has_o2(w, target)) D.flow_colour = rq_burns_in_o2(w, source) ? 1 : 0;
  ignited(w.rq[target]) = end == D.lit_end ? 1 : 0;
  D.flow_kind = 3;
}

void set_show(World& w, const AnsiString& tube, int kind, Colour colour, bool with_colour) {
  const int d = find_dg_index(w, tube);
  if (d < 0) return;
  w.dg[d].flow_kind = kind;
  if (with_colour) w.dg[d].flow_colour = colour;
}

}  // namespace

void gas_collect_step(World& w) {
  for (int p = 0; p < w.big_dg_count; ++p) {
    const BIG_DG path = w.big_dg_tab[p];
    if (path.kind == 0) continue;
    const int a = find_rq_index(w, path.from_name);
    if (a < 0) continue;
    const bool b_open = path.to_name == DG_OPEN;
    const int b = b_open ? -1 : find_rq_index(w, path.to_name);
    if (!b_open && b < 0) continue;
    calc_rq_pressure(w, a);
    if (b >= 0) calc_rq_pressure(w, b);
    const double pa = w.rq[a].pressure, pb = b >= 0 ? w.rq[b].pressure : 1;
    auto flow = [&] { return w.big_dg_tab[p].flow; };
    switch (path.kind) {
      case 11:
        if (!b_open) {
          if (pa - pb > 0.02) {
            move_gas_by_tube(w, path.from_name, path.to_name, p);
            show_flow(w, path.last_dg, 30 * flow(), path.last_end);
            fire_rule(w, a, b, path.last_dg, path.last_end);
          } else if (pb - pa > 0.02) {
            move_gas_by_tube(w, path.to_name, path.from_name, p);
            show_flow(w, path.first_dg, 30 * flow(), path.first_end);
            fire_rule(w, b, a, path.first_dg, path.first_end);
          }
        } else if (pa - 1 > 0.02) {
          move_gas_by_tube(w, path.from_name, DG_OPEN, p);
          show_flow(w, path.last_dg, 30 * flow(), path.last_end);
          set_show(w, path.last_dg, 3, rq_burns_in_o2(w, a) ? 1 : 0, true);
        } else if (1 - pa > 0.02) {
          move_gas_by_tube(w, DG_OPEN, path.from_name, p);
        }
        break;
      case 12:
        if (b_open) break;
        if (pa - pb > 0.02) {
          move_gas_by_tube(w, path.from_name, path.to_name, p);
          show_flow(w, path.last_dg, 30 * flow(), path.last_end);
          set_show(w, path.last_dg, 0, 0, false);
        } else if (pb - pa > 0.1) {
          const Colour c = get_rq_liquid_colour(w, b, 1);
          push_liquid_by_tube(w, path.to_name, path.from_name, p);
          show_flow(w, path.first_dg, 150 * flow(), path.first_end);
          set_show(w, path.first_dg, 1, c, true);
        }
        break;
      case 21:
        if (!b_open) {
          if (pa - pb > 0.1) {
            const Colour c = get_rq_liquid_colour(w, a, 1);
            push_liquid_by_tube(w, path.from_name, path.to_name, p);
            show_flow(w, path.last_dg, 150 * flow(), path.last_end);
            set_show(w, path.last_dg, 1, c, true);
          } else if (pb - pa > 0.02) {
            move_gas_by_tube(w, path.to_name, path.from_name, p);
            show_flow(w, path.first_dg, 30 * flow(), path.first_end);
            set_show(w, path.first_dg, 0, 0, false);
          }
        } else if (pa - 1 > 0.1) {
          push_liquid_by_tube(w, path.from_name, DG_OPEN, p);
        } else if (1 - pa > 0.02) {
          move_gas_by_tube(w, DG_OPEN, path.from_name, p);
          show_flow(w, path.first_dg, 30 * flow(), path.first_end);
          set_show(w, path.first_dg, 0, 0, false);
        }
        break;
      case 22:
        if (b_open) break;
        if (pa - pb > 0.1) push_liquid_by_tube(w, path.from_name, path.to_name, p);
        else if (pb - pa > 0.1) push_liquid_by_tube(w, path.to_name, path.from_name, p);
        break;
      default: break;
    }
  }
}

}  // namespace reactsim
