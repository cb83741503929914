/*
 * Moves the bench between running, paused and stopped, keeping the buttons, the timer and
 * w.run_state in step. Starting a run saves a snapshot of the experiment, and stopping reloads it,
 * so what the run did to the vessels is dropped. Equation lists, the clock program and newly added
 * variables are copied out before the reload and merged back afterwards. In the player the run
 * button resumes a pause, while in the laboratory the pause button does so itself.
 */
#include "reactsim/run/run_control.h"

#include "platform/lang/translate.h"

#include <memory>
#include <vector>

#include "platform/win/clock.h"
#include "platform/win/shell.h"
#include "reactsim/engine/heat_gas.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/engine/sounds.h"
#include "reactsim/model/lookups.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

// Each of these lists must end in nullptr, the only thing that stops set_all.
const char* const RUN_DISABLES[] = {"Menu_lab_set",
                                    "SpeedButton_new",
                                    "SpeedButton_open",
                                    "SpeedButton_save",
                                    "SpeedButton19",
                                    "SpeedButton34",
                                    "SpeedButton35",
                                    "N23",
                                    "Menu_new",
                                    "Menu_open",
                                    "N33",
                                    "Menu_record",  // 输出动画
                                    "N27",
                                    "N29",
                                    "Menu_save",
                                    "Menu_save_as",
                                    "Menu_undo",
                                    "Menu_redo",
                                    nullptr};
const char* const RUN_ENABLES[] = {"SpeedButton20", "N24", "SpeedButton21", "N25", nullptr};
// Mirrors RUN_DISABLES without the undo and redo controls, which stop_experiment enables only when
// there is something to undo or redo.
const char* const STOP_ENABLES[] = {"Menu_lab_set",
                                    "SpeedButton_save",
                                    "Menu_record",  // 输出动画
                                    "N27",
                                    "N29",
                                    "Menu_save",
                                    "Menu_save_as",
                                    "SpeedButton_open",
                                    "Menu_open",
                                    "N33",
                                    "SpeedButton_new",
                                    "Menu_new",
                                    "SpeedButton19",
                                    "N23",
                                    nullptr};
const char* const STOP_DISABLES[] = {"SpeedButton20", "N24", "SpeedButton21", "N25", nullptr};

namespace {

void set_all(BenchPort& bench, const char* const* names, bool on) {
  for (; *names; ++names) bench.set_enabled(*names, on);
}

void continue_run(World& w) {
  BenchPort& bench = *w.ports.bench;
  // The next tick measures its time step from last_tick. Without this reset a pause of 30 seconds
  // would be simulated as one step of 30 seconds.
  w.last_tick = clock_ms();
  w.run_state = RUN_RUNNING;
  bench.enable_timer(true);
  if (w.run_config.player) {
    bench.set_enabled("SpeedButton19", false);
    bench.set_enabled("SpeedButton21", true);
  }
  // The player's pause latches on its own click; it is let up here however
  // the run went on.
  bench.set_down("SpeedButton21", false);
  bench.show_hints(false);
}

// One vessel's equation list, kept by name because the vessels are cleared and loaded anew during
// a stop. Only the first count entries of fcs are filled.
struct SavedList {
  AnsiString name;
  std::array<FANGCHENGSHI, MAX_RQ_FCS> fcs;
  int32_t count = 0;
};

}  // namespace

void run_experiment(World& w) {
  if (w.run_config.player && w.run_state == RUN_PAUSED) {
    continue_run(w);
    return;
  }
  BenchPort& bench = *w.ports.bench;
  bench.show_hints(false);
  // The selection is put back by stop_experiment after the reload.
  w.saved_sel_type = w.sel_type;
  w.saved_sel_index = w.sel_index;
  set_all(bench, RUN_DISABLES, false);
  set_all(bench, RUN_ENABLES, true);
  // Clears what an earlier run accumulated, before the snapshot is taken, so the reloaded
  // experiment starts from zero too.
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    r.bubble_level = 0;
    r.deposit_peak = 0;
    for (int k = 0; k < r.yp_count; ++k) r.deposit_amount[k] = r.deposit_amount2[k] = 0;
  }
  for (int t = 0; t < w.dg_count; ++t) {
    w.dg[t].flow_amount = 0;
    w.dg[t].flow_end = 0;
  }
  bench.prepar(w);
  w.sim_total = 0;
  w.last_tick = clock_ms();
  // Must come before prepare_run and inert_gas_step, so that their changes to the bench are not
  // part of what a stop brings back.
  w.ports.documents->save_file(w, "", 0);
  w.has_run_snapshot = 1;
  prepare_run(w);
  inert_gas_step(w);
  // The state and the timer are switched on last, when the bench is fully prepared for its first
  // tick.
  w.run_state = RUN_RUNNING;
  bench.enable_timer(true);
  w.clip_type = 0;
}

// In the laboratory a second click resumes the run. In the player a click while paused does
// nothing here, as run_experiment handles the resuming. A click while stopped has no effect in
// either.
void pause_experiment(World& w) {
  BenchPort& bench = *w.ports.bench;
  if (w.run_state == RUN_RUNNING) {
    w.run_state = RUN_PAUSED;
    bench.enable_timer(false);
    if (w.run_config.player) {
      bench.set_enabled("SpeedButton21", false);
      bench.set_enabled("SpeedButton19", true);
    }
    bench.set_down("SpeedButton21", true);
    bench.show_hints(true);
    stop_all_sounds();
  } else if (w.run_state == RUN_PAUSED && !w.run_config.player) {
    continue_run(w);
  }
}

// Also called by the tick when the clock program fails. A repeated call finds has_run_snapshot at
// 0 and skips the reload, so edits made since the first stop are not overwritten.
void stop_experiment(World& w) {
  BenchPort& bench = *w.ports.bench;
  bench.show_hints(true);
  if (w.run_config.player) {
    bench.set_enabled("SpeedButton20", false);
    bench.set_enabled("SpeedButton21", false);
    bench.set_down("SpeedButton21", false);
    bench.set_enabled("SpeedButton19", true);
  } else {
    set_all(bench, STOP_ENABLES, true);
    set_all(bench, STOP_DISABLES, false);
    bench.set_down("SpeedButton21", false);
    if (bench.can_undo()) {
      bench.set_enabled("Menu_undo", true);
      bench.set_enabled("SpeedButton34", true);
    }
    if (bench.can_redo()) {
      bench.set_enabled("Menu_redo", true);
      bench.set_enabled("SpeedButton35", true);
    }
  }
  // Sounds, state and timer are stopped before the reload, so no tick steps a half-loaded bench.
  stop_all_sounds();
  w.run_state = RUN_STOPPED;
  bench.enable_timer(false);
  w.sim_total = 0;
  bool teachers_edits_kept = false;
  if (w.has_run_snapshot == 1) {
    // The clock program confirmed in the program editor during the run (the
    // editor a failing line opens invites its correction) is the teacher's
    // work, not the run's: it outlives the reload of the bench.
    const Program clock_program = w.cx_tab.items[0];
    const VariableTable variables = w.bl_tab;
    std::vector<std::unique_ptr<SavedList>> saved;
    saved.reserve(static_cast<std::size_t>(w.rq_count));
    for (int i = 0; i < w.rq_count; ++i) {
      auto s = std::make_unique<SavedList>();
      s->name = w.rq[i].name;
      s->count = w.rq[i].fcs_count;
      for (int k = 0; k < s->count; ++k) s->fcs[k] = w.rq[i].fcs[k];
      saved.push_back(std::move(s));
    }
    bench.clear_lab(w);
    w.ports.documents->open_file(w, "", 0);
    for (int i = 0; i < w.rq_count; ++i) {
      RONGQI& r = w.rq[i];
      // Only vessels with auto_select at 1 get the run's equation list back; the others keep the
      // list from the snapshot. The first saved list with the same name is used.
      if (r.auto_select != 1) continue;
      for (const auto& s : saved) {
        if (s->name != r.name) continue;
        for (int k = 0; k < s->count; ++k) r.fcs[k] = s->fcs[k];
        r.fcs_count = s->count;
        break;
      }
    }
    // Runs after the equation lists are back in place, so the restored entries are covered as
    // well.
    resolve_all_keys(w);
    // An unchanged program is left alone, so an ordinary run and stop does not mark the document
    // as modified.
    if (!w.run_config.player && w.cx_tab.count > 0 && !same_program(w.cx_tab.items[0], clock_program)) {
      w.cx_tab.items[0] = clock_program;
      teachers_edits_kept = true;
    }
    // So are the variables added meanwhile (a corrected program may use
    // them), starting from their initial values.
    if (!w.run_config.player) {
      // Adds only named variables that the reloaded table lacks, and stops when the table is full.
      // If the snapshot has a and b and the run ended with a, b and c, only c is appended.
      for (int i = 0; i < variables.count && w.bl_tab.count < w.bl_tab.capacity(); ++i) {
        const auto& v = variables.items[static_cast<std::size_t>(i)];
        if (v.name.IsEmpty() || find_variable(w.bl_tab, v.name) >= 0) continue;
        auto& added = w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)];
        added = v;
        // The copied entry still carries its value from the run, so it is reset.
        added.value = v.init_value;
        teachers_edits_kept = true;
      }
    }
    if (teachers_edits_kept) w.document_modified = 1;
    w.sel_type = w.saved_sel_type;
    w.sel_index = w.saved_sel_index;
  }
  // Cleared whether or not a reload took place; the next run sets it again.
  w.has_run_snapshot = 0;
  bench.prepar(w);
  // Follows the merge and prepar, so the entry holds the kept edits.
  if (teachers_edits_kept) bench.save_to_list(w);
  // frame_no returns to 0 so that the next recording numbers its frames from the start.
  if (w.recording == 1 && !w.run_config.player) {
    w.recording = 0;
    w.frame_no = 0;
    // The frames stay in the picture folder whether or not the tool starts.
    const AnsiString tool = w.program_folder + "/avi.exe";
    // ShellExecute reports success with a value above 32, so 32 and below means the tool did not
    // start.
    if (ShellExecute(nullptr, "open", tool.c_str(), "", "", SW_SHOWNORMAL) <= 32)
      w.ports.dialogs->show_message(Translate(905, "没有找到制作动画的程序：") + tool);
  }
}

}  // namespace reactsim
