#pragma once
// Run mode and the clock. Run keeps the whole document in memory and Stop
// puts it back; the clock drives the page's first variable `t` with real
// time from the stopwatch, runs the clock program (program 0) at every tick
// and recomputes and repaints through the main window's port. The window's
// controls follow World::run_controls.
#include "geomsim/model/world.h"

namespace geomsim {

// The tail of 暂停时钟's caption after its pause or continue word: the
// window's caption without its leading Translate(10) word (e.g. "时钟").
void set_pause_caption(World& w, const AnsiString& whole_caption);
// 暂停时钟's caption as shown.
AnsiString pause_caption(const World& w);

// Run: the document is taken whole into memory, then run_mode 1 and the
// buttons switch. False (and message set) when the document cannot be
// taken; then nothing changes.
bool run_start(World& w, AnsiString& message);
// Stop: the document taken at Run is checked whole, then replaces the page
// and the buttons return to editing. False (and message set) when there is
// no snapshot or it does not read; the running document then stays.
// The user confirmed an edit of the current page's programs; during a run
// the edit outlives Stop.
void note_programs_edited(World& w);
bool run_stop(World& w, AnsiString& message);
// A program's stop (its statement, or 停止 in the editor of a failing one).
// While a dialog is open over the page the objects it edits stay: the stop
// waits for the clock's first tick after it has closed. True when the run
// has ended.
bool program_stop(World& w);
// Back to editing without restoring anything (New, a document shown in the
// running one's place): timers off, run buttons back, the run's snapshot
// and any animation dropped.
void leave_run(World& w);

void start_clock(World& w);
// Pauses a running clock or continues a paused one; nothing before the
// clock has started.
void pause_clock(World& w);
void stop_clock(World& w);

// One tick of Timer1. Returns false when the tick ended the run (the
// program editor's stop after a failing clock program).
bool clock_tick(World& w);

void toggle_single_step(World& w);
// F7: one step of a paused clock in single-step mode.
void clock_single_step_once(World& w);

// The Run menu's five items take the enabled states of the tool bar's
// 运行, 停止, 启动时钟, 暂停时钟 and 停止时钟.
struct RunMenuItems {
  bool start, stop, start_clock, pause_clock, stop_clock;
};
RunMenuItems run_menu_items(const World& w);

}  // namespace geomsim
