// The canvas's mouse: the window forwards each press, move, release and
// double click to the editing routines and shows what they ask for (a
// repaint, an outline, a rubber band, a menu, a dialog).
#include "circsim/dialogs/platform_prompts.h"
#include "circsim/editing/boxes.h"
#include "circsim/editing/canvas_editing.h"
#include "circsim/editing/curve_tool.h"
#include "circsim/editing/object_commands.h"
#include "circsim/editing/part_placement.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/engine/apparatus.h"
#include "circsim/engine/view.h"
#include "circsim/mainwindow/board_host.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/mainwindow/magnifier_form.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/renderer.h"
#include "circsim/run/solve_step.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/keys.h"

namespace circsim {
namespace {

// The rubber band of a wire being drawn, in XOR: drawing it twice removes it.
void wire_band(TCanvas& c, int x0, int y0, int x1, int y1) {
  const TPenMode mode = c.Pen->Mode;
  const TColor color = c.Pen->Color;
  c.Pen->Mode = pmXor;
  c.Pen->Color = TColor(0x00FA9696);
  c.Pen->Width = 2;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
  c.Pen->Width = 1;
  c.Pen->Mode = mode;
  c.Pen->Color = color;
}

// The black box's rectangle being dragged out: white, dashed, XOR.
void box_band(TCanvas& c, int x0, int y0, int x1, int y1) {
  if (x0 == x1 || y0 == y1) return;
  const TPenMode mode = c.Pen->Mode;
  const TColor color = c.Pen->Color;
  const TBrushStyle brush = c.Brush->Style;
  c.Pen->Mode = pmXor;
  c.Pen->Color = clWhite;
  c.Pen->Style = psDash;
  c.Pen->Width = 1;
  c.Brush->Style = bsClear;
  c.Rectangle(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  c.Pen->Style = psSolid;
  c.Pen->Mode = mode;
  c.Pen->Color = color;
  c.Brush->Style = brush;
}

// Whatever a press or a release on the canvas ends in, the tool bar then
// shows what the selection allows.
class SelectionShown {
public:
  explicit SelectionShown(TForm1& f) : f_(f) {}
  ~SelectionShown() { f_.reflect_selection(); }
  SelectionShown(const SelectionShown&) = delete;
  SelectionShown& operator=(const SelectionShown&) = delete;

private:
  TForm1& f_;
};

}  // namespace

// A repaint (a zoom, the display mode, a window resized) wipes the XOR
// bands of a wire being drawn: its fixed legs and the band to the pointer
// go back on where the view now puts its terminal and bend points, so that
// the next move takes off exactly the band it finds.
void TForm1::draw_wire_in_progress() {
  World& w = *world;
  EditorState& ed = w.editor;
  if (!ed.wire_drawing || ed.wire_slot < 0 || ed.wire_slot >= DIANXIAN_CAP) return;
  const DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(ed.wire_slot)];
  Pair start;
  if (!terminal_point(w, d.end1, start)) return;
  const View v(ed);
  TCanvas& c = *Image1->Picture->Bitmap->Canvas;
  TPoint from = v.P(start.x, start.y);
  for (int j = 0; j < d.count && j < WIRE_POINTS; ++j) {
    const TPoint to = v.P(d.pts[j].x, d.pts[j].y);
    wire_band(c, from.x, from.y, to.x, to.y);
    from = to;
  }
  ed.wire_x0 = from.x;
  ed.wire_y0 = from.y;
  wire_band(c, ed.wire_x0, ed.wire_y0, ed.drag_x, ed.drag_y);
}

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  const SelectionShown shown(*this);
  World& w = *world;
  EditorState& ed = w.editor;
  // While the board's pen or eraser is chosen every button draws on it.
  if (Form43 && Form43->Visible && Form43->is_armed()) {
    Form43->board_mouse_down(X, Y);
    // An eraser stroke keeps the circuit as drawn without the board (the
    // repaint leaves the board out during a stroke), for its moves to put
    // back where the ink comes off.
    if (Form43->eraser_state == 2)
      if (TBitmap* scene = Form43->scene_cache()) {
        draw_obj(w);
        scene->Assign(Image1->Picture->Bitmap);
      }
    Form43->draw_board_to(Image1->Picture->Bitmap->Canvas);
    Image1->Invalidate();
    return;
  }
  mouse_x = X;
  mouse_y = Y;
  ed.obj_moving = ed.slider_drag = ed.magnet_drag = ed.gauge_drag = ed.curve_origin_drag = false;
  ed.wire_selected = false;
  ed.sel_wire = 0;
  // A closed black box hides what lies under it from every button.
  if (black_box_at(w, X, Y) >= 0) return;
  if (button == mbRight) {
    find_obj_to_move(w, X, Y);
    ed.obj_moving = false;
    // A black box being dragged out is given up with the tool: its band goes
    // with the repaint and no release makes the box.
    box_drawing = false;
    drop_tool();
    return;
  }
  if (button != mbLeft) return;
  ed.mouse_down = true;
  ed.panning = false;
  if (w.tool == 0) {
    if (press_curves(w, X, Y)) return;
    if (grab_rheostat_slider(w, X, Y) || grab_gauge(w, X, Y) || grab_magnet(w, X, Y)) return;
    // Message 16 takes the button's release: the press selects, but neither
    // a drag nor a pan follows it.
    const bool warned = wire_tool_warns(w);
    const int wire = do_creat_dianxian(w, X, Y, Shape1->Color);
    if (warned) ed.mouse_down = false;
    if (wire != 0) {
      // No repaint: the legs drawn so far stay where their rubber bands
      // left them; the release repaints a completed wire.
      if (wire == 2) w.need_solve = 1;
      ed.drag_x = X;
      ed.drag_y = Y;
      Image1->Invalidate();
      return;
    }
    if (find_obj_to_move(w, X, Y) != 0) {
      if (warned) ed.obj_moving = false;
      redraw();
      // The outline that each move of the drag replaces.
      if (ed.obj_moving && ed.sel_type > 0) draw_drag_outline(w, TPoint{X - ed.grab_dx, Y - ed.grab_dy});
      return;
    }
    ed.sel_index = -1;
    if (ed.sel_type == 0 && !warned) {
      // A press on nothing drags the view; the tick waits until the release.
      start_pan(w, X, Y);
      Timer1->Enabled = false;
    }
  } else {
    ed.select_nothing();
    // The window a placing tool opens (a picker, a note's text, a file, a
    // refusal) takes the button's release: the press is over when it closes.
    const bool go_on = press_with_tool(X, Y);
    if (!box_drawing) ed.mouse_down = false;
    if (!go_on) return;
  }
  rotate_two_obj_terminals(w);
  redraw();
}

void TForm1::FormKeyDown(TObject*, unsigned short& key, TShiftState shift) {
  if (key == VK_ESCAPE && shift == 0 && give_up_tool()) key = 0;
}

// Gives up the chosen tool and a wire being drawn; false when neither was
// there (Esc then goes on to what else takes it).
bool TForm1::give_up_tool() {
  World& w = *world;
  // A black box being dragged out ends with its release.
  if (box_drawing || (w.tool == 0 && !w.editor.wire_drawing)) return false;
  drop_tool();
  return true;
}

void TForm1::drop_tool() {
  World& w = *world;
  cancel_wire(w);
  w.tool = 0;
  Form8->all_up_keyClick(nullptr);
  rotate_two_obj_terminals(w);
  redraw();
}

// A press with a placing tool; false when nothing is to be repainted.
bool TForm1::press_with_tool(int X, int Y) {
  World& w = *world;
  EditorState& ed = w.editor;
  if (w.tool == -2) {
    magnifier().look_at(X, Y);
    Image1->Cursor = crHandPoint;
    w.tool = 0;
  } else if (w.tool == TOOL_PICTURE) {
    const int slot = free_picture_slot(w);
    if (slot < 0) return false;
    TOpenPictureDialog dialog(this);
    dialog.Filter = "All (*.bmp;*.jpg;)|*.bmp;*.jpg;|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp";
    if (dialog.Execute()) place_picture(w, slot, dialog.FileName, X, Y);
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
  } else if (w.tool == TOOL_ANNOTATION) {
    if (start_annotation(w, X, Y) < 0) return false;
    {
      TForm6 dialog(this, w);
      dialog.ShowModal();
    }
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
  } else if (w.tool == TOOL_CURVE) {
    if (place_curve(w, X, Y) >= 0) w.tool = 0;
  } else if (w.tool == TOOL_BLACK_BOX) {
    int used = 0;
    while (used < HEIHEZI_CAP && w.heihezi_tab[used].in_use != 0) ++used;
    if (used >= HEIHEZI_CAP) {
      prompts_->message_box(prompts_->translate(19, "实验室中的黑盒子已经使用完了。"));
    } else {
      box_drawing = true;
      box_x0 = drag_x = X;
      box_y0 = drag_y = Y;
    }
  } else if (is_part_tool(w.tool)) {
    load_pictures();
    // A refused part keeps the tool and leaves the canvas as it is.
    // The tick waits while a picker (terminal arrangement, lamp) is open.
    const bool was_running = Timer1->Enabled;
    Timer1->Enabled = false;
    const int slot = place_part(w, w.tool, X, Y, *choices_);
    Timer1->Enabled = was_running;
    if (slot < 0) return false;
    dingyibl(w, slot, w.tool);
    Form8->all_up_keyClick(nullptr);
    set_two_obj_terminals(w);
    rebuild_part_pictures();
  }
  return true;
}

void TForm1::Image1MouseMove(TObject*, TShiftState shift, int X, int Y) {
  World& w = *world;
  EditorState& ed = w.editor;
  if (Form43 && Form43->is_stroking()) {
    Form43->board_mouse_move(X, Y);
    // The eraser puts back the circuit it uncovers; the pen inks over what is there.
    if (Form43->eraser_state == 2)
      if (TBitmap* scene = Form43->scene_cache()) Image1->Picture->Bitmap->Assign(scene);
    Form43->draw_board_to(Image1->Picture->Bitmap->Canvas);
    Image1->Invalidate();
    return;
  }
  // The pen or eraser waits for its stroke: the pointer is the board's.
  if (Form43 && Form43->Visible && Form43->is_armed()) return;
  if (ed.panning) {
    // A window that opened during the pan (a command's message) took the
    // button's release: the first move without the button ends the pan.
    if (!(shift & ssLeft)) {
      ed.mouse_down = ed.panning = false;
      Timer1->Enabled = true;
      return;
    }
    pan_to(w, X, Y);
    redraw();
    return;
  }
  mouse_x = X;
  mouse_y = Y;
  switch (pointer_shape(w, X, Y)) {
    case PointerShape::cross: Image1->Cursor = crCross; break;
    case PointerShape::level: Image1->Cursor = crSizeNS; break;
    default: Image1->Cursor = crHandPoint; break;
  }
  TCanvas& c = *Image1->Picture->Bitmap->Canvas;
  if (ed.mouse_down && ed.curve_origin_drag) {
    // The axes follow the pointer; only the curves and the notes are drawn.
    curve_origin_drag_to(w, X, Y);
    ed.canvas = &c;
    Draw_fungraph(w);
    Draw_zhu_shi_s(w);
    Image1->Invalidate();
    return;
  }
  if (box_drawing && ed.mouse_down) {
    box_band(c, box_x0, box_y0, drag_x, drag_y);
    drag_x = X;
    drag_y = Y;
    box_band(c, box_x0, box_y0, drag_x, drag_y);
    Image1->Invalidate();
    return;
  }
  // A handle follows the pointer only while the button is held: a window
  // that opened during its drag (the short-circuit warning of the live
  // solve) took the release, so the first move without the button ends it.
  if ((ed.slider_drag || ed.gauge_drag || ed.magnet_drag) && !(shift & ssLeft)) {
    ed.slider_drag = ed.gauge_drag = ed.magnet_drag = false;
    ed.mouse_down = false;
  }
  if (ed.slider_drag) {
    slider_drag_to(w, X);
    return;
  }
  if (ed.gauge_drag) {
    if (gauge_drag_to(w, Y)) live_solve(w);
    return;
  }
  if (ed.magnet_drag) {
    magnet_drag_to(w, Y);
    return;
  }
  if (ed.wire_drawing) {
    wire_band(c, ed.wire_x0, ed.wire_y0, ed.drag_x, ed.drag_y);
    wire_band(c, ed.wire_x0, ed.wire_y0, X, Y);
    ed.drag_x = X;
    ed.drag_y = Y;
    Image1->Invalidate();
  }
  if (!ed.mouse_down || !ed.obj_moving) return;
  if (!(shift & ssLeft)) {
    // The release went to a window that opened meanwhile: the drag ends
    // where it was, its outline goes and the circuit runs on.
    ed.obj_moving = ed.mouse_down = false;
    redraw();
    return;
  }
  if (ed.sel_type == SEL_BEND_POINT) {
    bend_point_drag_to(w, X, Y, Image1->Width, Image1->Height);
    redraw();
  } else {
    // An ordinary drag draws outlines only; the release moves the object.
    drag_outline_to(w, X, Y);
    Image1->Invalidate();
  }
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  const SelectionShown shown(*this);
  World& w = *world;
  EditorState& ed = w.editor;
  if (Form43 && (Form43->is_stroking() || (Form43->Visible && Form43->is_armed()))) {
    Form43->board_mouse_up(X, Y);
    return;
  }
  if (ed.panning) {
    ed.mouse_down = ed.panning = false;
    Timer1->Enabled = true;
    return;
  }
  mouse_x = X;
  mouse_y = Y;
  ed.slider_drag = ed.magnet_drag = ed.gauge_drag = ed.curve_origin_drag = false;
  if (box_drawing) {
    // Only the left button that dragged the band out makes the box.
    if (button != mbLeft) return;
    if (X == box_x0 || Y == box_y0) {  // no rectangle yet: the tool waits
      ed.mouse_down = false;
      return;
    }
    box_drawing = false;
    ed.mouse_down = false;
    if (create_black_box(w, box_x0, box_y0, X, Y) >= 0) {
      redraw();
      {
        TForm30 dialog(this, w);
        dialog.ShowModal();
      }
    }
    w.tool = 0;
    Form8->all_up_keyClick(nullptr);
    redraw();
    return;
  }
  if (button == mbLeft && ed.sel_type != 0 && ed.mouse_down && ed.obj_moving) {
    // An object let go over the parts box would lie hidden under it: it is
    // kept left of the box, as it is kept inside the canvas.
    int width = Image1->Width;
    if (Form8 && Form8->Visible) {
      const TPoint box = Image1->ScreenToClient(TPoint{Form8->Left, Form8->Top});
      if (box.x > 0 && box.x < width && Y >= box.y && Y < box.y + Form8->Height && X >= box.x) width = box.x;
    }
    commit_drag(w, X, Y, width, Image1->Height);
  }
  if (button == mbRight) {
    const RightHit hit = right_button_hit(w, X, Y);
    if (hit == RightHit::knob) {
      doing(w);
      return;
    }
    if (hit == RightHit::wire) redraw();
    const TPoint at = Image1->ClientToScreen(TPoint{X, Y});
    (hit == RightHit::black_box ? PopupMenu2 : PopupMenu1)->Popup(at.x, at.y);
    return;
  }
  ed.mouse_down = false;
  if (!ed.wire_drawing) redraw();
  if (button == mbLeft && step_knob_down(w, X, Y)) {
    doing(w);
    return;
  }
  refresh_magnifier(w);
}

void TForm1::Image1DblClick(TObject*) {
  if (toggle_selected_switch(*world)) redraw();
}

}  // namespace circsim
