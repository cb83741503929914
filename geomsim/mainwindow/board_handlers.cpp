// The drawing board over the canvas (编辑 > 画板, the context menu's 画板 and
// the tool box's 画板): a teacher writes and erases freehand over the page;
// the overlay lies over every repaint and never enters the document.
#include "geomsim/mainwindow/board_host.h"

#include <algorithm>

#include "common/dialogs/drawing_board.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"

namespace geomsim {

namespace {

// The transparent colour of the overlay: what is left in it is not drawn.
constexpr TColor kBoardTransparent = TColor(0xF8F4CF);

common::DrawingBoardOptions geometry_board_options(int below) {
  common::DrawingBoardOptions o;
  // The canvas's size at start-up, 50 px wider and 100 px higher.
  o.overlay_min_width = 0;
  o.overlay_min_height = 0;
  o.overlay_extra_width = 50;
  o.overlay_extra_height = 100;
  // At the window's right edge, 50 px below the tool bar.
  o.place_from_right = true;
  o.place_dx = 0;
  o.place_dy = below;
  o.eraser_shape = common::EraserShape::centred;
  return o;
}

}  // namespace

void TForm1::BuildBoard() {
  board_host = std::make_unique<BoardHost>(*this);
  Form29 = std::make_unique<common::TForm43>(nullptr, geometry_board_options(ToolBar1->Height + 50));
  Form29->transparent_colour = kBoardTransparent;
  Form29->set_host(board_host.get());
  for (int i = 0; i < MainMenu1->Items->GetCount(); ++i) {
    TMenuItem* edit = MainMenu1->Items->Items(i);
    if (edit->Name == AnsiString("E1"))
      NewItem(
          edit, "画板", [this](TObject* s) { N291Click(s); }, 0, "N291");
  }
  NewItem(
      PopupMenu1->Items, "画板", [this](TObject* s) { N291Click(s); }, 0, "N1101");
  // The tool box's 画板 opens the board; it is not one of the tools.
  int top = 2;
  for (TSpeedButton* b : ToolButtons)
    if (b) top = std::max(top, b->Top + b->Height + 2);
  TSpeedButton* b = ToolButton(Panel3, "SpeedButton33", "画板", [this](TObject* s) { N291Click(s); });
  b->SetBounds(2, top, 40, 40);
}

void TForm1::N291Click(TObject*) {
  // While the clock or a button runs, the board does not open.
  if (run_panel && (run_panel->Timer1->Enabled || run_panel->Timer2->Enabled)) {
    select_tool(TOOL_SELECT);
    return;
  }
  select_tool(TOOL_SELECT);  // clears the selection and repaints
  Form29->Show();
  Form29->SpeedButton1->Down = true;
  Form29->SpeedButton1Click(nullptr);
}

bool TForm1::board_press(TMouseButton button, int x, int y) {
  if (button != mbLeft || !Form29 || !Form29->Visible || !Form29->is_armed()) return false;
  Form29->board_mouse_down(x, y);
  Form29->draw_board_to(Image1->Picture->Bitmap->Canvas);
  Image1->Invalidate();
  return true;
}

bool TForm1::board_move(int x, int y) {
  if (!Form29 || !Form29->is_stroking()) return false;
  Form29->board_mouse_move(x, y);
  Form29->draw_board_to(Image1->Picture->Bitmap->Canvas);
  Image1->Invalidate();
  return true;
}

bool TForm1::board_release(int x, int y) {
  if (!Form29 || !Form29->is_stroking()) return false;
  Form29->board_mouse_up(x, y);
  // The eraser's strokes show once the page is painted under the overlay again.
  redraw_all();
  return true;
}

}  // namespace geomsim
