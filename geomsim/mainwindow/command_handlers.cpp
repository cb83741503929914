// The construction, measurement, edit, selection, fill and dialog commands.
#include "geomsim/mainwindow/main_form.h"

#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/canvas_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/dialogs/unsaved_question.h"
#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "common/io/command_line_copy.h"
#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/curve_commands.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/commands/fill_commands.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/point_binding.h"
#include "geomsim/commands/properties.h"
#include "geomsim/commands/selection_commands.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/documents/page_tabs.h"
#include "geomsim/documents/recent_files.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/program_editor.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/double_click.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

#include "geomsim/mainwindow/window_texts.h"

namespace geomsim {

// ---- construction commands ---------------------------------------------------

void TForm1::construction_command(int (*command)(World&)) {
  // While the page runs the teacher may build too; 停止 throws it away.
  if (command(*world) > 0) page_changed();
}

// These handlers differ only in the function they hand over. construction_command runs it on the
// world and calls page_changed only for a result above zero, so a construction that makes nothing
// leaves the page unmarked.
void TForm1::N44Click(TObject*) { construction_command(construct_midpoint); }
void TForm1::N45Click(TObject*) { construction_command(construct_perpendicular); }
void TForm1::N47Click(TObject*) { construction_command(construct_parallel); }
void TForm1::N49Click(TObject*) { construction_command(construct_intersection); }

void TForm1::N80Click(TObject*) {
  const int made = construct_arc_three_points(*world);
  // The collinear code is tested before the count, so it brings the message and never
  // page_changed. Any other result of zero or less ends the command silently.
  if (made == kCollinear) ShowMessage(Translate(16, "三点一线，不能构造圆弧！"));
  else if (made > 0) page_changed();
}

void TForm1::N82Click(TObject*) {
  World& w = *world;
  // parent_list belongs to the world and outlives the dialog, so it is emptied before the editor
  // opens and again afterwards: no entry of an earlier command gets in and none is left for the
  // next. The result itself travels in q.
  w.parent_list.clear();
  FormulaRequest q;
  q.kind = FormulaRequest::CALCULATION;
  w.ports.dialogs->formula_editor(w, q);
  w.parent_list.clear();
  // The accepted test comes first, so a cancelled editor never reaches add_calculation. A
  // calculation that is not added leaves the page unmarked too.
  if (q.accepted && add_calculation(w, q.text, q.variables, Image1->Height)) page_changed();
}

void TForm1::measure(Measure command) {
  // The kind depends on the world as well as on the command. It is passed on untested, so
  // add_measurement has the last word on whether anything is made.
  const int kind = measurement_kind(*world, command);
  if (add_measurement(*world, kind, Image1->Height)) page_changed();
}

// ---- edit and display commands ------------------------------------------------

void TForm1::D1Click(TObject*) {
  // The pending action is dropped before the deletion, so that `editing` does not carry it on over
  // objects that are about to go.
  cancel_pending(*world, editing);
  if (delete_selection(*world) > 0) page_changed();
}

void TForm1::N54Click(TObject*) {
  // During a run the change acts on the running page and Stop takes it back.
  cancel_pending(*world, editing);
  edit_properties(*world);
}

void TForm1::N76Click(TObject*) {
  if (hide_selection(*world) > 0) page_changed();
}

void TForm1::N77Click(TObject*) {
  if (show_all(*world) > 0) page_changed();
}

// ---- selection commands ----------------------------------------------------------

void TForm1::selection_changed() {
  // Choosing objects is no change of the document, so page_changed is not called here. The
  // selection manager and the canvas both show the selection and have to be brought up to date
  // together.
  world->ports.main_window->refresh_selection_manager();
  redraw_all();
}

void TForm1::N126Click(TObject*) {
  select_all(*world);
  selection_changed();
}

void TForm1::N123Click(TObject*) {
  select_parents(*world);
  selection_changed();
}

void TForm1::N124Click(TObject*) {
  select_children(*world, false);
  selection_changed();
}

void TForm1::N125Click(TObject*) {
  select_children(*world, true);
  selection_changed();
}

// ---- filled areas -------------------------------------------------------------------
// Every fill is one undoable change of the page, so it also marks the
// document modified.

void TForm1::N83Click(TObject*) {
  if (fill_area(*world) > 0) page_changed();
}

void TForm1::N85Click(TObject*) {
  if (fill_arc(*world, false) > 0) page_changed();
}

void TForm1::N86Click(TObject*) {
  if (fill_arc(*world, true) > 0) page_changed();
}

void TForm1::derived_curve(bool integral) {
  // Only a curve that was really made refreshes the selection manager and marks the page; a false
  // result leaves both as they were.
  if (derive_curve(*world, integral, Image1->Height)) {
    world->ports.main_window->refresh_selection_manager();
    page_changed();
  }
}

void TForm1::N19Click(TObject*) {
  World& w = *world;
  if (!fits_iteration(w)) return;
  // The starts are copied while the selection still exists. With clear_selection first the copy
  // would be empty, and collect_derived_objects, which works from the starts, would have nothing
  // to follow.
  w.iteration_starts = w.selected_list;
  // Images and work objects of an earlier iteration must not mix with the new starts.
  w.iteration_images.clear();
  w.iteration_work_list.clear();
  collect_derived_objects(w, w.iteration_starts);
  clear_selection(w);
  redraw_all();
  // The dialog stays open while its image points are picked on the canvas.
  w.iteration_pick_mode = 1;
  // The pick mode is already on when the dialog opens, so the first canvas click can count as a
  // pick. If the dialog does not open, the mode is taken back, or later clicks would still be
  // treated as picks.
  if (!w.ports.dialogs->open_iteration(w)) w.iteration_pick_mode = 0;
}

void TForm1::N87Click(TObject*) {
  if (fill_curve(*world) > 0) page_changed();
}

// ---- dialogs ---------------------------------------------------------------------------

void TForm1::N179Click(TObject*) {
  const auto& s = world->selected_list;
  // The size is tested first, which keeps s[0] and s[1] in range for an empty or single selection.
  // Exactly two standard curves pass; three curves, or a curve and a point, end the command
  // without a message.
  if (s.size() != 2 || s[0]->type_code != TYPE_STANDARD_CURVE || s[1]->type_code != TYPE_STANDARD_CURVE) return;
  world->ports.dialogs->open_scan_intersections(*world, *s[0], *s[1]);
}

void TForm1::N127Click(TObject*) {
  cancel_pending(*world, editing);
  // The dialog places the points, repaints and takes the undo snapshot.
  if (world->ports.dialogs->plot_points(*world)) world->ports.main_window->refresh_selection_manager();
}

void TForm1::N176Click(TObject*) {
  World& w = *world;
  if (!fits_trace_point(w)) return;
  // The dialog makes the trace and its label, repaints and takes the snapshot.
  w.ports.dialogs->trace_point(w, Image1->Height);
  // The dialog's outcome is not asked for, so the manager is refreshed even after a cancel, unlike
  // in N127Click, which goes by the result of plot_points.
  w.ports.main_window->refresh_selection_manager();
}

void TForm1::N121Click(TObject*) { world->ports.dialogs->construction_steps(*world); }

void TForm1::N164Click(TObject*) {
  World& w = *world;
  // The refusal comes before anything is touched, so a running page keeps its pending action and
  // its selection.
  if (w.run_mode != 0) {
    ShowMessage(Translate(911, "请先停止运行！"));
    return;
  }
  cancel_pending(w, editing);
  clear_selection(w);
  // The page is stored after the pending action and the selection are gone and before the dialog
  // works on the pages. show_current_page later brings back the stored state, so unstored edits
  // would be lost there.
  store_current_page(w);
  // A page added there is this window's start-up page on the canvas shown.
  dialog_forms->blank_page_width = Image1->Width;
  dialog_forms->blank_page_height = Image1->Height;
  const bool changed = w.ports.dialogs->page_setup(w);
  if (changed) {
    // The current page may be another block now (renamed, moved, deleted).
    show_current_page(w);
    editing = kept_across_pages(editing);
    // The pointer may name an object of the page shown before, so it must not survive into the
    // next mouse event.
    press_target = nullptr;
    sync_view_marks();
    rebuild_page_tabs();
    page_changed();
  } else {
    // Even without a change the selection was cleared above, and the canvas has to stop showing
    // it.
    redraw_all();
  }
}

void TForm1::N166Click(TObject*) { world->ports.dialogs->open_selection_manager(*world); }

void TForm1::N167Click(TObject*) { world->ports.dialogs->hidden_objects(*world); }

void TForm1::N283Click(TObject*) { world->ports.dialogs->open_reference_list(false); }
void TForm1::N284Click(TObject*) { world->ports.dialogs->open_reference_list(true); }
// These tools are opened without being given the world, and nothing here marks the page changed.
void TForm1::N280Click(TObject*) { world->ports.dialogs->open_counting(); }
void TForm1::N281Click(TObject*) { world->ports.dialogs->open_sequences(); }
void TForm1::N282Click(TObject*) { world->ports.dialogs->open_matrix_calculator(); }
void TForm1::N279Click(TObject*) { world->ports.dialogs->open_linear_system(); }

// ---- programs ----------------------------------------------------------------------

void TForm1::N168Click(TObject*) {
  World& w = *world;
  common::CxTexts texts;
  texts.number = Translate(313, "编号");
  texts.name = Translate(161, "名称");
  texts.object = Translate(546, "相关器件");
  texts.system = Translate(547, "系统编号");
  texts.move_event = Translate(548, "移动事件");
  texts.click_event = Translate(549, "点击事件");
  texts.clock_event = Translate(550, "时钟事件");
  texts.clock_not_deleted = Translate(551, "时钟事件程序不能删除");
  // The editor is declared before the browser because the browser keeps a pointer to it. Locals
  // are destroyed in reverse order, so the browser goes first and never holds a dead editor.
  common::TGcForm editor(this, editor_variant(), w.cx_tab, w.bl_tab);
  fit_program_editor(editor, w);
  common::TCxForm browser(this, w.cx_tab, texts, &editor);
  // The flag starts out false, so closing the window in any way that does not set it counts as
  // leaving without OK. Deleting a program and then cancelling gives ok_flag false and
  // table_changed true, and the command still goes on to record the change.
  browser.ok_flag = false;
  browser.ShowModal();
  // A deletion is a change of the document whether or not the user left with OK.
  if (!browser.ok_flag && !browser.table_changed) return;
  // Outside a run this is an ordinary page change. During a run the edit is reported through
  // note_programs_edited instead, and page_changed is not called.
  if (world->run_mode == 0) page_changed();
  else note_programs_edited(*world);
}

}  // namespace geomsim
