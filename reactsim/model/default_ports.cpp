#include "reactsim/model/default_ports.h"

#include <memory>

#include "reactsim/model/world.h"

namespace reactsim {

void clear_bench(World& w) {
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

void MemoryDocument::save_file_to_memory(World& w) {
  auto copy = std::make_shared<World>(w);
  copy->memory_document.reset();  // no chain of earlier copies
  w.memory_document = std::move(copy);
}

void MemoryDocument::open_file_from_memory(World& w) {
  if (!w.memory_document) return;
  const World& s = *w.memory_document;
  // The bench as it was, with the present databases and run state kept.
  const int32_t run_state = w.run_state;
  const double total = w.sim_total, dt = w.sim_dt;
  w.rq = s.rq;
  w.rq_count = s.rq_count;
  w.rq_next_number = s.rq_next_number;
  w.dg = s.dg;
  w.dg_count = s.dg_count;
  w.dg_next_number = s.dg_next_number;
  w.zhu_shi_s_tab = s.zhu_shi_s_tab;
  w.button_tab = s.button_tab;
  w.fun_graph_tab = s.fun_graph_tab;
  w.bl_tab = s.bl_tab;
  w.cx_tab = s.cx_tab;
  w.bitmap = s.bitmap;
  w.zoom = s.zoom;
  w.run_state = run_state;
  w.sim_total = total;
  w.sim_dt = dt;
}

namespace {

struct Defaults {
  ClearingBench bench;
  RenderPort render;
  MemoryDocument documents;
  DialogPort dialogs;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.bench, &d.render, &d.documents, &d.dialogs};
}

}  // namespace reactsim
