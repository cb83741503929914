#include "reactsim/ports/ports.h"

#include "platform/lang/translate.h"

namespace reactsim {

void BenchPort::clear_lab(World& w) {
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

void DocumentPort::save_file_to_memory(const World& w) { snapshot_ = std::make_shared<World>(w); }

void DocumentPort::open_file_from_memory(World& w) {
  if (!snapshot_) return;
  // The bench as it was, with the present databases and run state kept.
  const int32_t run_state = w.run_state;
  const double total = w.sim_total, dt = w.sim_dt;
  w.rq = snapshot_->rq;
  w.rq_count = snapshot_->rq_count;
  w.rq_next_number = snapshot_->rq_next_number;
  w.dg = snapshot_->dg;
  w.dg_count = snapshot_->dg_count;
  w.dg_next_number = snapshot_->dg_next_number;
  w.zhu_shi_s_tab = snapshot_->zhu_shi_s_tab;
  w.button_tab = snapshot_->button_tab;
  w.fun_graph_tab = snapshot_->fun_graph_tab;
  w.bl_tab = snapshot_->bl_tab;
  w.cx_tab = snapshot_->cx_tab;
  w.bitmap = snapshot_->bitmap;
  w.zoom = snapshot_->zoom;
  w.run_state = run_state;
  w.sim_total = total;
  w.sim_dt = dt;
}

namespace {
BenchPort default_bench;
RenderPort default_render;
DocumentPort default_documents;
DialogPort default_dialogs;
Ports installed{&default_bench, &default_render, &default_documents, &default_dialogs};
}  // namespace

Ports& ports() { return installed; }

void reset_ports() {
  default_documents = DocumentPort{};
  installed = Ports{&default_bench, &default_render, &default_documents, &default_dialogs};
}

void show_text(int id, const char* def) { ports().dialogs->show_message(Translate(id, def)); }

}  // namespace reactsim
