// The workbench's mouse events: the editing routines of reactsim/editing/
// do the work; the window repaints, sets the cursor and opens the menus.
#include "platform/vcl/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/keys.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/mouse.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

CreationServices TForm1::creation_services() {
  CreationServices s;
  s.load_picture = load_bmp_file;
  s.show_message = [this](int id, const char* text) { ShowMessage(id ? tr(id, text) : AnsiString(text)); };
  s.show_text = [](const AnsiString& text) { ShowMessage(text); };
  // The button, annotation and alkali-metal dialogs come through the forms
  // port; an annotation left without text (Cancel) draws nothing.
  s.edit_button = [this](World& w, int slot) {
    w.sel_index = slot;
    w.ports.forms->button_object(w);
    return w.button_tab[slot].in_use != 0;
  };
  s.edit_annotation = [this](World& w, int slot) {
    w.sel_type = 1000;
    w.sel_index = slot;
    w.ports.forms->annotation(w);
  };
  s.choose_alkali_metal = [this](World& w, int slot) {
    w.sel_index = slot;
    return w.ports.forms->alkali_metal(w);
  };
  s.choose_picture_file = [this](AnsiString& path) {
    TOpenPictureDialog d(this);
    d.Filter = "图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg";
    if (!d.Execute()) return false;
    path = d.FileName;
    return true;
  };
  s.wood_grain = [this] { return wood_grain(); };
  return s;
}

void TForm1::Image1MouseDown(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  if (board_mouse_down(X, Y)) return;
  // Only the left and right buttons edit; the right pressed while the left
  // holds a drag or a band leaves that gesture alone: it ends at the left
  // release.
  if (button == mbMiddle || (button == mbRight && world->mouse_down == 1)) return;
  Image1->ShowHint = false;
  all_speedbutton_up();
  const int placing = world->palette_type;
  editing.page_width = Image1->Width;
  editing.page_height = Image1->Height;
  bench_mouse_down(*world, editing, button == mbRight ? MouseButton::right : MouseButton::left, X, Y,
                   creation_services());
  drag_painter.begin();
  // The dialog of an annotation, a button or an alkali metal, or the file
  // dialog of a picture object, opened by this press took the mouse and its
  // release: the gesture ends with it, as a release ends it (relations, undo
  // step), and nothing follows the pointer.
  if (button == mbLeft && (placing == 1000 || placing == 2000 || placing == 320 || placing == 318)) {
    Image1MouseUp(nullptr, button, TShiftState(), X, Y);
    return;
  }
  redraw();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
  if (board_mouse_move(X, Y)) return;
  World& w = *world;
  const bool was_down = w.mouse_down == 1;
  const HitCursor c = bench_mouse_move(w, editing, X, Y);
  TCursor cursor = editing.screen_move_mode ? crSizeAll : crDefault;
  if (w.palette_type != 0) cursor = crDrag;
  else if (c == HitCursor::hand) cursor = crHandPoint;
  else if (c == HitCursor::size_nwse) cursor = crSizeNWSE;
  else if (c == HitCursor::size_nesw) cursor = crSizeNESW;
  Image1->Cursor = cursor;
  if (was_down || (editing.tube_pending && w.palette_type == 1001)) redraw();
}

void TForm1::Image1MouseUp(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  if (board_mouse_up(X, Y)) return;
  World& w = *world;
  // Nor does its release end the gesture or open a menu under the pointer,
  // where the left release would choose one of its items.
  if (button == mbMiddle || (button == mbRight && w.mouse_down == 1)) return;
  const ReleaseMenu menu =
      bench_mouse_up(w, editing, button == mbRight ? MouseButton::right : MouseButton::left, X, Y, clock_ms());
  if (w.run_state != RUN_RUNNING) Image1->ShowHint = true;
  // A tube being laid is one edit with its second press: its snapshot waits.
  if (editing.snapshot_pending && !editing.tube_pending) {
    editing.snapshot_pending = 0;
    save_to_list();
  }
  if (w.run_state != RUN_RUNNING) redraw();
  if (menu == ReleaseMenu::none) return;
  const TPoint p = Image1->ClientToScreen(TPoint{X, Y});
  (menu == ReleaseMenu::band_menu ? PopupMenu2 : PopupMenu1)->Popup(p.x, p.y);
}

void TForm1::FormKeyDown(TObject*, unsigned short& key, TShiftState shift) {
  if (key == VK_ESCAPE && shift == 0 && give_up_part()) key = 0;
}

bool TForm1::give_up_part() {
  World& w = *world;
  const bool tube_begun = editing.tube_pending == 1 && w.palette_type == 1001;
  if (w.palette_type == 0 && !tube_begun) return false;
  // As the arrow does, which also drops a tube begun.
  SpeedButton0Click(nullptr);
  Image1->Cursor = editing.screen_move_mode ? crSizeAll : crDefault;
  redraw();
  return true;
}

}  // namespace reactsim
