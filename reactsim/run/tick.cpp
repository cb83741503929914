/*
 * Advances a running bench by the real time that passed between timer events. A tick steps the
 * physics and chemistry, publishes the vessels' values to the program variables, runs the clock
 * program, writes the variables back and then refreshes the dialog, graph and picture. Where
 * recording is on, the finished picture is saved as a numbered frame. A failing clock program can
 * stop the run in mid-tick, and the rest of the tick is then skipped because the experiment has
 * been reloaded.
 */
#include "reactsim/run/tick.h"

#include <algorithm>
#include <string>

#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/apparatus.h"
#include "reactsim/engine/binding.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/combustion.h"
#include "reactsim/engine/flow.h"
#include "reactsim/engine/gas_paths.h"
#include "reactsim/engine/heat_gas.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/ports/ports.h"
#include "reactsim/run/run_control.h"

namespace reactsim {

namespace {

// Holds w.stepping while a tick steps the bench.
struct SteppingGuard {
  // The flag turns away a timer event that arrives while a tick is still busy, for instance with a
  // dialog open. Clearing it in the destructor covers the early return and exceptions too.
  explicit SteppingGuard(World& w) : w_(w) { w_.stepping = 1; }
  ~SteppingGuard() { w_.stepping = 0; }
  SteppingGuard(const SteppingGuard&) = delete;
  SteppingGuard& operator=(const SteppingGuard&) = delete;

private:
  World& w_;
};

// Coefficients of 1 are written out, as in "2 A + 1 B == 2 C". Without reactants the " == " is
// omitted.
AnsiString equation_text(const World& w, const FANGCHENGSHI& e) {
  DialogPort& d = *w.ports.dialogs;
  AnsiString s;
  for (int j = 0; j < e.reactant_count; ++j) {
    if (j) s += " + ";
    s += AnsiString(e.reactant_coef[j]) + " " + d.yp_name_to_lang(e.reactants[j]);
  }
  if (e.reactant_count > 0) s += " == ";
  for (int j = 0; j < e.product_count; ++j) {
    if (j) s += " + ";
    s += AnsiString(e.product_coef[j]) + " " + d.yp_name_to_lang(e.products[j]);
  }
  (void)w;
  return s;
}

void refresh_vessel_dialog(World& w) {
  if (w.rq_dialog_open != 1 || !is_vessel(w.sel_type) || w.sel_index < 0 || w.sel_index >= w.rq_count) return;
  const RONGQI& r = w.rq[w.sel_index];
  DialogPort& d = *w.ports.dialogs;
  VesselDialogView view;
  // Row 0 and column 0 are left blank, so reagent k goes to row k + 1.
  view.reagent_rows.resize(static_cast<std::size_t>(r.yp_count) + 1);
  for (int k = 0; k < r.yp_count; ++k) {
    auto& row = view.reagent_rows[static_cast<std::size_t>(k) + 1];
    row[1] = d.yp_name_to_lang(w.yp[r.yp[k]].yp_name);
    row[2] = dialog_number(r.mol[k]);
    row[3] = dialog_number(r.mass[k]);
  }
  // With no equations there is still one blank row below row 0.
  view.equation_rows.resize(r.fcs_count == 0 ? 2 : static_cast<std::size_t>(r.fcs_count) + 1);
  for (int k = 0; k < r.fcs_count; ++k)
    view.equation_rows[static_cast<std::size_t>(k) + 1] = equation_text(w, r.fcs[k]);
  if (r.fcs_count > 0) {
    int row = d.vessel_dialog_equation_row();
    // The dialog's row may not fit the current list: with three equations, row 0 or 5 falls back
    // to 1.
    if (row < 1 || row > r.fcs_count) row = 1;
    const FANGCHENGSHI& e = r.fcs[row - 1];
    view.has_equation = true;
    view.heat = FloatToStr(e.heat);
    view.condition = d.condition_to_lang(e.condition);
    view.rate = FloatToStr(e.rate);
    view.k = FloatToStr(e.k);
    view.mode_index = e.mode == "单向" ? 0 : (e.mode == "可逆" ? 1 : -1);
  }
  d.refresh_vessel_dialog(view);
}

// Runs the clock program; true when its failure stopped the run (Stop has
// then reloaded the pre-run experiment, so the tick ends there). The player
// stops silently; the laboratory reports the line.
bool run_clock_program(World& w) {
  DialogPort& d = *w.ports.dialogs;
  if (d.run_cx(w, 0) != 0) return false;
  if (w.run_config.player) {
    w.run_state = RUN_STOPPED;
    stop_experiment(w);
    return true;
  }
  if (w.cx_error.code == PROGRAM_NEEDS_DOCUMENT) {
    // Set before the message appears, so a timer event during it finds the run stopped.
    w.run_state = RUN_STOPPED;
    d.show_message(Translate(30, "请先保存,当前的实验。"));
    stop_experiment(w);
    return true;
  }
  // The error line counts from 0, while the text shows it counted from 1.
  const AnsiString text = Translate(31, "(程序中第") + AnsiString(w.cx_error.line + 1) + Translate(32, "行有误)");
  w.run_state = RUN_STOPPED;
  const bool stop = d.show_program_editor(w.cx_error.program, w.cx_error.line, text);
  if (stop) {
    w.run_state = RUN_STOPPED;
    stop_experiment(w);
    return true;
  }
  // The editor chose to go on, so the state set aside for the dialog is restored and the tick
  // continues.
  w.run_state = RUN_RUNNING;
  return false;
}

// A frame's name: its number and ".bmp" (any case), nothing else.
bool is_frame_name(const AnsiString& name) {
  // "12.BMP" passes; "a12.bmp" and "12.png" do not.
  if (ExtractFileExt(name).LowerCase() != ".bmp") return false;
  const std::string number = ChangeFileExt(name, "").str();
  return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The frames of an earlier recording, which the video tool would take as
// the end of this one where that one ran longer. Other files stay.
void remove_earlier_frames(const AnsiString& folder) {
  for (const AnsiString& name : FileNamesIn(folder))
    if (is_frame_name(name)) DeleteFile(folder + name);
}

void record_frame(World& w) {
  TBitmap* image = w.ports.bench->image1();
  if (!image) return;
  const AnsiString folder = w.program_folder + "/picture/";
  const AnsiString path = folder + AnsiString(w.frame_no) + ".bmp";
  // Only the first frame clears the folder; doing it later would delete frames of this same
  // recording.
  if (w.frame_no == 0) remove_earlier_frames(folder);
  bool ok = ForceDirectories(folder);
  if (ok) {
    TBitmap frame(image->Width(), image->Height());
    frame.Canvas->Draw(0, 0, image);
    try {
      frame.SaveToFile(path);
    } catch (...) { ok = false; }
    ok = ok && FileExists(path);
  }
  if (!ok) {
    // Switched off before the message, which also keeps stop_experiment from starting the video
    // tool.
    w.recording = 0;
    w.ports.dialogs->show_message(Translate(906, "无法保存动画帧 ") + path + Translate(907, "，录制已停止。"));
    return;
  }
  ++w.frame_no;
}

}  // namespace

// Four significant digits, so 0.123456 is shown as 0.1235.
AnsiString dialog_number(double v) { return FloatToStrF(v, ffGeneral, 4, 0); }

// Serves renderers that do not draw liquids themselves. Each vessel's work picture is wiped white
// and its height zeroed before draw_rq_liquid runs, so nothing remains from the previous tick. The
// height matters beyond display: bench_steps and the droppers read it.
void refresh_liquid_levels(World& w) {
  for (int v = 0; v < w.rq_count; ++v) {
    if (!is_vessel(w.rq[v].type)) continue;
    TBitmap* b = w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + v)].get();
    if (b) {
      b->Canvas->Brush->Color = 0xFFFFFF;
      b->Canvas->Brush->Style = bsSolid;
      b->Canvas->FillRect(TRect{0, 0, b->Width(), b->Height()});
    }
    w.rq[v].liquid_height = 0;
    draw_rq_liquid(w, b, v);
  }
}

// The order is fixed, each step working on the state the earlier ones left. The steps take no time
// argument, so w.sim_dt has to be set beforehand.
void bench_steps(World& w) {
  RenderPort& render = *w.ports.render;
  render.find_heated_rq(w);
  temperature_step(w);
  flow_step(w);
  burning_spoon_step(w);
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[i];
    // Vessels in pose 2 do not react. Type 287 follows its own rule: it reacts only with liquid
    // higher than 36, whatever its pose.
    if ((is_vessel(r.type) && r.pose != 2 && r.type != 287) || (r.type == 287 && r.liquid_height > 36.0))
      react_step(w, i);
    else if (r.type == 320 && r.yp_count > 0 && r.mol[0] > 1e-20 && r.holder_type != 0) alkali_metal_step(w, i);
  }
  spoon_exchange_step(w);
  calc_all_rq_amounts(w);
  gas_escape_step(w);
  inert_gas_step(w);
  kipp_step(w);
  ph_paper_step(w);
  bleach_step(w);
  dg_flow_step(w);
  gas_collect_step(w);
  balance_step(w);
}

void timer_tick(World& w) {
  if (w.run_state == RUN_STOPPED || w.stepping) return;
  const int now = clock_ms();
  // Events 5 ms or less after the last handled one are dropped.
  if (now - w.last_timer_ms <= 5) return;
  // While the mouse is held nothing is stepped and last_tick is not moved here, so the first step
  // after release also covers the time held.
  if (w.run_state == RUN_RUNNING && w.mouse_down == 0) {
    SteppingGuard guard(w);
    // Milliseconds to seconds: 250 ms gives a step of 0.25.
    const double dt = (now - w.last_tick) * 0.001;
    w.sim_dt = dt;
    w.sim_total += dt;
    w.last_tick = now;
    bench_steps(w);
    rq_data_to_bl(w);
    if (run_clock_program(w)) {
      // The stopped run's values must not reach the reloaded experiment.
      w.last_timer_ms = now;
      return;
    }
    bl_to_rq_data(w);
    if (!w.run_config.player) refresh_vessel_dialog(w);
    // Published again after the write-back, so the variables match the vessels before the graph is
    // sampled.
    rq_data_to_bl(w);
    RenderPort& render = *w.ports.render;
    render.sample_fun_graph(w);
    if (!render.draws_liquids()) refresh_liquid_levels(w);
    render.redraw(w);
    // Comes after the redraw, so the frame shows this tick's state.
    if (w.recording == 1 && !w.run_config.player) record_frame(w);
  }
  w.last_timer_ms = now;
}

}  // namespace reactsim
