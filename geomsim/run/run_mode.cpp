/*
 * Moves the world between editing (run_mode 0), running (1) and running with the clock started
 * (2). run_start stores the document in run_snapshot; run_stop tests that it reads, then rebuilds
 * the page from it. Each clock_tick sets the time, runs program 0 and has the main window
 * recompute and redraw. Stops asked for by programs pass through program_stop, which can leave
 * stop_pending for a later tick. Timers, buttons and captions are only values in
 * World::run_controls.
 */
#include "geomsim/run/run_mode.h"

#include <cstdio>

#include "common/interp/executor.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/run/program_host.h"
#include "geomsim/run/stopwatch.h"
#include "geomsim/run/variable_exchange.h"
#include "geomsim/scripting/script_profile.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

AnsiString pause_word() { return Translate("10", "暂停"); }
AnsiString continue_word() { return Translate("469", "继续"); }

AnsiString three_decimals(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return AnsiString(buf);
}

void show_pause_word(World& w) { w.run_controls.pause_caption_word = pause_word(); }

// The page's first object holds `t`, as its first value. An empty page is left alone, and an
// object without values gets its first one here.
void set_time(World& w, double t) {
  if (w.object_list.empty()) return;
  Base_Transfer* clock = w.object_list[0];
  if (clock->values.empty()) clock->values.push_back(t);
  else clock->values[0] = t;
}

void buttons_running(RunControls& c, bool running) {
  c.run_enabled = !running;
  c.stop_enabled = running;
  c.start_clock_enabled = running;
  c.pause_clock_enabled = running;
  c.stop_clock_enabled = running;
  if (!running) c.pause_clock_down = false;
}

}  // namespace

void set_pause_caption(World& w, const AnsiString& whole_caption) {
  const std::string s = whole_caption.c_str();
  for (const AnsiString& word : {pause_word(), continue_word()}) {
    const std::string head = word.c_str();
    // An empty word would match any caption, hence the first test. With the words 暂停 and 继续, the
    // caption 继续时钟 splits into 继续 and 时钟; a caption that starts with neither becomes the tail
    // whole, behind the pause word.
    if (!head.empty() && s.compare(0, head.size(), head) == 0) {
      w.run_controls.pause_caption_word = word;
      w.run_controls.pause_caption_tail = AnsiString(s.substr(head.size()).c_str());
      return;
    }
  }
  w.run_controls.pause_caption_word = pause_word();
  w.run_controls.pause_caption_tail = whole_caption;
}

AnsiString pause_caption(const World& w) {
  const RunControls& c = w.run_controls;
  // Before a word has been set the pause word stands in for it.
  return (c.pause_caption_word.IsEmpty() ? pause_word() : c.pause_caption_word) + c.pause_caption_tail;
}

bool run_start(World& w, AnsiString& message) {
  // A second Run succeeds without a new snapshot, which would otherwise overwrite the document
  // from before the run with the running one.
  if (w.run_mode != 0) return true;
  auto snapshot = std::make_unique<TStringList>();
  assemble_document(w, snapshot.get());
  // Fewer than three lines count as a failed save. The snapshot enters the world only after this
  // test, so a failure leaves the run state as it was.
  if (snapshot->Count() < 3) {
    message = AnsiString("运行前无法保存文档，未进入运行状态。");
    return false;
  }
  w.run_snapshot = std::move(snapshot);
  buttons_running(w.run_controls, true);
  w.run_mode = 1;
  w.variable_limit_reported = false;
  w.program_message_said = false;
  w.programs_edited_page = 0;
  w.saved_during_run = false;
  return true;
}

void note_programs_edited(World& w) {
  // Page 0 stands for no edit, the value run_start and run_stop reset it to.
  if (w.run_mode != 0) w.programs_edited_page = w.page_list.current_page;
}

void leave_run(World& w) {
  RunControls& c = w.run_controls;
  c.clock_timer_enabled = false;
  c.button_timer_enabled = false;
  c.clock_label_visible = false;
  w.run_mode = 0;
  buttons_running(c, false);
  show_pause_word(w);
  w.animation_running = false;
  // Must not outlive the page: run_stop clears the objects right after this call.
  w.active_button = nullptr;
  w.redraw_request = 0;
  w.moving_list.clear();
  w.elapsed_time = 0;
  w.run_snapshot.reset();
  // A stop left pending would otherwise end the next run at its first tick.
  w.stop_pending = false;
}

bool run_stop(World& w, AnsiString& message) {
  if (!w.run_snapshot) {
    message = Translate(909, "没有运行前的文档，无法恢复。");
    return false;
  }
  {
    // The whole snapshot must read before the running document goes.
    World check;
    // The trial world gets the same ports, so that the trial read calls the same services as the
    // real one.
    check.ports = w.ports;
    if (read_document(check, *w.run_snapshot) != ReadFailure::none) {
      message = Translate(910, "运行前保存的文档无法读出，保留当前文档。");
      return false;
    }
  }
  // Taken out of the world first, because leave_run below drops run_snapshot.
  const std::unique_ptr<TStringList> snapshot = std::move(w.run_snapshot);
  // Programs confirmed during the run on the page shown outlive it.
  const int edited_page = w.page_list.current_page == w.programs_edited_page ? w.programs_edited_page : 0;
  w.programs_edited_page = 0;
  // Copied before clear_page. With programs edited on page 2, the copy is made only if page 2 is
  // shown at Stop, and it goes back only if the restored document opens on page 2 as well.
  common::allcx edited_programs = edited_page ? w.cx_tab : common::allcx(0);
  // An iteration table waiting for images names points of the running page.
  w.ports.dialogs->close_iteration();
  leave_run(w);
  clear_page(w);
  w.page_list.pages.clear();
  // The result is not tested, since the same lines have just been read into `check` without
  // failure.
  read_document(w, *snapshot);
  w.ports.main_window->run_stopped();
  if (edited_page && w.page_list.current_page == edited_page) {
    w.cx_tab = std::move(edited_programs);
    store_current_page(w);
    w.document_modified = true;  // the programs differ from the file
  }
  // Saved while it ran, the file holds the page as it ran, not this one.
  if (w.saved_during_run) w.document_modified = true;
  w.saved_during_run = false;
  // The objects are recomputed before the static layer is cached and drawn, so both show the
  // restored positions. No events run, as the page is back in editing.
  w.ports.main_window->recalc_all(false);
  w.ports.main_window->cache_static_layer();
  w.ports.main_window->redraw_all();
  // The selection manager lists the selection of the document put back.
  w.ports.main_window->refresh_selection_manager();
  return true;
}

bool program_stop(World& w) {
  if (w.ports.main_window->dialog_open()) {
    w.stop_pending = true;
    // The clock timer goes on even if the clock was off or paused, because clock_tick is what
    // tries the stop again; while the dialog stays open, each tick comes back here.
    w.run_controls.clock_timer_enabled = true;
    return false;
  }
  AnsiString ignored;
  run_stop(w, ignored);
  return true;
}

void start_clock(World& w) {
  RunControls& c = w.run_controls;
  // Set without looking at the old mode, so a caller must make sure that the page is already
  // running, as ProgramHost does.
  w.run_mode = 2;
  c.pause_clock_down = false;
  w.elapsed_time = 0;
  c.clock_timer_enabled = true;
  set_time(w, 0);
  stopwatch_start(w);
  c.clock_label_visible = true;
  c.clock_label = AnsiString("0      ");
  show_pause_word(w);
}

void pause_clock(World& w) {
  RunControls& c = w.run_controls;
  // The tick that ends the run is due: it is not paused away.
  if (!c.clock_label_visible || w.stop_pending) return;
  if (!c.pause_clock_down) {
    c.pause_clock_down = true;
    c.clock_timer_enabled = false;
    c.pause_caption_word = continue_word();
    // elapsed_time gathers the stretches before the last stopwatch start. After 2.5 s and a pause
    // it holds 2.5; one second after continuing, clock_tick adds 1.0 to it and `t` is 3.5.
    w.elapsed_time += stopwatch_seconds(w);
    c.clock_label = three_decimals(w.elapsed_time) + AnsiString("      ");
  } else {
    c.pause_clock_down = false;
    c.clock_timer_enabled = true;
    c.pause_caption_word = pause_word();
    stopwatch_start(w);
  }
}

void stop_clock(World& w) {
  RunControls& c = w.run_controls;
  // The timer must stay on to deliver the pending stop, so the clock cannot be stopped now.
  if (w.stop_pending) return;
  c.clock_timer_enabled = false;
  show_pause_word(w);
  w.elapsed_time = 0;
  c.clock_label_visible = false;
  c.pause_clock_down = false;
  // The page goes on running without its clock; in editing the mode stays 0.
  if (w.run_mode != 0) w.run_mode = 1;
}

bool clock_tick(World& w) {
  RunControls& c = w.run_controls;
  // A pending stop comes before all other work of the tick. The result stays true while a dialog
  // still holds it back.
  if (w.stop_pending) return !program_stop(w);
  if (w.clock_single_step == 1) {
    c.clock_timer_enabled = false;
    w.elapsed_time += stopwatch_seconds(w);
    c.clock_label = AnsiString("t:") + three_decimals(w.elapsed_time);
  }
  const double t = stopwatch_seconds(w) + w.elapsed_time;
  set_time(w, t);
  c.clock_label = AnsiString("t:") + three_decimals(t);

  ProgramHost host(w);
  host.publish_bl();
  common::Interpreter interp(script_profile(), w.bl_tab, w.cx_tab, w.cx_error, w.zx);
  if (!interp.run_cx(0, host)) {
    const AnsiString message = Translate("3", "(程序中第") + IntToStr(w.cx_error.line + 1) + Translate("4", "行有误)");
    // No further tick may fall due while the editor shows the failing program; the timer comes
    // back on only if the user does not stop.
    c.clock_timer_enabled = false;
    c.editor_stop_enabled = true;
    const bool stop = w.ports.main_window->show_failing_program(0, message);
    c.editor_stop_enabled = false;
    if (stop) return !program_stop(w);
    c.clock_timer_enabled = true;
  }
  // Tested before the write-back, since after a stop the variables belong to a page that has been
  // replaced.
  if (host.stop_requested) return !program_stop(w);
  host.write_bl_back();
  if (!w.object_list.empty()) w.object_list[0]->moving = true;
  w.ports.main_window->recalc_all(true);
  w.ports.main_window->redraw_all();
  return true;
}

void toggle_single_step(World& w) {
  RunControls& c = w.run_controls;
  c.single_step_checked = !c.single_step_checked;
  c.single_step_item_enabled = c.single_step_checked;
  w.clock_single_step = c.single_step_checked ? 1 : 0;
}

void clock_single_step_once(World& w) {
  // Works only on a started and paused clock. The pause button stays down, so the next step is
  // accepted too, and with clock_single_step at 1 the tick switches the timer off again.
  if (w.run_mode != 2 || !w.run_controls.pause_clock_down) return;
  w.run_controls.clock_timer_enabled = true;
  stopwatch_start(w);
}

RunMenuItems run_menu_items(const World& w) {
  const RunControls& c = w.run_controls;
  // Filled by position: the order must match the fields of RunMenuItems, all of them bool, so a
  // swap would compile unnoticed.
  return {c.run_enabled, c.stop_enabled, c.start_clock_enabled, c.pause_clock_enabled, c.stop_clock_enabled};
}

}  // namespace geomsim
