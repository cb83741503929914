/*
 * Recomputes the objects after a change and runs the event programs that follow from it. Both
 * passes recompute first, then clear the guards, run move programs and clear the moved flags.
 * run_event_program wraps one interpreter run in the exchange of variables and deals with failure
 * and stop. A write-back can lead into another pass, so World::programs_running records which
 * programs are under way.
 */
#include "geomsim/run/recompute_pass.h"

#include <algorithm>
#include <set>
#include <utility>
#include "common/interp/executor.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/run/program_host.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

void clear_guards(World& w) {
  for (Base_Transfer* o : w.object_list) o->moving = false;
}

// Step 3 of both passes: the move programs of moved objects, in table order.
void run_move_programs(World& w) {
  const common::allcx& tab = w.cx_tab;
  const int count = std::min<int>(tab.count, tab.capacity());
  for (int k = 1; k < count; ++k) {
    const common::cx_record& p = tab.items[std::size_t(k)];
    if (p.event_kind != 1) continue;
    Base_Transfer* o = find_by_name(w.object_list, p.obj_name);
    if (!o || !o->moved) continue;
    // Cleared before the program runs, so a later record for the same object is passed over unless
    // the object has moved again.
    o->moved = false;
    // The earlier mode is kept because recalc_after_script comes here while editing too, where
    // run_mode 0 does not mean that a run has just ended.
    const int mode = w.run_mode;
    // Stop in the editor of a failing program ends the run: no more programs.
    if (!run_event_program(w, k) && mode != 0 && w.run_mode == 0) return;
  }
}

void clear_moved(World& w) {
  for (Base_Transfer* o : w.object_list) o->moved = false;
}

}  // namespace

void recalc_all(World& w, bool run_events) {
  for (Base_Transfer* o : w.object_list) {
    auto* d = o->type_code == TYPE_DOT ? dynamic_cast<Dot*>(o) : nullptr;
    // The guard is lifted for this one recompute and put back, so the flag lasts until
    // clear_guards drops it for the whole list.
    if (d && d->type == DOT_ON_OBJECT && d->moving) {
      d->moving = false;
      d->recompute();
      d->moving = true;
    } else {
      o->recompute();
    }
  }
  // A loop of its own, so that need_cal keeps its value until every object has been recomputed.
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_OTHER_CURVE) continue;
    auto* c = dynamic_cast<Other_Curve*>(o);
    if (c && c->type == 12) c->need_cal = 0;
  }
  clear_guards(w);
  if (run_events && w.run_mode != 0) run_move_programs(w);
  clear_moved(w);
}

void recalc_after_script(World& w) {
  for (Base_Transfer* o : w.object_list) o->recompute();
  clear_guards(w);
  run_move_programs(w);
  clear_moved(w);
}

bool run_event_program(World& w, int k) {
  if (k < 0 || k >= w.cx_tab.count || k >= w.cx_tab.capacity()) return false;
  // A write-back that moves a program's own point does not start it again
  // inside itself; held through the write-back too, where that happens.
  std::set<int>& running = w.programs_running;
  if (running.count(k)) return false;
  // Erases k on every way out, the early returns included.
  struct Guard {
    std::set<int>& running;
    int k;
    ~Guard() { running.erase(k); }
  } guard{running, k};
  running.insert(k);
  ProgramHost host(w);
  host.publish_bl();
  common::Interpreter interp(script_profile(), w.bl_tab, w.cx_tab, w.cx_error, w.zx);
  const int ok = interp.run_cx(k, host);
  RunControls& c = w.run_controls;
  if (!ok) {
    const AnsiString message = Translate("3", "(程序中第") + IntToStr(w.cx_error.line + 1) + Translate("4", "行有误)");
    const bool clock_was_on = c.clock_timer_enabled;
    c.clock_timer_enabled = false;
    c.button_timer_enabled = false;
    if (w.ports.main_window->show_failing_program(k, message)) {
      // program_stop may have replaced the page, so this returns at once; a write-back would put
      // the run's values into the restored document.
      program_stop(w);
      return false;
    }
    c.clock_timer_enabled = clock_was_on;
  }
  if (host.stop_requested) {
    program_stop(w);
    return false;
  }
  // Also reached when a program failed and the user did not stop: what it assigned before the
  // failing line is still written back.
  host.write_bl_back();
  return true;
}

}  // namespace geomsim
