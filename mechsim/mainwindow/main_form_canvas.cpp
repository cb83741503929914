#include "mechsim/mainwindow/main_form.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "common/dialogs/bl_form.h"
#include "common/editor/gc_form.h"
#include "common/editor/gc_variant.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/data/parameter_adjust.h"
#include "mechsim/dialogs/data/registration.h"
#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/registration.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/editing/clipboard.h"
#include "mechsim/editing/hover.h"
#include "mechsim/editing/measure_picks.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/editing/object_deletion.h"
#include "mechsim/editing/object_properties.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/editing/selection.h"
#include "mechsim/editing/track_placement.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/mainwindow/board_host.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/mainwindow/rubber_band.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/scripting/hosted_programs.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/script_profile.h"
#include "mechsim/variables/object_properties.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "platform/win/sound.h"

// Canvas events: the mouse on the canvas, the in-place value editor and the tools they serve.

namespace mechsim {

// ---- tools and enabling ------------------------------------------------------

void TForm1::select_tool(int tool, int body_kind) {
  World& w = *world;
  if (!editing_view() || !editing.world_open) return;
  // The 创建 items press the component box's button of their kind, so the
  // box shows that button down and the status bar its prompt, as when the
  // button itself is pressed.
  if (ComponentBox) {
    if (TSpeedButton* b = ComponentBox->button_of(tool, body_kind)) {
      b->Click();
      return;
    }
  }
  w.cur_tool = tool;
  editing.body_kind = body_kind;
  editing.click_phase = 0;
  if (tool != 0) w.sel_kind = 0;
  StatusBar1->Panels->Items[1]->Text = "";
  if (ComponentBox) ComponentBox->FormActivate(ComponentBox);
}

void TForm1::pick_mode(int tool, int id, const AnsiString& prompt) {
  StatusBar1->Panels->Items[1]->Text = tr(id, prompt);
  world->cur_tool = tool;
  world->sel_kind = 0;
}

// A run paused before its first frame is still a run: Stop restores the
// world it saved, so nothing may be edited until then.
bool TForm1::editing_view() const {
  return !player_mode && world->run_state == 0 && world->sim_time == 0 && world->snapshot_taken == 0;
}

void TForm1::update_edit_commands() { PopupMenu1Popup(this); }

void TForm1::PopupMenu1Popup(TObject*) {
  const World& w = *world;
  const bool editable = editing_view();
  const bool clip = w.operate.kind != 0;
  N51->Enabled = clip && editable;
  N67->Enabled = clip && editable;
  const bool sel = w.sel_kind != 0 && editable;
  for (TMenuItem* i : {N50, N53, N62, N63, N65, N66, N68, N69}) i->Enabled = sel;
  const int k = w.sel_kind;
  if (k == 12 || k == 13 || k == 16 || k == 17 || k == 18 || k == 19)
    for (TMenuItem* i : {N50, N53, N65, N66}) i->Enabled = false;
  if (k == 101)
    for (TMenuItem* i : {N50, N53, N63}) i->Enabled = false;
  // The tool-bar buttons follow only the run: they must not act on a running world.
  for (TSpeedButton* b : {SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19}) b->Enabled = editable;
}

// ---- canvas ------------------------------------------------------------------

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState shift, int X, int Y) {
  World& w = *world;
  EditingState& ed = editing;
  // Only the second press of a double click and its release are swallowed. A
  // window that the double click opened takes that release, so a count left
  // over from it must not swallow the user's next press as well.
  if (!(shift & ssDouble)) editing.mouse_skip_count = 0;
  if (editing.mouse_skip_count != 0) {
    --editing.mouse_skip_count;
    return;
  }
  if (Edit->Visible) {
    const int i = find_bl_index(w.bl_tab, ed.edit_var_name);
    if (i != -1) {
      double v = 0;
      if (!TryStrToFloat(Edit->Text, v)) {
        ShowMessage(tr(25, "请输入一个实数。"));
        return;
      }
      store_value_box(i);
    }
    close_value_editor();
  }
  // While one of the drawing board's tools is chosen, the left button draws
  // on the board and does nothing to the experiment.
  if (button == mbLeft && w.ports.board->tool_chosen()) {
    w.ports.board->mouse_down(X, Y);
    return;
  }
  if (other_button_during_drag(button)) return;
  ed.last_mouse_x = X;
  ed.last_mouse_y = Y;
  ed.drag_handle = 0;
  // A lesson's 实时数据 button picks the object to follow as the editor's
  // command does, though nothing else of the lesson is edited.
  if (player_mode && button == mbLeft && w.cur_tool == 60 && w.run_state == 0 && ed.world_open) {
    measure_press_here(X, Y);
    return;
  }
  if (!editing_view()) return;
  if (button != mbLeft) return;
  ed.left_down = 1;
  ed.press_x = X;
  ed.press_y = Y;
  ed.dragged = 0;
  if (!ed.world_open) return;
  const int tool_at_press = w.cur_tool;
  if (w.cur_tool == 0) {
    select_at(w, ed, X, Y);
    if (ComponentBox) ComponentBox->FormActivate(ComponentBox);
    prepar_obj(w);
  } else if (w.cur_tool == 60 || (w.cur_tool >= 101 && w.cur_tool <= 104)) {
    measure_press_here(X, Y);
  } else {
    CreationContext ctx;
    ctx.owner = this;
    ctx.self = this;
    ctx.tool_changed = [](void* self) {
      auto* f = static_cast<TForm1*>(self);
      if (f->ComponentBox) f->ComponentBox->FormActivate(f->ComponentBox);
    };
    place_with_tool(w, ed, ctx, X, Y);
  }
  // Only the arrow's press starts a drag. A placing or picking press may
  // open a dialog that takes its release, and the pointer moved afterwards
  // must not drag what was chosen before.
  if (tool_at_press != 0) ed.left_down = 0;
  update_edit_commands();
}

void TForm1::measure_press_here(int X, int Y) {
  World& w = *world;
  const MeasureNext next = measure_press(w, editing, X, Y);
  switch (next) {
    case MeasureNext::nothing: return;
    case MeasureNext::quantity: {
      TF_duliangqj d(this, w, editing.measure_target);
      d.ShowModal();
      break;
    }
    case MeasureNext::aux_quantity: {
      TF_duliangfzd d(this, w, editing.measure_target);
      d.ShowModal();
      break;
    }
    case MeasureNext::distance: {
      TF_duliangjl d(this, w);
      d.ShowModal();
      break;
    }
    case MeasureNext::angle: {
      TF_duliangjd d(this, w);
      d.ShowModal();
      break;
    }
    case MeasureNext::realtime: data_windows_->realtime_settings().ShowModal(); break;
  }
  prepar_obj(w);
  if (next == MeasureNext::distance || next == MeasureNext::angle) end_measure_picks(w, editing);
  if (ComponentBox) ComponentBox->FormActivate(ComponentBox);
}

namespace {

// A coordinate of the read-out with three decimals and a point, whatever the
// machine's number format: the read-out's comma stands between x and y.
std::string three_decimals(double v) {
  char text[400];  // room for the largest double in full
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

void TForm1::Image1MouseMove(TObject*, TShiftState shift, int X, int Y) {
  World& w = *world;
  EditingState& ed = editing;
  // The drawing board takes the moves while one of its tools is chosen.
  if (w.ports.board->tool_chosen()) {
    // A stroke goes on under the pointer; an armed tool shows its cursor.
    if (w.ports.board->stroke_in_progress()) w.ports.board->mouse_move(X, Y);
    else Image1->Cursor = w.ports.board->cursor();
    return;
  }
  // No button held: the double click is over, though its release went elsewhere.
  if (!(shift & ssLeft)) ed.mouse_skip_count = 0;
  if (ed.mouse_skip_count != 0) return;
  ed.last_mouse_x = X;
  ed.last_mouse_y = Y;
  const TCursor cross = Screen->Cursors.Get(1) ? TCursor(1) : crCross;
  TCursor cursor = note_under(w, X, Y) ? crHandPoint : cross;
  if (!editing_view()) {
    Image1->Cursor = cursor;
    return;
  }
  if (ed.world_open) {
    StatusBar1->Panels->Items[0]->Text =
        tr(332, "坐标") + ":(" + three_decimals(world_x_of(w, X)) + "," + three_decimals(world_y_of(w, Y)) + ")";
    if (w.cur_tool == 0) cursor = hover_hits(w, X, Y) ? crHandPoint : cross;
    else if (w.sel_kind == 0) draw_rubber_band(w, ed, *Image1->Canvas, X, Y);
  }
  Image1->Cursor = cursor;
  if (ed.left_down != 1 || !ed.world_open || w.cur_tool != 0 || w.sel_kind == 0) return;
  if (X != ed.press_x || Y != ed.press_y) ed.dragged = 1;
  keep_dragged_on_canvas(X, Y);
  drag_to(w, ed, X, Y);
}

void TForm1::keep_dragged_on_canvas(int& X, int& Y) const {
  // What is dragged is held at the point under the pointer. That point stays
  // on the canvas, so whatever is let go beyond the window's edge lies where
  // the user can take hold of it again. The view itself (the empty canvas
  // dragged) may be pulled as far as the user likes.
  if (world->sel_kind != -1) keep_on_canvas(X, Y, 1);
}

void TForm1::keep_on_canvas(int& X, int& Y, int inset) const {
  X = std::clamp(X, 0, std::max(0, Image1->Width - inset));
  Y = std::clamp(Y, 0, std::max(0, Image1->Height - inset));
}

bool TForm1::other_button_during_drag(TMouseButton button) const {
  // The left button is down on what it drags: the right or middle button
  // pressed and let go meanwhile neither ends the drag halfway nor opens the
  // menu; the drag goes on to the left button's release.
  return button != mbLeft && editing.left_down == 1 && world->cur_tool == 0 && editing_view();
}

void TForm1::redraw_fields_on_change() {
  World& w = *world;
  if (w.equipotential_settings.equipot_update == 1) w.ports.renderer->Draw_deng_shi_mian();
  if (w.field_line_settings.field_line_update == 1) {
    w.field_line_drawing = 1;  // Esc stops the lines between charges
    w.ports.renderer->Auto_Draw_dianlixian(w.field_line_settings.field_line_density);
    w.field_line_drawing = 0;
  }
}

namespace {

// With a point charge selected after a release, the equipotential bands and
// the field lines set to 变化时更新 are drawn again over the new scene.
void redraw_charge_fields(TForm1& f) {
  if (f.world->sel_kind == 2) f.redraw_fields_on_change();
}

}  // namespace

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  World& w = *world;
  EditingState& ed = editing;
  if (ed.mouse_skip_count != 0) {
    --ed.mouse_skip_count;
    return;
  }
  if (button == mbLeft && w.ports.board->stroke_in_progress()) {
    w.ports.board->mouse_up(X, Y);
    // The whole scene again, so what the eraser took off goes from the canvas.
    w.ports.renderer->redraw();
    return;
  }
  if (other_button_during_drag(button)) return;
  ed.last_mouse_x = X;
  ed.last_mouse_y = Y;
  if (!editing_view()) {
    for (int k = 0; k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) {
      const ZHU_SHI& z = w.zhu_shi_tab[k];
      if (z.left < X && X < z.left + z.text_width && z.top < Y && Y < z.top - z.font_height) {
        run_note_program(k);
        return;
      }
    }
    if (button == mbRight && w.run_state == 0 && !player_mode) {
      PopupMenu1Popup(this);
      const TPoint p = Image1->ClientToScreen(TPoint(X, Y));
      PopupMenu1->Popup(p.x, p.y);
    }
    return;
  }
  const bool was_down = ed.left_down;
  ed.left_down = 0;
  if (button == mbLeft) {
    free_wood_textures(ed);
    if (was_down) keep_dragged_on_canvas(X, Y);
    commit_drag(was_down, X, Y);
    redraw_charge_fields(*this);
    return;
  }
  // Right or middle button: pick what lies under the pointer, then the menu.
  StatusBar1->Panels->Items[1]->Text = "";
  if (!ed.world_open) {
    redraw_charge_fields(*this);
    return;
  }
  {
    // A placing tool is given up: the box shows the arrow again, and what
    // lies under the pointer is picked.
    const bool was_placing = w.cur_tool != 0;
    select_at(w, ed, X, Y);
    if (was_placing) {
      if (ComponentBox) ComponentBox->FormActivate(ComponentBox);
      Image1->Cursor = Screen->Cursors.Get(1) ? TCursor(1) : crCross;
    }
    // Nothing under the pointer: nothing is selected, so the menu offers
    // only what needs no selection (paste, the drawing board).
    if (w.sel_kind == -1) w.sel_kind = 0;
    prepar_obj(w);
  }
  // The drawings come before the menu: a command chosen from it acts on the
  // canvas as the user sees it with them.
  redraw_charge_fields(*this);
  if (button == mbRight) {
    PopupMenu1Popup(this);
    const TPoint p = Image1->ClientToScreen(TPoint(X, Y));
    PopupMenu1->Popup(p.x, p.y);
  }
}

void TForm1::commit_drag(bool was_down, int X, int Y) {
  World& w = *world;
  EditingState& ed = editing;
  {
    if (!was_down || w.sel_kind == 0 || w.cur_tool != 0) return;
    // A click only selects: writing the pixel it was made at would round
    // away what was typed in the dialog, and the links' lengths would be
    // derived again for nothing.
    if (!ed.dragged && X == ed.press_x && Y == ed.press_y) return;
    const int p = X - ed.grab_dx, q = Y - ed.grab_dy;
    const double wx = (p - w.origin_x) * w.metres_per_pixel, wy = (w.origin_y - q) * w.metres_per_pixel;
    const int i = w.cur_index;
    switch (w.sel_kind) {
      case -1:
        w.origin_x = X - ed.anchor_x;
        w.origin_y = Y - ed.anchor_y;
        break;
      case 1: s_obj_TB_CT_position(w, ed, i); break;
      case 2:
        w.e_tab[i].cx = wx;
        w.e_tab[i].cy = wy;
        break;
      case 6:
        w.m_tab[i].cx = wx;
        w.m_tab[i].cy = wy;
        break;
      case 12:
        w.th_tab[i].hang_x = wx;
        w.th_tab[i].hang_y = wy;
        break;
      case 14: set_TB_line(w, i); break;
      case 15:
        w.ct_tab[i].cx = wx;
        w.ct_tab[i].cy = wy;
        break;
      case 16:
        w.sh_tab[i].hang_x = wx;
        w.sh_tab[i].hang_y = wy;
        break;
      case 18:
        w.gan_tab[i].hang_x = wx;
        w.gan_tab[i].hang_y = wy;
        break;
      case 20:
        w.ding_zi_tab[i].x = wx;
        w.ding_zi_tab[i].y = wy;
        break;
      case 21:
        w.hua_lun_tab[i].x = wx;
        w.hua_lun_tab[i].y = wy;
        break;
      case 51:
        w.gu_ding_dian_tab[i].x = wx;
        w.gu_ding_dian_tab[i].y = wy;
        break;
      case 62:
        w.zhu_shi_tab[i].left = p;
        w.zhu_shi_tab[i].top = q;
        break;
      case 101:
        w.du_liang_tab[i].label_x = p;
        w.du_liang_tab[i].label_y = q;
        break;
      case 1000:
        w.zhu_shi_s_tab[i].left = p;
        w.zhu_shi_s_tab[i].top = q;
        break;
      default: break;
    }
    set_link_length(w);
    w.prepar_pending = 0;
    prepar_obj(w);
  }
}

void TForm1::run_note_program(int k) {
  World& w = *world;
  w.cur_index = k;
  w.sel_kind = 62;
  const bool from_release = w.sim_time == 0;
  host_->run_click_program(k, from_release);
  w.sel_kind = 0;
}

void TForm1::Image1DblClick(TObject*) {
  World& w = *world;
  editing.mouse_skip_count = 2;
  editing.left_down = 0;
  if (player_mode || w.run_state != 0 || w.sim_time != 0 || !editing.world_open) return;
  const int X = editing.last_mouse_x, Y = editing.last_mouse_y;
  for (int k = 0; k < ZHU_SHI_CAP; ++k) {
    ZHU_SHI& z = w.zhu_shi_tab[k];
    if (z.frame != 1) continue;
    if (!(z.left < X && X < z.left + z.text_width && z.top < Y && Y < z.top - z.font_height)) continue;
    const int o = z.text.Pos("{"), c = z.text.Pos("}");
    editing.edit_var_name = c - o - 1 > 0 ? z.text.SubString(o + 1, c - o - 1) : AnsiString();
    const int vi = find_bl_index(w.bl_tab, editing.edit_var_name);
    if (!editing.edit_var_name.IsEmpty() && vi != -1) {
      const AnsiString prefix = o > 1 ? z.text.SubString(1, o - 1) : AnsiString();
      // Measured in the note's own font, so that the box covers the value
      // the note shows; the canvas keeps its font for what it draws next.
      TCanvas* cv = Image1->Canvas;
      TFont canvas_font;
      canvas_font.Assign(*cv->Font);
      set_stored_font(*cv->Font, z.font_charset, z.font_colour, z.font_height, z.font_pitch, z.font_size, z.font_style,
                      z.font_name);
      Edit->Font->Assign(*cv->Font);
      Edit->Font->Color = clBlack;
      Edit->Left = z.left + cv->TextWidth(prefix);
      Edit->Top = z.top - 2;
      Edit->Text = w.bl_tab.items[static_cast<std::size_t>(vi)].value;
      Edit->Width = cv->TextWidth(Edit->Text) + 10 > 30 ? cv->TextWidth(Edit->Text) + 10 : 30;
      cv->Font->Assign(canvas_font);
      Edit->Visible = true;
      // Ready for typing: the keys go to the box, after the value shown.
      if (Edit->CanFocus()) Edit->SetFocus();
      Edit->SelStart = AnsiString(Edit->Text).Length();
    }
    break;
  }
  // The object under the pointer opens its properties, as a teacher expects
  // of a double click on a ball, spring or track.
  if (w.sel_kind > 0 && w.sel_kind != 62 && w.sel_kind != 101 && !Edit->Visible) N69Click(this);
}

void TForm1::FormKeyDown(TObject*, unsigned short& key, TShiftState shift) {
  if (key == VK_ESCAPE && shift == 0 && give_up_with_escape()) key = 0;
}

bool TForm1::give_up_with_escape() {
  World& w = *world;
  EditingState& ed = editing;
  if (escape_stopped_field_lines_ || Edit->Visible) return false;
  if (!editing_view() || !ed.world_open || w.cur_tool == 0) return false;
  give_up_tool(w, ed);
  StatusBar1->Panels->Items[1]->Text = "";
  if (ComponentBox) ComponentBox->FormActivate(ComponentBox);
  Image1->Cursor = Screen->Cursors.Get(1) ? TCursor(1) : crCross;
  // The scene again, without the rubber band of the placing given up.
  prepar_obj(w);
  update_edit_commands();
  return true;
}

void TForm1::EditKeyDown(TObject*, unsigned short& key, TShiftState) {
  World& w = *world;
  if (key == 13 && Edit->Visible) {
    const int i = find_bl_index(w.bl_tab, editing.edit_var_name);
    if (i != -1) {
      double v = 0;
      if (!TryStrToFloat(Edit->Text, v)) {
        ShowMessageBox(tr(25, "请输入一个实数。"), tr(2, "提示"), MB_OK);
        return;
      }
      store_value_box(i);
    }
    close_value_editor();
    prepar_obj(w);
  }
  if (key == 27) {
    close_value_editor();
    prepar_obj(w);
  }
}

void TForm1::store_value_box(int i) {
  World& w = *world;
  bl_record& b = w.bl_tab.items[static_cast<std::size_t>(i)];
  b.value = Edit->Text;
  b.init_value = Edit->Text;
  // A variable that stands for an object's property (运动对象1.m) gives the
  // object the value typed, before the scene is prepared again and publishes
  // the object's values over the variables.
  w.ports.variables->write_bl_back();
}

void TForm1::close_value_editor() {
  // The box took the keys while open; once hidden they go to the window
  // again, so that Del, Ctrl+C and the other shortcuts act on the canvas.
  const bool was_open = Edit->Visible;
  Edit->Visible = false;
  if (was_open && CanFocus()) SetFocus();
}

// ---- commands ------------------------------------------------------------------

void TForm1::N6Click(TObject*) { Close(); }

}  // namespace mechsim
