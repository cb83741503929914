/*
 * Supplies the shared services a new world starts with, and the routine that empties a bench,
 * which the default bench service calls.
 */
#include "reactsim/model/default_ports.h"

#include "reactsim/model/world.h"

namespace reactsim {

void clear_bench(World& w) {
  // Runs first because rq_count bounds it; the tubes' records keep their old contents and only
  // their count drops to 0.
  for (int i = 0; i < w.rq_count; ++i) init_rq(w, i);
  w.rq_count = w.rq_next_number = 0;
  w.dg_count = w.dg_next_number = 0;
  for (auto& n : w.zhu_shi_s_tab) n = ZHU_SHI_S{};
  for (auto& b : w.button_tab) b = BUTTON{};
  for (auto& g : w.fun_graph_tab) g = FUN_GRAPH{};
  reset_variables(w.bl_tab);
  reset_programs(w.cx_tab);
  w.run_state = RUN_STOPPED;
  w.sim_total = w.sim_dt = 0;
  w.sel_type = w.sel_index = w.sel_part = 0;
}

namespace {

struct Defaults {
  ClearingBench bench;
  RenderPort render;
  DocumentPort documents;
  DialogPort dialogs;
  FormsPort forms;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.bench, &d.render, &d.documents, &d.dialogs, &d.forms};
}

}  // namespace reactsim
