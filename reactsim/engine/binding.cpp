/*
 * Carries reagent amounts between vessel slots and script variables, which hold their values as
 * text, and keeps the bound names usable when a variable is renamed. rq_data_to_bl writes amounts
 * out and bl_to_rq_data reads them back. Both skip slots whose bound name is empty or not found in
 * the variable table. The two pack functions close a hole left in a 100-entry table.
 */
#include "reactsim/engine/binding.h"

#include "platform/vcl/sysutils.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

void rq_data_to_bl(World& w) {
  // Entry 0 is overwritten with sim_total on each call, so the table must already hold at least
  // one entry.
  w.bl_tab.items[0].value = FloatToStr(w.sim_total);
  for (int v = 0; v < w.rq_count; ++v) {
    const RONGQI& r = w.rq[v];
    for (int k = 0; k < r.yp_count; ++k) {
      if (!r.mol_bl[k].IsEmpty()) {
        const int b = find_variable(w.bl_tab, r.mol_bl[k]);
        // The initial value is overwritten too, so it follows the current amount.
        if (b >= 0) w.bl_tab.items[b].value = w.bl_tab.items[b].init_value = FloatToStr(r.mol[k]);
      }
      if (!r.mass_bl[k].IsEmpty()) {
        const int b = find_variable(w.bl_tab, r.mass_bl[k]);
        if (b >= 0) w.bl_tab.items[b].value = w.bl_tab.items[b].init_value = FloatToStr(r.mass[k]);
      }
    }
  }
}

bool bl_to_rq_data(World& w) {
  bool ok = true;
  for (int v = 0; v < w.rq_count && ok; ++v) {
    RONGQI& r = w.rq[v];
    for (int k = 0; k < r.yp_count && ok; ++k) {
      double mol = r.mol[k];
      // Pass 0 reads the mole variable and pass 1 the mass variable. When both are bound the mass
      // wins, because it is read last: a mass of 36 with a molar weight of 18 gives 2 mol.
      for (int pass = 0; pass < 2 && ok; ++pass) {
        const AnsiString& name = pass == 0 ? r.mol_bl[k] : r.mass_bl[k];
        if (name.IsEmpty()) continue;
        const int b = find_variable(w.bl_tab, name);
        if (b < 0) continue;
        double value = 0;
        if (!TryStrToFloat(w.bl_tab.items[b].value, value)) {
          ok = false;
          w.run_state = RUN_STOPPED;
          w.ports.dialogs->show_message("变量 " + name + " 的值不是一个数：" + w.bl_tab.items[b].value);
          break;
        }
        mol = pass == 0 ? value : value / w.yp[r.yp[k]].mol_weight;
      }
      if (!ok) break;
      r.mol[k] = mol < 0 ? 0 : mol;
    }
  }
  // Also runs after a failed read, since slots handled before the bad one have already taken their
  // new values.
  calc_all_rq_amounts(w);
  return ok;
}

void rename_bl_in_fun_graph(World& w, const AnsiString& old_name, const AnsiString& new_name, int in_vessels) {
  // An empty new name makes graphs fall back to "数值0", while vessel slots below receive the empty
  // name itself and so become unbound.
  const AnsiString replacement = new_name.IsEmpty() ? AnsiString("数值0") : new_name;
  // The scan ends at the first unused graph, so used graphs must be stored without gaps.
  for (int g = 0; g < MAX_FUN_GRAPHS && w.fun_graph_tab[g].in_use; ++g) {
    FUN_GRAPH& f = w.fun_graph_tab[g];
    for (int s = 0; s < 5; ++s) {
      if (f.x_bl[s] == old_name) f.x_bl[s] = replacement;
      if (f.y_bl[s] == old_name) f.y_bl[s] = replacement;
    }
  }
  if (in_vessels != 1) return;
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    for (int k = 0; k < MAX_YP_SLOTS; ++k) {
      if (r.mass_bl[k] == old_name) r.mass_bl[k] = new_name;
      if (r.mol_bl[k] == old_name) r.mol_bl[k] = new_name;
    }
  }
}

// Closes one hole per call. With entry 3 free, entries 4 to 99 move down to 3 to 98.
void pack_mybutton(World& w) {
  int gap = 0;
  while (gap < 100 && w.button_tab[gap].in_use != 0) ++gap;
  if (gap >= 100) return;
  for (int i = gap; i < 99; ++i) w.button_tab[i] = w.button_tab[i + 1];
  // Without this reset the last entry would remain as a duplicate of entry 98.
  w.button_tab[99] = BUTTON{};
}

void pack_zhu_shi_s(World& w) {
  int gap = 0;
  while (gap < 100 && w.zhu_shi_s_tab[gap].in_use != 0) ++gap;
  if (gap >= 100) return;
  w.zhu_shi_s_tab[gap].lines.clear();
  for (int i = gap; i < 99; ++i) w.zhu_shi_s_tab[i] = std::move(w.zhu_shi_s_tab[i + 1]);
  w.zhu_shi_s_tab[99] = ZHU_SHI_S{};
}

}  // namespace reactsim
