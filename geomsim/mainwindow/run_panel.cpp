/*
 * Adds the run buttons, the 运行 and 变换 menus and two timers to the main form, and turns their
 * clicks and ticks into calls on the form's World. The state of a run lives in World, not in the
 * widgets: a run or clock handler changes World first and then calls sync, which copies
 * run_controls back to the buttons, menu items, label and timers. The transform handlers ask for
 * their values through the dialogs port and do nothing to the selection unless the request comes
 * back accepted. The short methods near the end pass calls on to the form, the free functions or
 * the dialogs port, and hold back undo snapshots while a run is on.
 */
#include "geomsim/mainwindow/run_panel.h"

#include "common/editor/gc_form.h"
#include "geomsim/commands/action_buttons.h"
#include "geomsim/commands/transforms.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/program_editor.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

// The tool bar, menus and timers must all exist before the closing sync, which writes to every
// group of them. Both timers are made disabled, so none can tick before sync has set its interval.
RunPanel::RunPanel(TForm1& form) : form_(form) {
  build_tool_bar();
  build_menus();
  Timer1 = new TTimer(&form_);
  Timer1->Name = "Timer1";
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Timer2 = new TTimer(&form_);
  Timer2->Name = "Timer2";
  Timer2->Enabled = false;
  // The bitmap's size is read at each tick, so a resized canvas counts from the next step. The
  // controls are synced only when the tick returns false; other ticks leave them alone.
  Timer2->OnTimer = [this](TObject*) {
    TBitmap* bm = form_.Image1->Picture->Bitmap;
    // A step asks for its frame (World::redraw_request); the window's idle
    // handler paints it over the cached picture of what does not move.
    if (!button_timer_tick(*form_.world, bm->Width(), bm->Height())) sync();
  };
  // Hands over the caption 暂停时钟 while N257 still has it from build_menus; the first sync replaces
  // that caption with whatever pause_caption returns.
  set_pause_caption(*form_.world, N257->Caption);
  sync();
}

// The widgets and timers have the form as their owner, which frees them, so nothing is deleted
// here. Their handlers hold a plain pointer to this panel.
RunPanel::~RunPanel() = default;

void RunPanel::build_tool_bar() {
  auto button = [this](const char* name, const char* caption, TNotifyEvent click) {
    auto* b = new TSpeedButton(&form_);
    b->Name = name;
    b->Caption = caption;
    b->Parent = form_.ToolBar1;
    // Wide enough for the caption, so that the whole bar fits 1024 pixels.
    b->SetBounds(0, 0, AnsiString(caption).Length() > 4 ? 50 : 30, 26);
    b->OnClick = std::move(click);
    return b;
  };
  auto* bevel = new TBevel(&form_);
  bevel->Name = "RunSeparator";
  bevel->Parent = form_.ToolBar1;
  bevel->SetBounds(0, 0, 6, 26);
  SpeedButton21 = button("SpeedButton21", "运行", [this](TObject* s) { SpeedButton21Click(s); });
  SpeedButton20 = button("SpeedButton20", "停止", [this](TObject* s) { SpeedButton20Click(s); });
  SpeedButton15 = button("SpeedButton15", "启动时钟", [this](TObject* s) { SpeedButton15Click(s); });
  SpeedButton29 = button("SpeedButton29", "暂停时钟", [this](TObject* s) { SpeedButton29Click(s); });
  // It stays down while the clock is paused, in a group of its own.
  SpeedButton29->GroupIndex = 3;
  // A lone button in a group cannot be released by clicking it again unless all of the group may
  // be up.
  SpeedButton29->AllowAllUp = true;
  SpeedButton1 = button("SpeedButton1", "停止时钟", [this](TObject* s) { SpeedButton1Click(s); });
  Label1 = new TLabel(&form_);
  Label1->Name = "Label1";
  Label1->Parent = form_.ToolBar1;
  Label1->SetBounds(0, 4, 90, 20);
  Label1->Visible = false;
}

void RunPanel::build_menus() {
  TMenuItem* bar = form_.MainMenu1->Items;
  // Without a shortcut the item gets 0, meaning no key; the null test keeps TextToShortCut from
  // being handed a null pointer.
  auto item = [](TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click = {},
                 const char* shortcut = nullptr) {
    return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
  };
  TMenuItem* run = item(bar, "N252", "运行");
  N252 = run;
  N253 = item(
      run, "N253", "开始", [this](TObject* s) { SpeedButton21Click(s); }, "F9");
  N254 = item(
      run, "N254", "停止", [this](TObject* s) { SpeedButton20Click(s); }, "F12");
  N255 = item(
      run, "N255", "启动时钟", [this](TObject* s) { SpeedButton15Click(s); }, "F10");
  N257 = item(
      run, "N257", "暂停时钟", [this](TObject* s) { SpeedButton29Click(s); }, "F11");
  N256 = item(
      run, "N256", "停止时钟", [this](TObject* s) { SpeedButton1Click(s); }, "F8");
  N260 = item(run, "N260", "时钟速度控制", [this](TObject* s) { N260Click(s); });
  N261 = item(run, "N261", "时钟单步模式", [this](TObject*) {
    toggle_single_step(*form_.world);
    // The mode is saved with the page; a run's own change goes at 停止.
    if (form_.world->run_mode == 0) {
      form_.world->document_modified = true;
      form_.update_caption();
    }
    sync();
  });
  N262 = item(
      run, "N262", "时钟单步进行",
      [this](TObject*) {
        clock_single_step_once(*form_.world);
        sync();
      },
      "F7");
  // Runs as the 运行 menu opens, so these five items are brought up to date then. N261's tick and
  // N262's Enabled come from sync instead.
  run->OnClick = [this](TObject*) {
    const RunMenuItems m = run_menu_items(*form_.world);
    N253->Enabled = m.start;
    N254->Enabled = m.stop;
    N255->Enabled = m.start_clock;
    N257->Enabled = m.pause_clock;
    N256->Enabled = m.stop_clock;
  };

  TMenuItem* tr = item(bar, "N145", "变换");
  TMenuItem* mark_v = item(tr, "N151", "标记向量", [this](TObject*) { mark_vector(*form_.world); });
  TMenuItem* clear_v = item(tr, "N152", "取消向量", [this](TObject*) { clear_vector(*form_.world); });
  N148 = item(tr, "N148", "平移", [this](TObject* s) { N148Click(s); });
  TMenuItem* mark_c = item(tr, "N146", "标记中心", [this](TObject*) { mark_centre(*form_.world); });
  TMenuItem* clear_c = item(tr, "N147", "取消中心", [this](TObject*) { clear_centre(*form_.world); });
  N150 = item(tr, "N150", "旋转", [this](TObject* s) { N150Click(s); });
  N149 = item(tr, "N149", "缩放", [this](TObject* s) { N149Click(s); });
  TMenuItem* mark_m = item(tr, "N154", "标记镜面", [this](TObject*) { mark_mirror(*form_.world); });
  TMenuItem* clear_m = item(tr, "N155", "取消镜面", [this](TObject*) { clear_mirror(*form_.world); });
  TMenuItem* mirror = item(tr, "N156", "镜像", [this](TObject*) { mirror_selection(*form_.world); });
  // The item pointers are captured by copy because they are locals of build_menus, gone long
  // before the menu is first opened.
  tr->OnClick = [=, this](TObject*) {
    const TransformMenu m = prepare_transform_menu(*form_.world);
    mark_v->Enabled = m.mark_vector;
    clear_v->Enabled = m.clear_vector;
    mark_c->Enabled = m.mark_centre;
    clear_c->Enabled = m.clear_centre;
    mark_m->Enabled = m.mark_mirror;
    clear_m->Enabled = m.clear_mirror;
    mirror->Enabled = m.mirror;
    N148->Enabled = m.translate;
    N150->Enabled = m.rotate;
    N149->Enabled = m.scale;
  };
}

// Only reads World, so it may be called after any change, and repeating it does no harm.
void RunPanel::sync() {
  const World& w = *form_.world;
  const RunControls& c = w.run_controls;
  SpeedButton21->Enabled = c.run_enabled;
  SpeedButton20->Enabled = c.stop_enabled;
  SpeedButton15->Enabled = c.start_clock_enabled;
  SpeedButton29->Enabled = c.pause_clock_enabled;
  // A click flips the button by itself, while the menu item or F11 does not touch it; setting Down
  // from World makes both ways agree.
  SpeedButton29->Down = c.pause_clock_down;
  SpeedButton1->Enabled = c.stop_clock_enabled;
  N257->Caption = pause_caption(w);
  SpeedButton29->Caption = N257->Caption;
  N261->Checked = c.single_step_checked;
  N262->Enabled = c.single_step_item_enabled;
  Label1->Visible = c.clock_label_visible;
  Label1->Caption = c.clock_label;
  // An interval of zero or less runs as 20 ms without changing World: 0 gives 20, 50 stays 50. The
  // test also keeps a negative number from turning into a huge unsigned one.
  Timer1->Interval = static_cast<unsigned>(w.clock_interval > 0 ? w.clock_interval : 20);
  Timer1->Enabled = c.clock_timer_enabled;
  Timer2->Interval = static_cast<unsigned>(w.button_interval > 0 ? w.button_interval : 20);
  Timer2->Enabled = c.button_timer_enabled;
}

// A refused start shows its reason, and the controls are synced either way.
void RunPanel::SpeedButton21Click(TObject*) {
  AnsiString message;
  if (!run_start(*form_.world, message)) ShowMessage(message);
  sync();
}

void RunPanel::SpeedButton20Click(TObject*) {
  AnsiString message;
  if (!run_stop(*form_.world, message)) ShowMessage(message);
  sync();
  form_.update_caption();
  form_.redraw_all();
}

void RunPanel::SpeedButton15Click(TObject*) {
  // N255's Enabled is refreshed only when its menu opens, so the handler checks for itself that a
  // run is on.
  if (form_.world->run_mode == 0) return;
  start_clock(*form_.world);
  sync();
}

void RunPanel::SpeedButton29Click(TObject*) {
  pause_clock(*form_.world);
  sync();
}

void RunPanel::SpeedButton1Click(TObject*) {
  stop_clock(*form_.world);
  sync();
}

void RunPanel::Timer1Timer(TObject*) {
  // The editor of a failing program is modal; no tick runs inside it.
  Timer1->Enabled = false;
  clock_tick(*form_.world);
  // Turns the timer on again if clock_timer_enabled still holds after the tick. The next wait
  // starts only now, so a slow program does not pile up ticks.
  sync();
}

void RunPanel::N260Click(TObject*) {
  World& w = *form_.world;
  ClockSpeedRequest q;
  // The dialog shows the same fallback of 20 that sync uses; cancelling leaves the stored values
  // as they were.
  q.clock_interval = w.clock_interval > 0 ? w.clock_interval : 20;
  q.button_interval = w.button_interval > 0 ? w.button_interval : 20;
  w.ports.dialogs->clock_speed(q);
  if (!q.accepted) return;
  w.clock_interval = q.clock_interval;
  w.button_interval = q.button_interval;
  sync();
}

void RunPanel::N148Click(TObject*) {
  World& w = *form_.world;
  w.parent_list.clear();
  TranslateRequest q;
  w.ports.dialogs->translate(w, q);
  if (!q.accepted) return;
  // With by_vector set, the two offset texts are not used.
  if (q.by_vector) translate_selection_by_vector(w);
  else translate_selection(w, q.offset_x_text, q.offset_y_text);
}

void RunPanel::N150Click(TObject*) {
  World& w = *form_.world;
  AnsiString message;
  // The centre is settled before the dialog, so a refusal shows its reason and asks for no angle.
  // It also leaves parent_list uncleared.
  if (!take_transform_centre(w, message)) {
    ShowMessage(message);
    return;
  }
  w.parent_list.clear();
  RotateRequest q;
  w.ports.dialogs->rotate(w, q);
  // A centre taken from the selection has left it, even when cancelled.
  if (!q.accepted) form_.redraw_all();
  else rotate_selection(w, q.angle_text);
}

void RunPanel::N149Click(TObject*) {
  World& w = *form_.world;
  AnsiString message;
  // The same order as in N150Click: centre, cleared parent_list, dialog, and a redraw on cancel
  // for the same reason.
  if (!take_transform_centre(w, message)) {
    ShowMessage(message);
    return;
  }
  w.parent_list.clear();
  ScaleRequest q;
  w.ports.dialogs->scale(w, q);
  if (!q.accepted) form_.redraw_all();
  else scale_selection(w, q.ratio_text);
}

// The geomsim:: is needed here and below: inside the class the plain name finds the member, which
// hides the free function.
void RunPanel::recalc_all(bool run_events) { geomsim::recalc_all(*form_.world, run_events); }
void RunPanel::recalc_after_script() { geomsim::recalc_after_script(*form_.world); }
void RunPanel::redraw_all() { form_.redraw_all(); }
void RunPanel::cache_static_layer() { form_.cache_static_layer(); }

// Taking no snapshot during a run keeps its changes from becoming undo steps.
void RunPanel::push_undo_snapshot() {
  if (form_.world->run_mode != 0) return;
  // Every caller has painted the changed page just before.
  form_.take_undo_snapshot();
}

void RunPanel::push_undo_snapshot_if_changed() {
  if (form_.world->run_mode != 0) return;
  form_.take_undo_snapshot(true);
}

void RunPanel::refresh_selection_manager() { form_.world->ports.dialogs->refresh_selection_manager(); }

// Returns show_failure's answer, whether to stop, and leaves acting on it to the caller. The sync
// comes first so that the main window shows the present state behind the editor.
bool RunPanel::show_failing_program(int program, const AnsiString& message) {
  World& w = *form_.world;
  sync();
  common::TGcForm editor(&form_, editor_variant(), w.cx_tab, w.bl_tab);
  fit_program_editor(editor, w);
  // Only a failing clock tick may end the run from here; after a move or
  // click program the teacher repairs it or goes on.
  editor.StopButton->Enabled = w.run_controls.editor_stop_enabled;
  editor.ok_flag = false;
  // Must come before show_failure, since it works by hooking the editor's OnShow and OnActivate. A
  // line outside the program leaves the caret where it was.
  point_at_failing_line(editor, w.cx_error.line);
  const bool stop = editor.show_failure(program, w.cx_error.line, message);
  // A repair confirmed here outlives the Stop that ends the run.
  if (editor.ok_flag) note_programs_edited(w);
  return stop;
}

void RunPanel::show_message(const AnsiString& text) { ShowMessage(text); }

// Resets the mouse work as TabControl1Change does after a page switch, so that no press begun
// during the run carries on after it.
void RunPanel::run_stopped() {
  form_.editing = kept_across_pages(form_.editing);
  form_.press_target = nullptr;
}

// True as soon as one of the screen's forms is modal, whichever part of the program opened it;
// with no forms it is false.
bool RunPanel::dialog_open() {
  for (int i = 0; i < Screen->FormCount; ++i)
    if (Screen->Forms(i)->IsModal()) return true;
  return false;
}

}  // namespace geomsim
