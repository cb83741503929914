// The canvas: press, move, release and double click, the drag and idle
// repaints over the cached picture, the pending construction's preview.
#include "geomsim/mainwindow/main_form.h"

#include "geomsim/commands/placed_objects.h"
#include "geomsim/documents/document_files.h"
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
#include "platform/win/keys.h"
#include "platform/win/shell.h"

#include "geomsim/mainwindow/window_texts.h"

namespace geomsim {

// ---- canvas ---------------------------------------------------------------------

void TForm1::FormKeyDown(TObject*, unsigned short& key, TShiftState shift) {
  if (key != VK_ESCAPE || shift != 0 || !cancel_pending(*world, editing)) return;
  key = 0;
  redraw_all();
}

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState shift, int X, int Y) {
  forget_static_layer();
  press_took_animation = false;
  if (editing.pan_mode == 1) {
    // The move button is armed: this press starts a pan; a right press also
    // opens the context menu.
    editing.pan_x = X;
    editing.pan_y = Y;
    editing.pan_mode = 2;
    if (button == mbRight) {
      editing.pointer_x = X;
      editing.pointer_y = Y;
      popup_canvas_menu();
    }
    return;
  }
  if (board_armed()) {
    if (button == mbLeft) {
      Form29->board_mouse_down(X, Y);
      redraw_all();
    }
    return;
  }
  if (skip_next_press) {
    skip_next_press = false;
    return;
  }
  // While an action button animates, a press steps or stops it and does
  // nothing else.
  if (press_during_animation(*world)) {
    press_took_animation = true;
    run_panel->sync();
    take_undo_snapshot();
    redraw_all();
    return;
  }
  // Another button pressed during a drag of the select tool (the right one
  // for the context menu, or the middle one) ends the drag where the
  // pointer was last seen, as its release would: what moved keeps its
  // place and takes its undo step, a rubber band selects what it holds.
  if (editing.mouse_pressed && editing.current_tool == TOOL_SELECT && !right_press)
    Image1MouseUp(nullptr, mbLeft, shift, editing.pointer_x, editing.pointer_y);
  editing.pointer_x = X;
  editing.pointer_y = Y;
  if (world->iteration_pick_mode == 1 && button == mbLeft && editing.current_tool == TOOL_SELECT) {
    // The iteration dialog waits for image points: a press of the select
    // tool names one, which is selected; the other tools go on building.
    Dot* p = point_at(*world, X, Y);
    const auto& sources = world->iteration_sources;
    if (p && std::find(sources.begin(), sources.end(), p) != sources.end()) {
      if (!p->selected) {
        p->selected = true;
        world->selected_list.push_back(p);
      }
      world->ports.dialogs->iteration_point_picked(p->name);
      redraw_all();
    }
    return;
  }
  TCanvas* canvas = Image1->Picture->Bitmap->Canvas;
  if (button == mbRight) {
    // The release opens the context menu unless this press took back a
    // construction the tool had begun; either way the press selects what
    // it hits, as the select tool's would.
    right_press = true;
    right_press_cancelled = tool_press(*world, editing, false, X, Y) == ToolOutcome::cancelled;
    select_press(*world, editing, canvas, true, false, X, Y);
    editing.mouse_pressed = false;
    press_target = editing.press_target;
    if (editing.clicked) run_click_program(editing.clicked);
    world->ports.main_window->refresh_selection_manager();
    redraw_all();
    return;
  }
  if (editing.current_tool == TOOL_SELECT) {
    const ToolOutcome r = select_press(*world, editing, canvas, false, (shift & (ssShift | ssCtrl)) != 0, X, Y);
    press_target = editing.press_target;
    if (editing.clicked) run_click_program(editing.clicked);
    if (r != ToolOutcome::nothing) {
      world->ports.main_window->refresh_selection_manager();
      redraw_all();
    }
    return;
  }
  if (editing.current_tool == kFormulaTool || editing.current_tool == kTextTool ||
      editing.current_tool == kButtonTool || editing.current_tool == kPictureTool) {
    if (editing.current_tool == kFormulaTool) place_formula(X, Y);
    else if (editing.current_tool == kTextTool) place_text(X, Y);
    else if (editing.current_tool == kButtonTool) place_button(X, Y);
    else place_picture(X, Y);
    return;
  }
  // The middle button acts as the left one.
  const ToolOutcome r = tool_press(*world, editing, true, X, Y);
  world->ports.main_window->refresh_selection_manager();
  if (r == ToolOutcome::changed) page_changed();
  else if (r != ToolOutcome::nothing) redraw_all();
}

void TForm1::Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y) {
  if (editing.pan_mode == 2) {
    world->origin_x += X - editing.pan_x;
    world->origin_y += Y - editing.pan_y;
    editing.pan_x = X;
    editing.pan_y = Y;
    clear_selection(*world);
    redraw_all();
    return;
  }
  if (Form29 && Form29->is_stroking()) {
    Form29->board_mouse_move(X, Y);
    redraw_all();
    return;
  }
  // An armed board tool or move button: nothing until a press.
  if (board_armed() || editing.pan_mode != 0) return;
  if (right_press) return;
  // A message box shown during a drag of the select tool takes the button's
  // release: a move with no button held ends the drag where the pointer was
  // last seen, as that release would have, instead of the selection
  // following the pointer (and the box coming back at every move).
  if (editing.mouse_pressed && editing.current_tool == TOOL_SELECT && (shift & (ssLeft | ssMiddle)) == 0) {
    Image1MouseUp(sender, mbLeft, shift, editing.pointer_x, editing.pointer_y);
    return;
  }
  if (editing.mouse_pressed && editing.current_tool == TOOL_SELECT) keep_drag_on_canvas(X, Y);
  install_canvas_cursors();
  Image1->Cursor = canvas_cursor(*world, editing, Image1->Picture->Bitmap->Canvas, X, Y);
  // While editing, a drag of the selection paints what does not move once,
  // at its first step, and then only the objects that move over it.
  const bool layered = editing.current_tool == TOOL_SELECT && world->run_mode == 0 &&
                       drags_selection(*world, editing) && Image1->Picture->Bitmap->Width() > 0;
  if (editing.current_tool == TOOL_SELECT && select_drag(*world, editing, X, Y, !layered) != ToolOutcome::nothing) {
    // What the drag moved is a change of the document from its first step:
    // a message box shown meanwhile takes the button's release, and the
    // undo step the release takes never comes, but closing still asks.
    if (world->run_mode == 0 &&
        (editing.drag_moved || editing.axes_drag || editing.scale_drag != 0 || editing.curve_end_drag != 0))
      world->document_modified = true;
    if (layered) {
      // The first step paints what does not move; every step's frame is
      // painted at once (a later idle moment has nothing left to do).
      if (world->static_layer_valid == 0) cache_static_layer();
      quick_refresh();
      world->redraw_request = 0;
    } else {
      // While the page runs, the points dragged run their move programs.
      if (world->run_mode != 0) geomsim::recalc_all(*world, true);
      redraw_all();
      if (editing.region_selecting) draw_rubber_band(X, Y);
    }
  }
  if (editing.construction_pending && editing.first_point && editing.current_tool >= TOOL_SEGMENT &&
      editing.current_tool <= TOOL_CIRCLE)
    draw_pending_preview(X, Y);
  const World& w = *world;
  StatusBar1->Panels->Items[0]->Text = Translate("7", "当前坐标：(") + FormatFloat("0.0000", screen_to_world_x(w, X)) +
                                       "," + FormatFloat("0.0000", screen_to_world_y(w, Y)) + ")";
}

void TForm1::keep_drag_on_canvas(int& x, int& y) const {
  const int width = Image1->Width, height = Image1->Height;
  x = std::clamp(x, 0, std::max(0, width - 1));
  y = std::clamp(y, 0, std::max(0, height - 1));
  if (!drags_selection(*world, editing)) return;
  // Labels, buttons and pictures keep their place on the screen, not in the
  // page, so moving the view never brings one back: the step stops where
  // the top left corner of one would leave the canvas (or, already
  // outside, go further out), with a few pixels of it still in sight.
  constexpr double kInSight = 10;
  double dx = x - editing.pointer_x, dy = y - editing.pointer_y;
  for (const Base_Transfer* o : world->selected_list) {
    const int t = o->type_code;
    if ((t != TYPE_LABELS && t != TYPE_ACTIVE_BUTTON && t != TYPE_PHOTOGRAPH) || o->values.size() < 2) continue;
    const double ax = o->values[0], ay = o->values[1];
    dx = std::clamp(dx, std::ceil(std::min(0.0, -ax)), std::floor(std::max(0.0, width - kInSight - ax)));
    dy = std::clamp(dy, std::ceil(std::min(0.0, -ay)), std::floor(std::max(0.0, height - kInSight - ay)));
  }
  x = editing.pointer_x + int(dx);
  y = editing.pointer_y + int(dy);
}

void TForm1::draw_rubber_band(int x, int y) {
  TCanvas* c = Image1->Picture->Bitmap->Canvas;
  const TRect r = region_rectangle(editing, x, y);
  c->Pen->Color = clBlack;
  c->Pen->Width = 1;
  c->Pen->Style = psDot;
  c->Brush->Style = bsClear;
  c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c->Pen->Style = psSolid;
  Image1->Invalidate();
}

void TForm1::draw_pending_preview(int x, int y) {
  const Values& p = editing.first_point->values;
  if (p.size() < 2) return;
  TBitmap* bm = Image1->Picture->Bitmap;
  // The page under the preview is painted once and kept while nothing else
  // paints the canvas; each pointer move copies it back.
  if (pending_layer_serial != paint_serial || pending_layer->Width() != bm->Width() ||
      pending_layer->Height() != bm->Height()) {
    redraw_all();
    pending_layer->SetSize(bm->Width(), bm->Height());
    pending_layer->Canvas->Draw(0, 0, bm);
    pending_layer_serial = paint_serial;
  } else {
    bm->Canvas->Draw(0, 0, pending_layer.get());
  }
  TCanvas* c = bm->Canvas;
  const double ax = world_to_screen_x(*world, p[0]), ay = world_to_screen_y(*world, p[1]);
  const double dx = x - ax, dy = y - ay, length = std::hypot(dx, dy);
  c->Pen->Color = world->current_colour;
  c->Pen->Width = 1;
  c->Pen->Style = psSolid;
  c->Brush->Style = bsClear;
  if (editing.current_tool == TOOL_CIRCLE) {
    const int r = int(std::lround(length));
    c->Ellipse(int(std::lround(ax)) - r, int(std::lround(ay)) - r, int(std::lround(ax)) + r + 1,
               int(std::lround(ay)) + r + 1);
  } else if (length > 0) {
    // A ray runs on past the pointer and a line both ways, to the border.
    const double reach = std::hypot(double(bm->Width()), double(bm->Height())) / length;
    const double t0 = editing.current_tool == TOOL_LINE ? -reach : 0.0;
    const double t1 = editing.current_tool == TOOL_SEGMENT ? 1.0 : reach;
    c->MoveTo(int(std::lround(ax + t0 * dx)), int(std::lround(ay + t0 * dy)));
    c->LineTo(int(std::lround(ax + t1 * dx)), int(std::lround(ay + t1 * dy)));
  }
  Image1->Invalidate();
}

void TForm1::run_click_program(Base_Transfer* o) {
  const World& w = *world;
  for (int k = 1; k < w.cx_tab.count && k < w.cx_tab.capacity(); ++k) {
    const common::cx_record& p = w.cx_tab.items[std::size_t(k)];
    if (p.event_kind == 2 && p.obj_name == o->name) {
      run_event_program(*world, k);
      return;
    }
  }
}

void TForm1::forget_static_layer() {
  world->static_layer_valid = 0;
  world->moving_list.clear();
}

void TForm1::cache_static_layer() {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (bm->Width() <= 0 || bm->Height() <= 0) return;
  geomsim::cache_static_layer(*world, *static_layer, bm->Width(), bm->Height());
  world->static_layer_valid = 1;
}

void TForm1::idle_redraw(bool& done) {
  done = true;
  if (closing || world->redraw_request != 2) return;
  quick_refresh();
  world->redraw_request = 0;
}

void TForm1::quick_refresh() {
  World& w = *world;
  w.ports.main_window->recalc_all(true);
  TBitmap* bm = Image1->Picture->Bitmap;
  if (w.run_mode != 0 || w.static_layer_valid == 0 || static_layer->Width() != bm->Width() ||
      static_layer->Height() != bm->Height()) {
    redraw_all();
    return;
  }
  ++paint_serial;
  {
    const HeldImageChanges held(*Image1);
    draw_moving_layer(w, *static_layer, bm->Canvas);
    if (Form29) Form29->draw_board_to(bm->Canvas);
  }
  Image1->Invalidate();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  forget_static_layer();
  if (editing.pan_mode == 2) {
    editing.pan_mode = 1;
    return;
  }
  if (board_armed()) {
    Form29->board_mouse_up(X, Y);
    return;
  }
  if (button == mbRight && right_press) {
    right_press = false;
    if (!right_press_cancelled) {
      editing.pointer_x = X;
      editing.pointer_y = Y;
      popup_canvas_menu();
    }
    right_press_cancelled = false;
    return;
  }
  if (editing.current_tool == TOOL_SELECT && editing.mouse_pressed) keep_drag_on_canvas(X, Y);
  StatusBar1->Panels->Items[0]->Text = IntToStr(X) + "," + IntToStr(Y);
  if (editing.current_tool == TOOL_SELECT) {
    const ToolOutcome r = select_release(*world, editing, Image1->Picture->Bitmap->Canvas, X, Y);
    // The page is brought up to date with its events after every release
    // on a selection, also when nothing moved.
    if (!world->selected_list.empty()) geomsim::recalc_all(*world, true);
    if (r == ToolOutcome::changed) {
      page_changed();
    } else if (r != ToolOutcome::nothing) {
      world->ports.main_window->refresh_selection_manager();
      redraw_all();
    }
    return;
  }
  if (tool_release(*world, editing, X, Y) == ToolOutcome::changed) page_changed();
}

void TForm1::Image1DblClick(TObject*) {
  skip_next_press = true;
  // Its first press stopped the animation (or moved a group on to its next
  // member): starting the button again would undo that.
  if (press_took_animation) {
    press_took_animation = false;
    return;
  }
  if (editing.current_tool != TOOL_SELECT) return;
  // A press target that a command has since removed is no longer one.
  const auto& list = world->object_list;
  if (std::find(list.begin(), list.end(), press_target) == list.end()) press_target = nullptr;
  TBitmap* bm = Image1->Picture->Bitmap;
  const DoubleClickResult r = canvas_double_click(*world, bm->Canvas, press_target, editing.pointer_x,
                                                  editing.pointer_y, bm->Width(), bm->Height());
  if (run_panel) run_panel->sync();
  switch (r.kind) {
    case DoubleClickResult::nothing: return;
    case DoubleClickResult::changed: page_changed(); return;
    case DoubleClickResult::repaint: redraw_all(); return;
    case DoubleClickResult::open_address:
      open_link(r.text);
      redraw_all();
      return;
    case DoubleClickResult::open_document:
      if (confirm_discard(true)) open_document(linked_document_path(r.text, world->page_list.current_file_name));
      return;
    case DoubleClickResult::show_page: {
      // A link to a page that is not in the document says so.
      if (!page_named(*world, r.text)) {
        ShowMessage(Translate("5", "找不到") + r.text +
                    Translate("6", "页面，可能因为用户修改了页名称或者删除了该页面！"));
        redraw_all();
        return;
      }
      // During a run the run stops first (its document comes back), then
      // the page of that name is shown with its tab down.
      if (world->run_mode != 0) run_panel->SpeedButton20Click(nullptr);
      const auto& pages = world->page_list.pages;
      for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k] && pages[k]->Count() > 0 && pages[k]->Strings(0) == r.text) {
          TabControl1Change(int(k) + 1);
          break;
        }
      redraw_all();
      return;
    }
  }
}

bool TForm1::page_named(const World& w, const AnsiString& name) {
  for (const auto& page : w.page_list.pages)
    if (page && page->Count() > 0 && page->Strings(0) == name) return true;
  return false;
}

void TForm1::open_link(const AnsiString& address) {
  std::string a = address.str();
  for (char& ch : a)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  auto starts = [&](const char* p) { return a.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://") || starts("mailto:"))) {
    const int answer = ShowMessageBox(Translate(904, "是否打开：") + address, Translate(0, kProductName), MB_YESNO);
    if (answer != IDYES) return;
  }
  ShellExecute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace geomsim
